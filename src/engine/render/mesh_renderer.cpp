/*
 * Reads a model from the `shapes` node and hands it to the draw list in the renderer's tint; with
 * no model the bounds stay empty and nothing is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/model/model.h"
#include "engine/model/models.h"
#include "engine/render/draw_list.h"

namespace engine {

void MeshRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    if (const Node* shapes = fields.take("shapes")) model = Models::current().read(*shapes);
}

Bounds MeshRenderer::bounds() const {
    return model ? model->bounds() : Bounds{};
}

void MeshRenderer::draw(DrawList& list, const Mat4& world) const {
    if (model) list.add(*model, world, tint());
}

}  // namespace engine
