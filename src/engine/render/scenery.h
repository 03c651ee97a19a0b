#pragma once

#include <limits>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Takes the shapes of its object, and of the still objects beneath it, out of the template, so that they cost nothing
/// in a step, and draws them in merged chunks. Objects with colliders stay, without their shapes. Objects that are
/// inactive or have any other component stay as they are, with all that is beneath them.
class Scenery : public Renderer {
public:
    /// The lowest quality level at which it shows.
    int detail = 0;
    /// The share of the camera's x and y by which it is carried along: at 1 it is infinitely far away.
    Vec2 follow{0};
    /// Units a second by which it moves by itself.
    Vec3 drift{0};
    /// Above 0, it repeats without end, this far apart along the world's x.
    float tile = 0;
    /// Nearer things hide everything of it below this height, in its own units, so all below is cut off: software
    /// drawing would pay for every pixel of it.
    float hiddenBelow = -std::numeric_limits<float>::infinity();
    /// Stretches of the camera's x, each from and to, over which nearer things hide all of it, so it is not drawn.
    std::vector<Vec2> hiddenWhile;

    void describe(Fields& fields) override;
    void prepare(Blueprint& object) override;
    Bounds bounds() const override;
    void draw(DrawList& list, const Mat4& world) const override;

private:
    struct Shapes;
    std::shared_ptr<Shapes> shapes;
};

}  // namespace engine
