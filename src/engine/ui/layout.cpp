#include "engine/ui/layout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Beyond these shapes the picture has bars, and the UI keeps to the picture.
constexpr float narrowest = 4.0f / 3;
constexpr float widest = 2.2f;

Placement wholeCanvas(const CanvasFit& fit) {
    return {.size = fit.size, .clip = {-fit.size / 2.0f, fit.size / 2.0f}};
}

Placement placeIn(const Placement& parent, const Object& object) {
    const UiRect* rect = object.get<UiRect>();
    const Pose& pose = object.localPose();
    const auto carried = [&](Vec3 direction) {
        const Vec3 turned = pose.rotation * (direction * pose.scale);
        return parent.right * turned.x + parent.up * turned.y;
    };
    const Vec2 anchor = rect ? rect->anchor * parent.size / 2.0f : Vec2(0);
    Placement placed{.centre = parent.toCanvas(anchor + Vec2(pose.position)),
                     .right = carried(axis::right),
                     .up = carried(axis::up),
                     .size = rect ? glm::max(rect->size + rect->stretch * parent.size, Vec2(0)) : parent.size,
                     .clip = parent.clip};
    if (rect && rect->clips) {
        const Extent bounds = placed.bounds();
        placed.clip = {glm::max(parent.clip.least, bounds.least), glm::min(parent.clip.most, bounds.most)};
    }
    return placed;
}

void visitTree(Object& object, const Placement& parent, const std::function<void(Object&, const Placement&)>& visit) {
    const Placement placed = placeIn(parent, object);
    visit(object, placed);
    for (Object* child : object.children()) {
        if (child->isActiveSelf() && !child->get<Canvas>()) visitTree(*child, placed, visit);
    }
}

}  // namespace

bool Extent::contains(Vec2 point) const {
    return point.x >= least.x && point.x <= most.x && point.y >= least.y && point.y <= most.y;
}

bool Extent::overlaps(const Extent& other) const {
    return least.x < other.most.x && other.least.x < most.x && least.y < other.most.y && other.least.y < most.y;
}

Extent Placement::bounds() const {
    const Vec2 half = (glm::abs(right) * size.x + glm::abs(up) * size.y) / 2.0f;
    return {centre - half, centre + half};
}

CanvasFit::CanvasFit(Vec2 screen)
    : screen(screen),
      scale(std::min(screen.x / referenceCanvas.x, screen.y / referenceCanvas.y)),
      size(glm::min(screen / scale, Vec2(referenceCanvas.y * widest, referenceCanvas.x / narrowest))) {}

CanvasFit::CanvasFit() : CanvasFit(Input::current().screenSize()) {}

Placement placementOf(const Object& object, const CanvasFit& fit) {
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
