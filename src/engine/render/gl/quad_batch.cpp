#include "engine/render/gl/quad_batch.h"

#include "engine/math/polygon.h"
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerLayer;
out vec2 uv;
// The same at every corner of a quad: software drawing works out only what varies across it, pixel by pixel.
flat out float layer;
flat out vec4 color;
void main() {
    gl_Position = position;
    uv = cornerUv;
    layer = cornerLayer;
    color = cornerColor;
})";

constexpr const char* fragmentShader = R"(
uniform highp sampler2DArray atlas;
in vec2 uv;
flat in float layer;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = texture(atlas, vec3(uv, layer)) * color; })";

/// With the opacity multiplied in, light that adds is just colour that covers nothing: one blend mode serves both.
Color premultiplied(Color color, bool isAdditive) {
    const float alpha = clamp(color.a, 0, 1);
    return (color * alpha).withAlpha(isAdditive ? 0 : alpha);
}

/// Small type is rasterised pixel for pixel; large type in steps, which nobody can see.
int rasterSize(float size) {
    const int step = size < 48 ? 1 : size < 128 ? 4 : 32;
    return std::clamp(roundToInt(size / static_cast<float>(step)) * step, 4, 384);
}

/// A share of the way from one to the other, which is either of them exactly at a share of 0 or 1 (give or take a
/// rounding): an edge that lies on the centres of a row of pixels must take in the same ones as it did uncut.
template <class T>
T between(T from, T to, float share) {
    constexpr float rounding = 1e-5f;
    if (share < rounding) return from;
    if (share > 1 - rounding) return to;
    return from + (to - from) * share;
}

/// Whether a part of a picture is the whole of it, either way round, give or take a rounding.
bool isAllOf(Rect part, Rect whole) {
    constexpr float rounding = 1e-6f;
    for (const int axis : {0, 1}) {
        const auto [least, most] = std::minmax(part.min[axis], part.max[axis]);
        if (std::abs(least - whole.min[axis]) > rounding || std::abs(most - whole.max[axis]) > rounding) return false;
    }
    return true;
}

/// On an edge of the unit square but not at its corners, give or take a rounding.
bool isAlongAnEdge(const Vec2& share) {
    constexpr float rounding = 1e-5f;
    const auto isOnEdge = [](float at) { return at < rounding || at > 1 - rounding; };
    return isOnEdge(share.x) != isOnEdge(share.y);
}

}  // namespace

QuadBatch::QuadBatch(Graphics::Load& load) : load(load), program(vertexShader, fragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    setAttribute(0, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    setAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    setAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    setAttribute(3, 1, GL_FLOAT, sizeof(Corner), offsetof(Corner, layer));
}

void QuadBatch::add(const Plane& plane, Rect area, const Atlas::Region& region, Rect uv, Color color, bool isAdditive) {
    color = premultiplied(color, isAdditive);
    if (region.outline.empty() || color == Color{0, 0, 0, 0}) return;

    // Where the part of the picture shows anything, in shares of the area across and down. One column or row of
    // texels stretched over the area is drawn whole.
    const Vec2 span = uv.size();
    if (span.x != 0 && span.y != 0) {
        shape.clear();
        for (const Vec2& point : region.outline) shape.push_back((point - uv.min) / span);
        for (const int axis : {0, 1}) {
            keepWhere(shape, spare, [axis](Vec2 at) { return at[axis]; });
            keepWhere(shape, spare, [axis](Vec2 at) { return 1 - at[axis]; });
        }
        if (shape.size() < 3) return;
    }
    // A corner moved along an edge of the area would be rounded to another place than the edge, and change the
    // pixels along it. The outline of a whole picture keeps the corners of the edges that show; where it crosses
    // the edge of a smaller part, all of the part is drawn.
    if (span.x == 0 || span.y == 0 || (!isAllOf(uv, region.uv) && std::ranges::any_of(shape, isAlongAnEdge))) {
        shape = {Vec2(0), {1, 0}, Vec2(1), {0, 1}};
    } else {
        // From the corner nearest the top left, as a quad that is not cut, so that one that is cut only where it is
        // clear is split as before.
        const auto nearest = [](const Vec2& a, const Vec2& b) { return a.x + a.y < b.x + b.y; };
        std::rotate(shape.begin(), std::min_element(shape.begin(), shape.end(), nearest), shape.end());
    }

    ring.clear();
    for (const Vec2& share : shape) {
        const Vec2 at{between(area.min.x, area.max.x, share.x), between(area.min.y, area.max.y, share.y)};
        const Vec2 texel{between(uv.min.x, uv.max.x, share.x), between(uv.min.y, uv.max.y, share.y)};
        ring.push_back({plane.at(at.x, at.y), texel, color, region.page.layer});
    }
    // Wholly beyond one edge of the view, nothing of it would be drawn.
    for (const int axis : {0, 1, 2}) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto beyond = [&](const Corner& corner) { return corner.position[axis] * side > corner.position.w; };
            if (std::ranges::all_of(ring, beyond)) return;
        }
    }

    if (region.page.texture != boundTexture) flush();
    boundTexture = region.page.texture;
    // Ears cut off all round, again and again, leave no long thin triangles, whose shared edges cost the most.
    while (ring.size() >= 3) {
        const size_t count = ring.size();
        size_t kept = 0;
        for (size_t i = 0; i < count; i += 2) {
            if (i + 1 < count) corners.insert(corners.end(), {ring[i], ring[i + 1], ring[(i + 2) % count]});
            ring[kept++] = ring[i];
        }
        if (count == 3) break;
        ring.resize(kept);
    }
}

void QuadBatch::addText(const Plane& plane, std::string_view line, Vec2 corner, const TextStyle& style) {
    const Vec2 pen(corner.x, std::round(corner.y + Font::baseline * style.size));
    if (style.shadowOffset != Vec2(0)) {
        addLetters(plane, line, pen + style.shadowOffset, style, style.outlineWidth, style.shadowColor);
    }
    if (style.outlineWidth > 0) addLetters(plane, line, pen, style, style.outlineWidth, style.outlineColor);
    addLetters(plane, line, pen, style, 0, style.color);
}

void QuadBatch::addLetters(const Plane& plane, std::string_view line, Vec2 pen, const TextStyle& style, float outline,
                           Color color) {
    const int size = rasterSize(style.size);
    const bool isExact = std::abs(style.size - static_cast<float>(size)) <= 0.5f;
    const float scale = isExact ? 1 : style.size / static_cast<float>(size);
    const int rim = outline > 0 ? std::clamp(roundToInt(outline / scale), 1, size) : 0;
    while (!line.empty()) {
        const char32_t letter = takeLetter(line);
        if (letter > ' ') {
            const Atlas::Region& region = atlas.letter(letter, style.bold, size, rim);
            const Vec2 at(std::round(pen.x), pen.y);
            add(plane, {at + region.area.min * scale, at + region.area.max * scale}, region, color);
        }
        pen.x += Font::of(style.bold).advance(letter) * style.size;
    }
}

void QuadBatch::flush() {
    if (corners.empty()) return;
    program.use();
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D_ARRAY, boundTexture);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    load.triangles += static_cast<int>(corners.size() / 3);
    ++load.draws;
    corners.clear();
}

}  // namespace engine
