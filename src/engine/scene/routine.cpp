/*
 * Forwards routines to the current scene and builds waits as conditions over its counters.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scene.h"

namespace engine {

void startRoutine(Component& owner, Routine routine) {
    Scene::current().startRoutine(owner, std::move(routine));
}

Wait nextFrame() {
    return Wait([now = Scene::current().stepCount()] { return Scene::current().stepCount() > now; });
}

Wait waitSeconds(float seconds) {
    // Half a second is 30 ticks: asked for at tick 100, it is over at tick 130.
    const int64_t end = Scene::current().tickCount() + roundToInt(seconds * stepsPerSecond);
    return Wait([end] { return Scene::current().tickCount() >= end; });
}

Wait waitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

}  // namespace engine
