#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a picture in the x-y plane of its object, centred on it and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    /// In units. A height of 0 follows the picture's proportions.
    Vec2 size{1, 0};
    /// Faces the camera however the object is turned, with its right side toward where the object's forward points.
    bool billboard = false;
    /// Drawn over everything else in the scene, as enemy fire must be.
    bool onTop = false;

    void describe(Fields& fields) override;
    void draw(DrawList& list, const Mat4& world) const override;
};

}  // namespace engine
