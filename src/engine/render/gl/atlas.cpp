#include "engine/render/gl/atlas.h"

#include <utility>

#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int pageSize = 1024;
constexpr float largestPicture = 2040;

/// Widths go up by half octaves, so that something that grows is not rasterised again in every frame.
int rasterWidth(const Sprite& sprite, float wanted) {
    const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(wanted, 16.0f))) / 2);
    const Vec2 own = sprite.size();
    const float most = sprite.isVector() ? largestPicture * std::min(1.0f, own.x / own.y) : own.x;
    return std::max(1, roundToInt(std::min(stepped, most)));
}

}  // namespace

bool Atlas::Page::makeRoom(const Bitmap& image) {
    const bool needsNewRow = penX + image.width > width;
    if (image.width > width || penY + (needsNewRow ? rowHeight : 0) + image.height > height) return false;
    if (needsNewRow) {
        penY += std::exchange(rowHeight, 0);
        penX = 0;
    }
    rowHeight = std::max(rowHeight, image.height);
    return true;
}

Atlas::Region Atlas::add(const Bitmap& image, float inset) {
    Bitmap padded(image.width + 2, image.height + 2);
    padded.paste(image, 1, 1);
    auto page = std::ranges::find_if(pages, [&](Page& candidate) { return candidate.makeRoom(padded); });
    if (page == pages.end()) {
        const bool isLarge = std::max(padded.width, padded.height) > pageSize / 2 + 2;
        Page& added = pages.emplace_back();
        added.width = isLarge ? padded.width : pageSize;
        added.height = isLarge ? padded.height : pageSize;
        added.makeRoom(padded);
        allocate(added.texture, added.width, added.height);
        page = pages.end() - 1;
    }
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page->penX, page->penY, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    const Vec2 corner(page->penX + 1, page->penY + 1), size(image.width, image.height),
        whole(page->width, page->height);
    page->penX += padded.width;
    return {page->texture, {(corner + inset) / whole, (corner + size - inset) / whole}, {Vec2(0), size}};
}

const Atlas::Region& Atlas::picture(const Sprite& sprite, float width) {
    const int pixels = rasterWidth(sprite, width);
    const auto [entry, isNew] = pictures.try_emplace({sprite.name(), pixels});
    // Half a pixel in, so that a stretched edge does not blur into the padding.
    if (isNew) entry->second = add(Bitmap::of(sprite, pixels), 0.5f);
    return entry->second;
}

const Atlas::Region& Atlas::letter(char32_t letter, bool isBold, int size, int outline) {
    const auto [entry, isNew] = letters.try_emplace({letter, isBold, size, outline});
    if (isNew) {
        const Font::Glyph glyph = Font::of(isBold).render(letter, size, outline);
        entry->second = add(glyph.image, 0);
        entry->second.area = {glyph.offset, glyph.offset + entry->second.area.max};
    }
    return entry->second;
}

const Atlas::Region& Atlas::white() {
    const auto [entry, isNew] = pictures.try_emplace({});
    if (isNew) {
        Bitmap image(3, 3);
        image.pixels.assign(9, {255, 255, 255, 255});
        entry->second = add(image, 1.5f);
    }
    return entry->second;
}

void Atlas::trim(Vec2 windowSize) {
    float pixels = 0;
    for (const Page& page : pages) pixels += static_cast<float>(page.width * page.height);
    if (pixels < std::max(6 * windowSize.x * windowSize.y, 6.0f * pageSize * pageSize)) return;
    pages.clear();
    pictures.clear();
    letters.clear();
}

}  // namespace engine
