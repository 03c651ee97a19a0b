#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct _TTF_Font;

namespace engine {

/// The game's typeface in one weight. Measures are shares of the type's size.
class Font {
public:
    struct Glyph {
        Bitmap image;
        /// From the pen on the baseline to the image's top left corner, in pixels, y down.
        Vec2 offset{0};
    };

    /// From the top of a line to the baseline.
    static constexpr float baseline = 0.925f;

    static Font& of(bool isBold);

    float advance(char32_t letter);
    /// White, `size` pixels high, and grown by `outline` pixels all round; cut to its ink, which may be none.
    Glyph render(char32_t letter, int size, int outline);

private:
    explicit Font(const char* fileName);

    _TTF_Font* measuring;
    _TTF_Font* drawing;
    std::unordered_map<char32_t, float> advances;
};

/// Takes the first letter off UTF-8 text, which must not be empty. Broken bytes read as question marks.
char32_t takeLetter(std::string_view& text);

}  // namespace engine
