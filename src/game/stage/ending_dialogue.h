#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The colours in which the cast speaks.
namespace voice {
inline constexpr Color yellow{1, 0.92f, 0.016f};
inline constexpr Color green{0, 1, 0};
inline constexpr Color cyan{0, 1, 1};
inline constexpr Color red{1, 0, 0};
inline constexpr Color magenta{1, 0, 1};
inline constexpr Color orange{1, 0.5f, 0};
inline constexpr Color grey{0.5f, 0.5f, 0.5f};
}  // namespace voice

/// What an ending writes over its scene: two lines of talk, a fade to black, and a third line to close on.
class EndingDialogue {
public:
    /// Finds "imgBlack" and the texts "txtDialog1" to "txtDialog3", and blanks them.
    void start();

    /// Lines are numbered from 1. The words are typed from their first letter on, and must outlive the scene.
    void say(int line, Color color, std::string_view words);
    void clear(int line);
    /// One tick of typing.
    void type();
    /// One tick of the fade. Once all is black, the message is typed.
    void fadeTo(std::string_view message);

    /// The name of the picture that fades; empty if there is none.
    std::string curtainName() const;

private:
    struct Line {
        Ref<Text> txtDialog;
        std::string_view strDialog;
        /// Letters typed so far.
        float dialogLen = 0;
    };

    std::array<Line, 3> lines;
    Ref<Image> objBlack;
    float alpha = 0;
};

}  // namespace game
