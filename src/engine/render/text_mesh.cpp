#include "engine/render/text_mesh.h"

#include "engine/content/fields.h"

namespace engine {

void TextMesh::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("text", text);
    fields("size", size);
    fields("outline", outline);
    fields("onTop", onTop);
}

void TextMesh::draw(DrawList&, const Mat4&) const {}

}  // namespace engine
