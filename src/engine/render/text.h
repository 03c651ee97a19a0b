#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Lengths are in whatever unit the text is laid out in: widths grow exactly in step with the size.
struct TextStyle {
    float size = 24;
    bool bold = true;
    Color color = white;
    float outlineWidth = 0;
    Color outlineColor = black;
    /// Right and down. There is no shadow while it is zero.
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.5f};
};

/// From one line to the next. Capitals stand in the middle of a line.
inline float lineHeight(const TextStyle& style) {
    return style.size * 1.2f;
}

/// The width of one line of UTF-8. Measuring needs no window.
float textWidth(std::string_view line, const TextStyle& style);

/// The lines of a text, broken at its line feeds and, to fit the width, at blanks or else within a word.
std::vector<std::string_view> wrapText(std::string_view text, const TextStyle& style, float width);

}  // namespace engine
