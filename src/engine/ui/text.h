#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {

/// Writes in its object's rectangle, smaller than `size` wherever that is needed to fit. It takes no pointer.
class Text : public Component {
public:
    float size = 28;
    Color color = white;
    /// Where it sits in the rectangle: (0, 0) is the middle, (-1, 1) the top left corner.
    Vec2 alignment{0};
    bool wraps = false;
    float outline = 0;
    Color outlineColor = black;

    /// What it shows: its term in the current language, or else the text as it was set.
    std::string text() const;
    /// Takes the place of any term.
    void setText(std::string text);

    void describe(Fields& fields) override;

private:
    std::string literal;
    std::string term;
};

}  // namespace engine
