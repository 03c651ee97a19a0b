#include "engine/render/gl/atlas.h"

#include <utility>

#include "engine/math/polygon.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int pageSize = 1024;
/// Ordinary pages made at once, as the layers of one texture array: what a map and its screens show fills two or three.
constexpr int pagesPerSheet = 4;
constexpr float largestPicture = 2040;
/// Directions that may bound where a picture shows: up to sixteen sides.
constexpr int mostDirections = 8;
/// Texels that a shape of more sides must save, for each texel of the picture's width and height, to pay for the
/// longer edges that its triangles share (measured on the suns, clouds and smoke of the maps).
constexpr float savingPerSide = 6;

/// Widths go up by half octaves, so that something that grows is not rasterised again in every frame.
int rasterWidth(const Sprite& sprite, float wanted) {
    const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(wanted, 16.0f))) / 2);
    const Vec2 own = sprite.size();
    const float most = sprite.isVector() ? largestPicture * std::min(1.0f, own.x / own.y) : own.x;
    return std::max(1, roundToInt(std::min(stepped, most)));
}

/// A texel tints what lies less than a texel away from its centre across and down: along a direction, this far.
float reachAlong(Vec2 along) {
    return std::abs(along.x) + std::abs(along.y) + 1.0f / 64;
}

/// Leaves out corners that a cut only grazed, which would make triangles of no size.
std::vector<Vec2> withoutSlivers(const std::vector<Vec2>& outline) {
    std::vector<Vec2> kept;
    for (const Vec2& corner : outline) {
        if (kept.empty() || glm::distance(kept.back(), corner) > 1e-3f) kept.push_back(corner);
    }
    while (kept.size() > 1 && glm::distance(kept.back(), kept.front()) <= 1e-3f) kept.pop_back();
    return kept;
}

}  // namespace

std::vector<Vec2> outlineOf(const Bitmap& image) {
    // Only the first and the last texel of a row that are not clear can stick out of a convex shape.
    std::vector<Vec2> ends;
    for (int y = 0; y < image.height; ++y) {
        int first = image.width, last = -1;
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == Pixel{}) continue;
            first = std::min(first, x);
            last = x;
        }
        if (last < 0) continue;
        ends.emplace_back(first + 0.5f, y + 0.5f);
        ends.emplace_back(last + 0.5f, y + 0.5f);
    }
    if (ends.empty()) return {};

    const Vec2 size(image.width, image.height);
    const std::vector<Vec2> corners{Vec2(0), {size.x, 0}, size, {0, size.y}};
    // The edge of a quad of the whole picture goes through the middle of its outer texels. Where any of those show,
    // both of its corners must stay: one moved along the edge would be rounded to another place than the edge, and
    // change the pixels along it.
    const auto shows = [&image](int x, int y) { return image.at(x, y) != Pixel{}; };
    std::vector<Vec2> pinned;
    for (size_t side = 0; side < corners.size(); ++side) {
        const bool isAcross = side % 2 == 0;
        const int line = side == 0 || side == 3 ? 0 : isAcross ? image.height - 1 : image.width - 1;
        const int length = isAcross ? image.width : image.height;
        bool isShown = false;
        for (int i = 0; i < length && !isShown; ++i) isShown = isAcross ? shows(i, line) : shows(line, i);
        if (isShown) pinned.insert(pinned.end(), {corners[side], corners[(side + 1) % corners.size()]});
    }

    std::vector<Vec2> outline = corners, spare;
    // Each level of sides doubles the directions that bound the shape: across and down, then the diagonals, then
    // those between. More triangles cost software drawing along the edges that they share, so a level must save
    // pixels in proportion to the size of the picture.
    for (int directions = 2; directions <= mostDirections; directions *= 2) {
        std::vector<Vec2> finer = outline;
        for (int k = directions == 2 ? 0 : 1; k < directions; k += directions == 2 ? 1 : 2) {
            const float angle = pi * static_cast<float>(k) / static_cast<float>(directions);
            const Vec2 along(std::cos(angle), std::sin(angle));
            float least = INFINITY, most = -INFINITY;
            for (const Vec2& point : ends) {
                least = std::min(least, glm::dot(point, along));
                most = std::max(most, glm::dot(point, along));
            }
            const float reach = reachAlong(along);
            for (const float sign : {1.0f, -1.0f}) {
                const float limit = sign > 0 ? least - reach : -(most + reach);
                const auto inside = [&](const Vec2& at) { return sign * glm::dot(at, along) - limit; };
                if (std::ranges::all_of(pinned, [&](const Vec2& at) { return inside(at) >= 0; })) {
                    keepWhere(finer, spare, inside);
                }
            }
        }
        if (directions == 2 || areaOf(outline) - areaOf(finer) >= savingPerSide * (size.x + size.y)) outline = finer;
    }
    return withoutSlivers(outline);
}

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
    std::vector<Vec2> outline = outlineOf(image);
    for (Vec2& point : outline) point = (corner + point) / whole;
    return {
        layer->page, {(corner + inset) / whole, (corner + size - inset) / whole}, std::move(outline), {Vec2(0), size}};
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
