/*
 * Keeps a shared, unchanging list of emitters and the tick at which they started. Drawing works
 * out an age and one seed per emitter from that tick, so nothing has to be stored between
 * pictures.
 */
#include "engine/render/particles.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/emitter.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace engine {

void Particles::restart() {
    startTick = Scene::current().tickCount();
}

void Particles::describe(Fields& fields) {
    Renderer::describe(fields);
    if (const Node* stated = fields.take("emitters")) {
        emitters = std::make_shared<const std::vector<Emitter>>(stated->as<std::vector<Emitter>>());
    }
    fields("onTop", onTop);
}

void Particles::onEnable() {
    Renderer::onEnable();
    restart();
}

Bounds Particles::bounds() const {
    Bounds box;
    if (!emitters) return box;
    for (const Emitter& emitter : *emitters) box.add(emitter.bounds());
    return box;
}

void Particles::draw(DrawList& list, const Mat4& world) const {
    if (!emitters) return;
    // A picture that falls between steps may lie just before the start; at tick 99.5 with a start
    // of 100 the age is held at 0.
    const double age = std::max(list.view.ticks - static_cast<double>(startTick), 0.0) / stepsPerSecond;
    Random seeds(id() << 24 ^ static_cast<uint64_t>(startTick));
    for (const Emitter& emitter : *emitters) {
        // The seed is drawn before any emitter is skipped, so that quality and visibility do not
        // shift the seeds of the emitters after it.
        const uint64_t seed = seeds.next();
        if (emitter.detail > qualityLevel()) continue;
        if (emitter.isWeather || list.view.sees(emitter.bounds().placed(world))) {
            emitter.draw(list, {world, tint(), seed, age, onTop});
        }
    }
}

}  // namespace engine
