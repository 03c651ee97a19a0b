/*
 * Joins the systems and takes them through a step in a fixed order, starting pending objects
 * between stages so that the next stage finds them started.
 */
#include "engine/engine.h"

#include "engine/animation/clip_player.h"
#include "engine/render/components.h"

namespace engine {

Engine::Engine(uint64_t seed) : scene(seed) {
    addUiComponents(library);
    addPhysicsComponents(library);
    addAnimationComponents(library);
    addRenderComponents(library);
}

// Components let go of the systems while those still exist.
Engine::~Engine() {
    scene.clear();
}

void Engine::step() {
    input.beginStep();
    scene.startPending();
    if (input.hasFocusChanged()) scene.announceApplicationPause(!input.hasFocus());

    // Read once, so that tick and animate agree even if play changes the time scale in between.
    const bool timeRuns = scene.timeScale != 0;
    if (timeRuns) {
        scene.run(Phase::tick);
        physics.step();
        scene.startPending();
    }

    if (updateServices) updateServices();
    scene.startPending();
    ui.update();
    scene.startPending();

    scene.run(Phase::frame);
    scene.resumeRoutines();
    if (timeRuns) scene.run(Phase::animate);
    scene.run(Phase::afterFrame);

    scene.run(Phase::gui);
    // The first gui pass sees fresh presses; the second sees what is held, but no press a second
    // time.
    input.agePresses();
    scene.run(Phase::gui);
    scene.finishStep();
}

}  // namespace engine
