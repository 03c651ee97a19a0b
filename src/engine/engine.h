#pragma once

#include <functional>

#include "engine/content/library.h"
#include "engine/input/input.h"
#include "engine/model/models.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace engine {

/// Everything that a step needs. It has no window and draws nothing: play is the same without them.
class Engine {
public:
    /// `seed` starts the scene's unshared random numbers.
    explicit Engine(uint64_t seed = 0);
    ~Engine();

    /// A sixtieth of a second.
    void step();

    /// Runs in every step after physics, for whatever delivers callbacks from outside the engine.
    std::function<void()> updateServices;

    Library library;
    Models models;
    Input input;
    Ui ui;
    Physics physics;
    Scene scene;
};

}  // namespace engine
