/*
 * Reads the settings common to all renderers and starts each one afresh when it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/content/fields.h"

namespace engine {
namespace {

void readBlend(Fields& fields, Blend& blend) {
    fields.choice("blend", blend, {{"solid", Blend::solid}, {"fade", Blend::fade}, {"additive", Blend::additive}});
}

}  // namespace

void read(const Node& node, Material& material) {
    Fields fields(node);
    fields("colour", material.color);
    readBlend(fields, material.blend);
    fields.finish();
}

void Renderer::describe(Fields& fields) {
    fields("colour", color);
    fields("material", material);
    // Read after the material, so a blend stated on the renderer itself wins over the material's.
    readBlend(fields, material.blend);
    fields("sortingOrder", sortingOrder);
}

void Renderer::onEnable() {
    Listed::onEnable();
    // A pose from before it was disabled must not be blended into the first picture.
    history.forget();
}

}  // namespace engine
