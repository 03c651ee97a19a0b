#include "engine/render/gl/atlas.h"

#include <utility>

#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int pageSize = 1024;
/// Ordinary pages made at once, as the layers of one texture array: what a map and its screens show fills two or three.
constexpr int pagesPerSheet = 4;
constexpr float largestPicture = 2040;

/// Widths go up by half octaves, so that something that grows is not rasterised again in every frame.
int rasterWidth(const Sprite& sprite, float wanted) {
    const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(wanted, 16.0f))) / 2);
    const Vec2 own = sprite.size();
    const float most = sprite.isVector() ? largestPicture * std::min(1.0f, own.x / own.y) : own.x;
    return std::max(1, roundToInt(std::min(stepped, most)));
}

}  // namespace

bool Atlas::Layer::makeRoom(const Bitmap& image) {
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
    auto layer = std::ranges::find_if(layers, [&](Layer& candidate) { return candidate.makeRoom(padded); });
    if (layer == layers.end()) {
        const bool isLarge = std::max(padded.width, padded.height) > pageSize / 2 + 2;
        Layer& added = isLarge ? addLayer(padded.width, padded.height) : addLayer(pageSize, pageSize);
        added.makeRoom(padded);
        layer = layers.end() - 1;
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, layer->page.texture);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, layer->penX, layer->penY, static_cast<GLint>(layer->page.layer),
                    padded.width, padded.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, padded.pixels.data());
    const Vec2 corner(layer->penX + 1, layer->penY + 1), size(image.width, image.height),
        whole(layer->width, layer->height);
    layer->penX += padded.width;
    return {layer->page, {(corner + inset) / whole, (corner + size - inset) / whole}, {Vec2(0), size}};
}

Atlas::Layer& Atlas::addLayer(int width, int height) {
    const bool isOrdinary = width == pageSize && height == pageSize;
    auto sheet = std::ranges::find_if(sheets, [&](const Sheet& candidate) {
        return isOrdinary && candidate.capacity == pagesPerSheet && candidate.used < candidate.capacity;
    });
    if (sheet == sheets.end()) {
        Sheet& added = sheets.emplace_back();
        added.capacity = isOrdinary ? pagesPerSheet : 1;
        allocateLayers(added.texture, width, height, added.capacity);
        sheet = sheets.end() - 1;
    }
    layers.push_back({.page = {sheet->texture, static_cast<float>(sheet->used++)}, .width = width, .height = height});
    return layers.back();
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
    for (const Layer& layer : layers) pixels += static_cast<float>(layer.width * layer.height);
    if (pixels < std::max(6 * windowSize.x * windowSize.y, 6.0f * pageSize * pageSize)) return;
    layers.clear();
    sheets.clear();
    pictures.clear();
    letters.clear();
}

}  // namespace engine
