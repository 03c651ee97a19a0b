/*
 * Works out where UI rectangles lie on the canvas, and how the canvas maps to pixels. Each
 * placement follows from its parent's through placeIn(), either upwards from one object in
 * placementOf() or downwards over whole trees in forEachShown().
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

Placement wholeCanvas(const CanvasFit& fit) {
    return {.size = fit.size, .clip = Rect::around(Vec2(0), fit.size)};
}

Placement placeIn(const Placement& parent, const Object& object) {
    const UiRect* rect = object.get<UiRect>();
    const Pose& pose = object.localPose();
    const auto carried = [&](Vec3 direction) {
        const Vec3 turned = pose.rotation * (direction * pose.scale);
        return parent.right * turned.x + parent.up * turned.y;
    };
    // Anchor (-1, 1) in a parent of 200 by 100 is the point (-100, 50).
    const Vec2 anchor = rect ? rect->anchor * parent.size / 2.0f : Vec2(0);
    Placement placed{.centre = parent.toCanvas(anchor + Vec2(pose.position)),
                     .right = carried(axis::right),
                     .up = carried(axis::up),
                     .size = rect ? glm::max(rect->size + rect->stretch * parent.size, Vec2(0)) : parent.size,
                     .clip = parent.clip};
    // Comes last because bounds() needs the finished centre, axes and size.
    if (rect && rect->clips) placed.clip = parent.clip.within(placed.bounds());
    return placed;
}

void visitTree(Object& object, const Placement& parent, const std::function<void(Object&, const Placement&)>& visit) {
    const Placement placed = placeIn(parent, object);
    // Parents are visited before their children, which therefore lie in front. A nested canvas is
    // left out, as it is laid out against the whole canvas.
    visit(object, placed);
    for (Object* child : object.children()) {
        if (child->isActiveSelf() && !child->get<Canvas>()) visitTree(*child, placed, visit);
    }
}

}  // namespace

Rect Placement::bounds() const {
    // The upright box around a turned rectangle: 100 by 40 at a quarter turn gives 40 by 100.
    return Rect::around(centre, glm::abs(right) * size.x + glm::abs(up) * size.y);
}

// The tighter side sets the scale: 2560 by 720 pixels gives min(2, 1) = 1. `size` divides by
// `scale`, so it must be declared after it.
CanvasFit::CanvasFit(Vec2 screen)
    : screen(screen),
      scale(std::min(screen.x / referenceCanvas.x, screen.y / referenceCanvas.y)),
      size(pictureArea(screen).size() / scale) {}

CanvasFit::CanvasFit() : CanvasFit(Input::current().screenSize()) {}

Placement placementOf(const Object& object, const CanvasFit& fit) {
    // The climb ends at the nearest canvas, whose own parents have no influence.
    const bool isTop = !object.parent() || object.get<Canvas>();
    return placeIn(isTop ? wholeCanvas(fit) : placementOf(*object.parent(), fit), object);
}

Vec2 pixelOf(const Object& object) {
    return CanvasFit().toPixel(placementOf(object).centre);
}

void forEachShown(const CanvasFit& fit, const std::function<void(Object&, const Placement&)>& visit) {
    for (const Canvas* canvas : Ui::current().canvases()) visitTree(canvas->object(), wholeCanvas(fit), visit);
}

}  // namespace engine
