/*
 * Collects what one view shows and sorts it for drawing. gather() asks the running renderers to
 * draw, and they call back into add(), which drops what is out of view and files the rest as solid
 * or see-through. The add() calls read the sorting order and id from `renderer`, which gather()
 * sets before each draw, so they must not be made outside it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/model/model.h"
#include "engine/render/sky.h"
#include "engine/scene/scene.h"

namespace engine {

void DrawList::gather(float blend) {
    for (const Renderer* next : Renderer::allRunning()) {
        renderer = next;
        if (next->tint().a > 0) next->draw(*this, next->history.toward(next->object().worldMatrix(), blend));
    }
    std::ranges::sort(solids, {}, [](const Instance& solid) {
        // Clear solids share the depth 0, so they group by model and then by mirroring. Hazy ones
        // come after them, ordered by depth before model.
        return std::tuple(solid.isHazy, solid.isHazy ? solid.depth : 0, solid.model->id, isMirror(solid.world));
    });
    // The sort must be stable, so that cards of one owner with equal depths keep the order in
    // which they were added.
    std::ranges::stable_sort(seeThrough, {}, [](const SeeThrough& item) {
        return std::tuple(item.onTop, item.sortingOrder, -item.depth, item.owner);
    });
}

void DrawList::add(const Model& model, const Mat4& world, Color tint, float rim) {
    const Bounds box = model.bounds().placed(world);
    // This skips the movers and pictures too, so they can show only while the model's own bounds
    // are in view.
    if (!view.sees(box)) return;

    if (!model.pieces.empty()) {
        const float depth = view.depthOf(box.centre());
        // Haze is tested at the far end of the box, so a long model counts as hazy before its
        // centre does.
        const bool isHazy = air.hazeAt(hazeZ(depth + reachAlong(box, view.forward))) > 0;
        const Instance instance{&model, world, tint, renderer->material.blend, rim, depth, isHazy};
        if (instance.isOpaque()) solids.push_back(instance);
        // An opaque model with some see-through pieces goes into both lists.
        if (!instance.isOpaque() || model.hasSeeThroughPieces()) {
            seeThrough.push_back({false, renderer->sortingOrder, depth, renderer->id(), instance});
        }
    }
    for (const auto& [mover, place, moverTint] : model.movers) {
        add(*mover.model, world * place * mover.motion.at(view.ticks / stepsPerSecond), tint * moverTint, rim);
    }
    addPictures(model, world, tint);
}

void DrawList::addPictures(const Model& model, const Mat4& world, Color tint) {
    for (const auto& [picture, place, pictureTint] : model.pictures) {
        const Mat4 at = world * place;
        Card card{
            picture.sprite,    at[3], at[0] * (picture.size.x / 2), at[1] * (picture.size.y / 2), tint * pictureTint,
            picture.isAdditive};
        if (picture.isHalo) {
            // A halo turns to face the view, so only the length of its up edge is kept, as a
            // radius.
            const float radius = length(card.up);
            card.right = view.right * radius;
            card.up = view.up * radius;
            card.lift = radius / 2;
        }
        add(card, card.centre);
    }
}

void DrawList::add(Card card, Vec3 anchor, bool onTop) {
    const float depth = view.depthOf(card.centre);
    // This also keeps the division by depth below from meeting 0.
    if (depth <= 0 || card.color.a <= 0) return;
    if (!view.sees(Bounds::around(card.centre, glm::abs(card.right) + glm::abs(card.up)))) return;

    card.color.a = std::min(card.color.a, 1.0f) * (1 - air.hazeAt(hazeZ(depth)));
    // Moving nearer and shrinking by one factor leaves the card the same on screen: a lift of 10
    // at depth 100 gives 0.9 for both. The floor of 0.5 stops a large lift from carrying it to the
    // camera or behind it.
    const float shrink = std::max(1 - card.lift / depth, 0.5f);
    card.centre = view.position + (card.centre - view.position) * shrink;
    card.right *= shrink;
    card.up *= shrink;
    // The order goes by the anchor's depth, not the card's, so cards with one anchor sort as a
    // group.
    seeThrough.push_back({onTop, renderer->sortingOrder, view.depthOf(anchor), renderer->id(), card});
}

void DrawList::add(const Label& label, bool onTop) {
    const float depth = view.depthOf(label.corner);
    if (depth > 0) seeThrough.push_back({onTop, renderer->sortingOrder, depth, renderer->id(), label});
}

}  // namespace engine
