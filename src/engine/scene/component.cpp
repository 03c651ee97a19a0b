/*
 * Moves a component through awake, queued start and enable or disable, comparing the state wanted
 * with the one reached on every refresh.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

void Component::setEnabled(bool value) {
    enabled = value;
    if (owner) refresh();
}

void Component::refresh() {
    if (!awoken && owner->isActive()) {
        awoken = true;
        awake();
    }
    const bool wanted = enabled && owner->isActive();
    if (!started) {
        if (wanted && !queued) Scene::current().queueStart(*this);
        return;
    }
    if (wanted == running) return;
    // Set before the callback, so that isRunning() is already right inside it and a nested refresh
    // doesn't repeat it.
    running = wanted;
    if (running) {
        onEnable();
    } else {
        onDisable();
    }
}

}  // namespace engine
