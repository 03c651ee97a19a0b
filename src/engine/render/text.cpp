/*
 * Measures and wraps UTF-8 text by adding up font advances for a type size of 1 and scaling the
 * sum by the style's size. The returned lines are views into the caller's text, which must outlive
 * them.
 */
#include "engine/render/text.h"

#include "engine/render/font.h"

namespace engine {
namespace {

/// How many bytes of the text go on its first line: at least one letter, unless a line feed comes first.
size_t firstLineLength(std::string_view text, const TextStyle& style, float width) {
    Font& font = Font::of(style.bold);
    size_t lastBlank = 0;
    float used = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t at = text.size() - rest.size();
        const char32_t letter = takeLetter(rest);
        if (letter == '\n') return at;
        if (letter == ' ') lastBlank = at;
        used += font.advance(letter);
        // A line of 20 with letters 5 wide breaks "ab cd" at its blank, byte 2, once the d brings
        // it to 25. With no blank after the first byte, the break falls before the letter that
        // overflows.
        if (used * style.size > width && at > 0) return lastBlank > 0 ? lastBlank : at;
    }
    return text.size();
}

}  // namespace

float textWidth(std::string_view line, const TextStyle& style) {
    Font& font = Font::of(style.bold);
    float width = 0;
    while (!line.empty()) width += font.advance(takeLetter(line));
    return width * style.size;
}

std::vector<std::string_view> wrapText(std::string_view text, const TextStyle& style, float width) {
    std::vector<std::string_view> lines;
    while (true) {
        const size_t length = firstLineLength(text, style, width);
        lines.push_back(text.substr(0, length));
        if (length == text.size()) return lines;
        // Drops just the one blank or line feed at the break; further blanks open the next line. A
        // final line feed therefore yields an empty last line, as does an empty text.
        text.remove_prefix(length + (text[length] == ' ' || text[length] == '\n' ? 1 : 0));
    }
}

}  // namespace engine
