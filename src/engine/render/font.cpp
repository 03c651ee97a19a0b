/*
 * Measures letters, renders them as trimmed bitmaps and reads them out of UTF-8 text. Each Font
 * opens its file twice: `measuring` stays at one large size, while render() changes the size and
 * outline of `drawing` at will, so neither disturbs the other. Advances are kept per letter, but
 * each render() makes a new bitmap.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/base/share_folder.h"
#include "engine/content/node.h"

namespace engine {
namespace {

/// Large enough for whole pixels to be exact measures.
constexpr int measuringSize = 1000;

TTF_Font* open(const char* fileName) {
    const std::string path = shareFolder() / "fonts" / fileName;
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), measuringSize) : nullptr;
    if (!font) throw ContentError(path + ": expected a font: " + TTF_GetError());
    // Hinting would bend the shapes to the pixel grid, and widths taken at one size would fit
    // others less well.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// The smallest part that holds all the ink, and how far in its corner lies. Software drawing pays for every pixel
/// that a letter's quad covers, and a glyph comes as high as the whole line and as wide as its advance.
std::pair<Bitmap, Vec2> inked(const Bitmap& image) {
    // The box starts inside out, so a glyph with no ink, such as a space, leaves left >= right and
    // gives an empty bitmap. Right and bottom lie one past the last ink.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    Bitmap ink(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        std::copy_n(image.pixels.begin() + y * image.width + left, ink.width, &ink.at(0, y - top));
    }
    return {std::move(ink), Vec2(left, top)};
}

}  // namespace

Font::Font(const char* fileName) : measuring(open(fileName)), drawing(open(fileName)) {}

Font& Font::of(bool isBold) {
    // Both load at the first call, whichever is asked for, and a font that cannot be opened throws
    // from here.
    static Font bold("Play-Bold.ttf"), regular("Play-Regular.ttf");
    return isBold ? bold : regular;
}

float Font::advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(measuring, letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        // The result is a share of the font size: 560 pixels become 0.56.
        entry->second = static_cast<float>(pixels) / measuringSize;
    }
    return entry->second;
}

Font::Glyph Font::render(char32_t letter, int size, int outline) {
    // The outline is off while measuring, and its width is then taken off by hand in the offset.
    TTF_SetFontOutline(drawing, 0);
    TTF_SetFontSize(drawing, size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawing, letter, &left, nullptr, nullptr, &top, nullptr);
    // The offset leads from the pen on the baseline to the image's corner, with y downwards. With
    // an ascent of 20, a top of 15 and an outline of 2, y is -22; trimming 5 empty rows makes it
    // -17, which is the 15 plus the outline.
    const Vec2 offset(std::min(left, 0) - outline, -std::max(top, TTF_FontAscent(drawing)) - outline);
    TTF_SetFontOutline(drawing, outline);
    auto [image, corner] = inked(Bitmap::from(TTF_RenderGlyph32_Blended(drawing, letter, {255, 255, 255, 255})));
    return {std::move(image), offset + corner};
}

// The text must not be empty. At least one byte is taken each time, so a loop over the text comes
// to an end.
char32_t takeLetter(std::string_view& text) {
    const auto first = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length in bytes. A single one marks a byte from
    // the middle of a letter.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return '?';
    // The shift masks off the length bits: for C3 A9 it leaves 3, and 3 << 6 | 0x29 is E9.
    char32_t letter = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, to be read as the start of the next
        // letter.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return letter;
}

}  // namespace engine
