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
    /// Faces the camera however the object is turned, and shows only the object's roll.
    bool billboard = false;
    /// As a billboard, turns its right side toward where the object's forward axis points on screen, as a shot does.
    bool pointsForward = false;
    /// Drawn over everything else in the scene, as enemy fire must be.
    bool onTop = false;

    void describe(Fields& fields) override;
    Bounds bounds() const override;
    void draw(DrawList& list, const Mat4& world) const override;
};

}  // namespace engine
