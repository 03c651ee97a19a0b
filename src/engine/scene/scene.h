#pragma once

#include <array>

#include "engine/base/current.h"
#include "engine/base/string_map.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace engine {

class Routine;

inline constexpr int stepsPerSecond = 60;
inline constexpr float stepSeconds = 1.0f / stepsPerSecond;

/// Owns every object, and runs their components phase by phase as Engine::step() asks.
class Scene : public Current<Scene> {
public:
    explicit Scene(uint64_t seed = 0);
    ~Scene();

    /// At 0 a step has no tick, physics or animation; at anything else time runs.
    float timeScale = 1;
    /// For choices that peers need not share.
    Random random;

    /// Steps finished, and ticks begun.
    int64_t stepCount() const { return steps; }
    int64_t tickCount() const { return ticks; }
    size_t objectCount() const { return objects; }

    Object& create(std::string name, Object* parent);
    /// A copy of a template's tree with its root at `pose` in the parent's space.
    Object& create(const Blueprint& blueprint, const Pose& pose, Object* parent);
    Object* find(std::string_view path);
    void destroy(Object& object);
    void destroy(Component& component);
    /// Destroys everything at once.
    void clear();

    void startRoutine(Component& owner, Routine routine);

    /// Runs the start-ups that wait, and those that they cause.
    void startPending();
    void run(Phase phase);
    void resumeRoutines();
    void announceApplicationPause(bool isPaused);
    /// Carries out the destroys.
    void finishStep();

private:
    friend class Component;
    friend class Object;
    struct OwnedRoutine;
    struct PendingLinks;

    Object& copyTree(const Blueprint& blueprint, Object* parent, std::vector<PendingLinks>& links);
    void queueStart(Component& component);
    void startParentsOf(const Object& object);
    void startIfDue(Component& component);
    void start(Component& component);
    void list(Object& object);
    void unlist(Object& object);
    Object& standIn();
    void carryOutDestroys();
    void doomComponents(Object& object);
    void free(Object& object);

    std::vector<Object*> topLevel;
    StringMap<std::vector<Object*>> byName;
    std::array<std::vector<Component*>, static_cast<int>(Phase::count)> phases;
    std::vector<Ref<Component>> waiting;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<OwnedRoutine> routines;
    Ref<Object> sink;
    size_t objects = 0;
    int64_t steps = 0;
    int64_t ticks = 0;
};

inline Object& createObject(std::string name = {}, Object* parent = nullptr) {
    return Scene::current().create(std::move(name), parent);
}

/// The oldest active object of a name, anywhere in the scene; "a/b" is a b whose parent is an a.
inline Object* findObject(std::string_view path) {
    return Scene::current().find(path);
}

/// The T of findObject(path), or none.
template <class T>
T* findComponent(std::string_view path) {
    const Object* object = findObject(path);
    return object ? object->get<T>() : nullptr;
}

/// Takes effect at the end of the step, for everything beneath it too. What has not started by now never does.
inline void destroy(Object* object) {
    if (object) Scene::current().destroy(*object);
}

inline void destroy(Component* component) {
    if (component) Scene::current().destroy(*component);
}

}  // namespace engine
