#pragma once

#include <functional>

#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace engine {

/// Where a UI object's rectangle lies on the canvas.
struct Placement {
    Vec2 centre{0};
    /// Its own axes on the canvas, as long as its scale.
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    /// Before scaling.
    Vec2 size{0};
    /// It shows only within this.
    Rect clip;

    Vec2 toCanvas(Vec2 local) const { return centre + right * local.x + up * local.y; }
    Rect bounds() const;
};

/// How the canvas lies on a screen: the reference canvas always shows whole, and grows to the shape of the window.
struct CanvasFit {
    explicit CanvasFit(Vec2 screen);
    /// For the screen that Input knows.
    CanvasFit();

    /// Pixels count from the bottom left corner.
    Vec2 toCanvas(Vec2 pixel) const { return (pixel - screen / 2.0f) / scale; }
    Vec2 toPixel(Vec2 point) const { return point * scale + screen / 2.0f; }

    Vec2 screen;
    /// Pixels to a canvas unit.
    float scale;
    Vec2 size;
};

Placement placementOf(const Object& object, const CanvasFit& fit = {});

/// Where to point at an object.
Vec2 pixelOf(const Object& object);

/// Visits everything that the UI shows, from the back to the front.
void forEachShown(const CanvasFit& fit, const std::function<void(Object&, const Placement&)>& visit);

}  // namespace engine
