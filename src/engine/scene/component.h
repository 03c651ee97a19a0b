#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Fields;
class Handlers;
class Object;
struct Blueprint;
struct ComponentType;

/// A piece of behaviour on an object. Override the routines that it needs, in public: it is called only in the
/// phases that it overrides. A template's component is copied for every instance, so it must be copyable.
class Component : public Entity {
public:
    /// Lower numbers run first in every phase; equal ones in order of creation. Hide it to change it.
    static constexpr int order = 0;

    Component() = default;
    Component(const Component& other) : Entity(other), enabled(other.enabled) {}
    virtual ~Component() = default;

    Object& object() const { return *owner; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);

    /// Started, enabled, and on an active object.
    bool isRunning() const { return running; }

    /// Names the fields that a template may set.
    virtual void describe(Fields&) {}
    /// Called once on the template's own component, when the template has been read down from its object.
    virtual void prepare(Blueprint&) {}
    /// Names the operations that buttons and animation events may call.
    virtual void expose(Handlers&) {}

    /// As soon as it is on an active object.
    virtual void awake() {}
    /// Once, after the routine that made it has returned and before anything below.
    virtual void start() {}
    /// Whenever isRunning() changes, the first time right after start(), the last before it is destroyed.
    virtual void onEnable() {}
    virtual void onDisable() {}

    /// Sixty times a second, unless time stands still.
    virtual void tick() {}
    /// Every step, after contacts and UI events, also while time stands still.
    virtual void frame() {}
    /// Every step in which time runs, between frame() and afterFrame().
    virtual void animate() {}
    virtual void afterFrame() {}
    /// Twice a step, last.
    virtual void gui() {}

    /// A contact with `other` has begun and at least one of the two is a trigger.
    virtual void onTrigger(Collider& /*other*/) {}
    /// A contact with `other` has begun and both are solid.
    virtual void onCollision(Collider& /*other*/) {}
    /// The world pose has changed since it was last read. Must not read it, nor change the scene.
    virtual void onMoved() {}
    /// The object, or one above it, has been given another parent.
    virtual void onReparented() {}
    virtual void onApplicationPause(bool /*isPaused*/) {}

private:
    friend class Object;
    friend class Scene;

    void refresh();

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool queued = false;
    bool started = false;
    bool running = false;
    bool doomed = false;
};

enum class Phase { tick, frame, animate, afterFrame, gui, count };

/// What the engine knows of a class of components.
struct ComponentType {
    std::unique_ptr<Component> (*make)();
    std::unique_ptr<Component> (*copy)(const Component&);
    int order;
    bool runsIn[static_cast<int>(Phase::count)];
    bool watchesMoves;
};

template <class T>
const ComponentType& componentType() {
    using Unchanged = void (Component::*)();
    static constexpr ComponentType type{
        .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .copy = [](const Component& from) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(from));
        },
        .order = T::order,
        .runsIn = {!std::is_same_v<decltype(&T::tick), Unchanged>, !std::is_same_v<decltype(&T::frame), Unchanged>,
                   !std::is_same_v<decltype(&T::animate), Unchanged>,
                   !std::is_same_v<decltype(&T::afterFrame), Unchanged>, !std::is_same_v<decltype(&T::gui), Unchanged>},
        .watchesMoves = !std::is_same_v<decltype(&T::onMoved), Unchanged>,
    };
    return type;
}

}  // namespace engine
