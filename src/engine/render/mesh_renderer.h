#pragma once

#include "engine/render/renderer.h"

namespace engine {

struct Model;

/// Shows the `shapes` of its object.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<const Model> model;

    void describe(Fields& fields) override;
    Bounds bounds() const override;
    void draw(DrawList& list, const Mat4& world) const override;
};

}  // namespace engine
