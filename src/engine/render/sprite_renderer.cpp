/*
 * Turns a picture into a Card, a centre with two half-extent vectors, and adds it to the draw
 * list. The flat case takes those vectors from the object's x and y axes; a billboard rebuilds
 * them in the plane of the screen. Without a sprite the bounds are empty and nothing is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"

namespace engine {

void SpriteRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("sprite", sprite);
    if (const Node* stated = fields.take("size")) size = readSpriteSize(*stated);
    if (fields.valueOr("additive", false)) material.blend = Blend::additive;
    fields("pointsForward", pointsForward);
    // Must follow the reading of pointsForward, which is its default.
    billboard = fields.valueOr("billboard", pointsForward);
    fields("onTop", onTop);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {};
    const Vec2 half = sprite->fitted(size) / 2.0f;
    return Bounds::around(Vec3(0), {half, billboard ? half.x : 0});
}

void SpriteRenderer::draw(DrawList& list, const Mat4& world) const {
    if (!sprite) return;
    const Vec2 half = sprite->fitted(size) / 2.0f;
    Card card{sprite, world[3], world[0] * half.x, world[1] * half.y, tint(), material.blend == Blend::additive};
    if (billboard) {
        const View& view = list.view;
        // Removes the part of a direction that runs along the view, leaving its heading on screen.
        const auto onScreen = [&view](Vec3 v) { return normalized(v - view.forward * dot(v, view.forward)); };
        Vec3 right = pointsForward ? onScreen(normalized(world[2])) : cross(onScreen(world[1]), view.forward);
        // An axis pointing straight along the view has no heading on screen, so the camera's right
        // stands in.
        if (right == Vec3(0)) right = view.right;
        card.right = right * (length(world[pointsForward ? 2 : 0]) * half.x);
        // The old card.up still supplies the scaled half height here; only its direction is
        // replaced.
        card.up = cross(view.forward, right) * length(card.up);
        card.lift = length(card.up);
    }
    list.add(card, card.centre, onTop);
}

}  // namespace engine
