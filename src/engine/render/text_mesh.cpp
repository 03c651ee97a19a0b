/*
 * Places a line of text in the world while laying it out in screen pixels. The bounds are computed
 * in the object's units and serve both to cull the text and to find its top left corner; drawing
 * then scales the pixel layout back to units.
 */
#include "engine/render/text_mesh.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"

namespace engine {

void TextMesh::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("text", text);
    fields("size", size);
    fields.choice("align", align, {{"left", Align::left}, {"centre", Align::centre}, {"right", Align::right}});
    fields("outline", outline);
    fields("onTop", onTop);
}

Bounds TextMesh::bounds() const {
    const TextStyle style{.size = size};
    const float width = textWidth(text, style), half = lineHeight(style) / 2;
    // The origin is the left end, middle or right end of the line, so centred text 6 wide runs
    // from -3 to 3.
    const float left = align == Align::left ? 0 : align == Align::centre ? -width / 2 : -width;
    return {{left, -half, 0}, {left + width, half, 0}};
}

void TextMesh::draw(DrawList& list, const Mat4& world) const {
    const Bounds box = bounds();
    if (text.empty() || !list.view.sees(box.placed(world))) return;
    // Laid out in pixels, so that the letters are rasterised as large as they look.
    const float pixels = size * length(world[1]) * list.view.pixelsPerUnit(world[3]);
    // Also keeps a size of zero from reaching the division below.
    if (pixels < 1) return;
    const TextStyle style{.size = pixels,
                          .color = tint(),
                          .outlineWidth = outline.a > 0 ? pixels * 0.09f : 0,
                          .outlineColor = outline.withAlpha(outline.a * tint().a)};
    // Units per pixel of layout: type 1.5 units high shown at 60 pixels gives 0.025. The second
    // axis is negated because text runs downward while the object's y points up.
    const float unit = size / pixels;
    list.add(Label{text, style, transformPoint(world, {box.min.x, box.max.y, 0}), world[0] * unit, world[1] * -unit},
             onTop);
}

}  // namespace engine
