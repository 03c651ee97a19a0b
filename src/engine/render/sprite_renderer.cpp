#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"

namespace engine {

void SpriteRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields("billboard", billboard);
    fields("onTop", onTop);
}

void SpriteRenderer::draw(DrawList&, const Mat4&) const {}

}  // namespace engine
