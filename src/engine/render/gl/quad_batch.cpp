#include "engine/render/gl/quad_batch.h"

#include "engine/render/font.h"

namespace engine {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerLayer;
out vec3 uv;
out vec4 color;
void main() {
    gl_Position = position;
    uv = vec3(cornerUv, cornerLayer);
    color = cornerColor;
})";

constexpr const char* fragmentShader = R"(
uniform highp sampler2DArray atlas;
in vec3 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * color; })";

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

}  // namespace

QuadBatch::QuadBatch(Graphics::Load& load) : load(load), program(vertexShader, fragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    setAttribute(0, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    setAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    setAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    setAttribute(3, 1, GL_FLOAT, sizeof(Corner), offsetof(Corner, layer));
}

void QuadBatch::add(const Plane& plane, Rect area, Atlas::Page page, Rect uv, Color top, Color bottom,
                    bool isAdditive) {
    if (page.texture != boundTexture) flush();
    boundTexture = page.texture;
    top = premultiplied(top, isAdditive);
    bottom = premultiplied(bottom, isAdditive);
    const Corner a{plane.at(area.min.x, area.min.y), uv.min, top, page.layer};
    const Corner b{plane.at(area.max.x, area.min.y), {uv.max.x, uv.min.y}, top, page.layer};
    const Corner c{plane.at(area.max.x, area.max.y), uv.max, bottom, page.layer};
    const Corner d{plane.at(area.min.x, area.max.y), {uv.min.x, uv.max.y}, bottom, page.layer};
    corners.insert(corners.end(), {a, b, c, a, c, d});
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
            add(plane, {at + region.area.min * scale, at + region.area.max * scale}, region.page, region.uv, color,
                color);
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
