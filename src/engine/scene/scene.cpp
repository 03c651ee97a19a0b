/*
 * Builds the object tree, starts components and runs them by phase, and frees what was destroyed.
 * New components wait in a queue that startPending() empties after each phase, after routines and
 * after a pause message; only then do they enter the phase lists, so run() never sees its list
 * change under it. Destroying merely marks and queues, and finishStep() or clear() carries it out,
 * which keeps pointers valid for the rest of the step.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <tuple>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"

namespace engine {
namespace {

// Matches from the last name upwards: for "a/b" the object must be b and its parent must match
// "a". Parents above the first name in the path are not looked at.
bool endsInPath(const Object* object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (!object || object->name() != path.substr(slash + 1)) return false;
    return slash == std::string_view::npos || endsInPath(object->parent(), path.substr(0, slash));
}

}  // namespace

struct Scene::OwnedRoutine {
    Ref<Component> owner;
    Routine routine;
};

struct Scene::PendingLinks {
    Component* component;
    const Node* settings;
};

Scene::Scene(uint64_t seed) : random(seed) {}

Scene::~Scene() {
    clear();
}

// The tree holds plain pointers; free() is what deletes the object. A child of an inactive parent
// begins inactive.
Object& Scene::create(std::string name, Object* parent) {
    auto* object = new Object;
    object->label = std::move(name);
    object->above = parent;
    object->active = !parent || parent->active;
    object->siblings().push_back(object);
    list(*object);
    ++objects;
    return *object;
}

Object& Scene::create(const Blueprint& blueprint, const Pose& pose, Object* parent) {
    std::vector<PendingLinks> links;
    Object& root = copyTree(blueprint, parent, links);
    root.setLocalPose(pose);
    // Links wait until the whole tree is copied, because a component may refer to an object that
    // is made after it.
    for (const auto& [component, settings] : links) Fields::link(*component, *settings);
    root.markActive();
    root.refreshComponents();
    return root;
}

Object& Scene::copyTree(const Blueprint& blueprint, Object* parent, std::vector<PendingLinks>& links) {
    Object& object = create(blueprint.name, parent);
    object.layer = blueprint.layer;
    object.activeSelf = blueprint.active;
    // Written directly, without markMoved(), while the tree is still being built; the root's pose
    // is replaced by the caller's afterwards.
    object.local = blueprint.pose;
    object.parts.reserve(blueprint.components.size());
    for (const Blueprint::Part& part : blueprint.components) {
        Component& copy = object.attach(*part.type, part.type->copy(*part.original));
        if (part.hasLinks) links.push_back({&copy, &part.settings});
    }
    for (const Blueprint& child : blueprint.children) copyTree(child, &object, links);
    return object;
}

void Scene::list(Object& object) {
    std::vector<Object*>& namesakes = byName[object.label];
    object.nameSlot = namesakes.size();
    namesakes.push_back(&object);
}

void Scene::unlist(Object& object) {
    std::vector<Object*>& namesakes = byName[object.label];
    // The last namesake fills the gap, so removal needs no search. This breaks the order of age,
    // which is why find() compares ids.
    namesakes[object.nameSlot] = namesakes.back();
    namesakes.back()->nameSlot = object.nameSlot;
    namesakes.pop_back();
}

Object* Scene::find(std::string_view path) {
    const auto namesakes = byName.find(path.substr(path.rfind('/') + 1));
    if (namesakes == byName.end()) return nullptr;
    // A screen that has been replaced in this step must not hide its successor's buttons.
    const auto rank = [](const Object* object) { return std::pair(object->isDoomed(), object->id()); };
    Object* best = nullptr;
    for (Object* object : namesakes->second) {
        // Objects that are not doomed win, then the lowest id: with a doomed 4 and living 9 and
        // 12, the result is 9.
        if (object->active && endsInPath(object, path) && (!best || rank(object) < rank(best))) best = object;
    }
    return best;
}

// The object sits beneath an inactive parent, so find() passes it over and its components are not
// due to start. After clear() the Ref reads null, and the next call makes a new pair.
Object& Scene::standIn() {
    if (!sink) {
        Object& hidden = create("", nullptr);
        hidden.setActive(false);
        sink = &create("", &hidden);
    }
    return *sink;
}

void Scene::queueStart(Component& component) {
    component.queued = true;
    waiting.emplace_back(&component);
}

void Scene::startPending() {
    // By index, since a start may queue more components; these are started in the same call.
    // Entries whose component is gone read as null.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (!component || component->started) continue;
        startParentsOf(component->object());
        startIfDue(*component);
    }
    waiting.clear();
}

// A part added to a parent after its child's was made still starts first, so that the child finds it ready.
void Scene::startParentsOf(const Object& object) {
    std::vector<Object*> line;
    for (Object* above = object.above; above; above = above->above) line.push_back(above);
    // Collected from the nearest parent upwards, then turned round so that the outermost one
    // starts first.
    std::reverse(line.begin(), line.end());
    for (Object* parent : line) {
        for (size_t i = 0; i < parent->parts.size(); ++i) {
            Component& part = *parent->parts[i];
            if (part.queued && !part.started) startIfDue(part);
        }
    }
}

void Scene::startIfDue(Component& component) {
    // The mark is dropped even if the component is not due, as its place in the queue is used up
    // either way.
    component.queued = false;
    const Object& object = component.object();
    const bool isDue = !component.started && component.enabled && object.active;
    if (isDue && !component.doomed && !object.isDoomed()) start(component);
}

void Scene::start(Component& component) {
    const auto earlier = [](const Component* a, const Component* b) {
        return std::pair(a->type->order, a->id()) < std::pair(b->type->order, b->id());
    };
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        std::vector<Component*>& members = phases[phase];
        if (!component.type->runsIn[phase]) continue;
        // Keeps each list sorted by type order, then by id. Among (0, 7), (0, 9) and (1, 3), a new
        // (0, 8) goes between the first two.
        members.insert(std::ranges::upper_bound(members, &component, earlier), &component);
    }
    component.queued = true;
    component.start();
    component.started = true;
    component.refresh();
}

void Scene::run(Phase phase) {
    // Indexed by the value of Phase, so the entries must keep the order of that enum.
    static constexpr void (Component::*routineOf[])() = {&Component::tick, &Component::frame, &Component::animate,
                                                         &Component::afterFrame, &Component::gui};
    if (phase == Phase::tick) ++ticks;
    const auto index = static_cast<size_t>(phase);
    for (Component* component : phases[index]) {
        // Tested right before each call, because an earlier component in the list may have stopped
        // this one.
        if (component->running) (component->*routineOf[index])();
    }
    startPending();
}

void Scene::startRoutine(Component& owner, Routine routine) {
    routines.push_back({&owner, std::move(routine)});
}

void Scene::resumeRoutines() {
    // By index: a routine may start another.
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].owner) routines[i].routine.resumeIfReady();
    }
    // Dropping an entry destroys its coroutine, and with it the locals of a routine that was cut
    // short.
    std::erase_if(routines, [](const OwnedRoutine& entry) { return !entry.owner || entry.routine.isDone(); });
    startPending();
}

void Scene::announceApplicationPause(bool isPaused) {
    // Gathered before anyone is told, so that handlers may change the tree without disturbing the
    // loop.
    std::vector<Component*> all;
    for (const Object* root : topLevel) root->collect(all, Include::active);
    for (Component* component : all) {
        if (component->running) component->onApplicationPause(isPaused);
    }
    startPending();
}

void Scene::destroy(Object& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(&object);
}

void Scene::destroy(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(&component);
}

void Scene::finishStep() {
    carryOutDestroys();
    // Counted after the destroys; from here on, waits made by nextFrame() during this step are
    // over.
    ++steps;
}

void Scene::clear() {
    routines.clear();
    // destroy() only queues, so topLevel stays unchanged during this loop.
    for (Object* root : topLevel) destroy(*root);
    carryOutDestroys();
}

void Scene::carryOutDestroys() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // Everything is told before anything is freed, and may doom more as it hears.
    for (size_t i = 0, j = 0; i < doomedObjects.size() || j < doomedComponents.size();) {
        if (i < doomedObjects.size()) {
            doomedObjects[i++]->setActive(false);
        } else {
            doomedComponents[j++]->setEnabled(false);
        }
    }
    for (Object* object : doomedObjects) doomComponents(*object);
    // Must come before the deletions below, or the phase lists would point to freed components.
    for (auto& members : phases) std::erase_if(members, [](const Component* member) { return member->doomed; });

    // Single components go before objects: freeing an object first could take its doomed component
    // along, and the owner could no longer be reached through it.
    for (Component* component : std::exchange(doomedComponents, {})) {
        std::erase_if(component->owner->parts, [&](const auto& part) { return part.get() == component; });
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
        // If a parent and its child were both doomed, freeing the parent has freed the child
        // already.
        if (!object) continue;
        std::erase(object->siblings(), object.get());
        free(*object);
    }
}

void Scene::doomComponents(Object& object) {
    // Only marks them. They are freed with their object and need no entry in doomedComponents.
    for (const auto& part : object.parts) part->doomed = true;
    for (Object* child : object.below) doomComponents(*child);
}

void Scene::free(Object& object) {
    // Children are not taken out of `below`, since the list goes away with its object; only the
    // top of a freed tree is removed from its siblings.
    for (Object* child : object.below) free(*child);
    unlist(object);
    --objects;
    delete &object;
}

}  // namespace engine
