#include "engine/render/mesh_renderer.h"

#include "engine/content/fields.h"

namespace engine {

void MeshRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields.take("shapes");
}

void MeshRenderer::draw(DrawList&, const Mat4&) const {}

}  // namespace engine
