#include "engine/ui/text_fit.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float smallestSize = 4;
constexpr float shrinkStep = 0.94f;

/// The width of the widest piece between the separators.
float widestPiece(std::string_view text, std::string_view separators, const TextStyle& style) {
    float widest = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        widest = std::max(widest, textWidth(text.substr(start, end - start), style));
        start = end + 1;
    }
    return widest;
}

}  // namespace

FittedText fitText(std::string_view text, TextStyle style, Vec2 room, bool wraps) {
    const float width = std::max(room.x - 2 * style.outlineWidth, 1.0f);
    const float widest = widestPiece(text, wraps ? " \n" : "\n", style);
    // A hair less, so that rounding cannot break the word that has just been made to fit.
    if (widest > width) style.size *= width / widest * 0.999f;
    for (;; style.size *= shrinkStep) {
        auto lines = wrapText(text, style, wraps ? width : std::numeric_limits<float>::max());
        if (lines.size() * lineHeight(style) <= room.y || style.size < smallestSize) return {style, std::move(lines)};
    }
}

}  // namespace engine
