#include "engine/render/particles.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace engine {

void Particles::describe(Fields& fields) {
    Renderer::describe(fields);
    fields.take("emitters");
    fields("onTop", onTop);
}

void Particles::restart() {
    startTick = Scene::current().tickCount();
}

void Particles::onEnable() {
    Renderer::onEnable();
    restart();
}

void Particles::draw(DrawList&, const Mat4&) const {}

}  // namespace engine
