/*
 * Keeps the object tree consistent while names, parents and active flags change. A change of flag
 * or parent first updates the tree, then passes through the components below it, whose refresh()
 * decides which callbacks run. Path lookups walk the same links.
 */
#include "engine/scene/object.h"

#include "engine/base/missing.h"
#include "engine/scene/scene.h"

namespace engine {

void Object::setName(std::string name) {
    if (name == label) return;
    // Unlisted under the old name and listed again under the new one, so the label must change
    // between the two calls.
    Scene::current().unlist(*this);
    label = std::move(name);
    Scene::current().list(*this);
}

void Object::setActive(bool value) {
    activeSelf = value;
    refreshActive();
}

// Flags first and callbacks after, so that every callback sees the whole tree as it now is.
void Object::refreshActive() {
    // Nothing happens when the effective state stays the same, such as on switching off an object
    // whose parent is already inactive.
    if (active == (activeSelf && (!above || above->active))) return;
    markActive();
    refreshComponents();
}

void Object::markActive() {
    // Parents are settled before children, because each child reads the flag of the one above.
    active = activeSelf && (!above || above->active);
    for (Object* next : below) next->markActive();
}

// By index: a callback may add components and children.
void Object::refreshComponents() {
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->refresh();
    for (size_t i = 0; i < below.size(); ++i) below[i]->refreshComponents();
}

bool Object::isDoomed() const {
    return doomed || (above && above->isDoomed());
}

bool Object::isWithin(const Object& other) const {
    return this == &other || (above && above->isWithin(other));
}

std::vector<Object*>& Object::siblings() {
    return above ? above->below : Scene::current().topLevel;
}

void Object::setParent(Object* parent) {
    // Refusing itself and its own descendants as parent keeps the tree free of loops.
    if (parent == above || (parent && parent->isWithin(*this))) return;
    // Taken before any link changes, since the world pose depends on the parents.
    const Pose kept{position(), rotation(), above ? worldScale() : local.scale};

    // siblings() follows the current parent, so it names the old list here and the new one after
    // the assignment.
    std::erase(siblings(), this);
    above = parent;
    siblings().push_back(this);

    // With a local scale of 1, worldScale() below measures what the new parents contribute. A kept
    // scale of 6 under a parent scaled by 2 becomes a local 3.
    local.scale = Vec3(1);
    setRotation(kept.rotation);
    setPosition(kept.position);
    const bool parentIsUnscaled = !above || above->worldScale() == Vec3(1);
    setLocalScale(parentIsUnscaled ? kept.scale : divideOrZero(kept.scale, worldScale()));

    refreshActive();
    announceReparented();
}

void Object::announceReparented() {
    for (const auto& part : parts) {
        // Components that aren't running are not told, but the walk still goes on to the children.
        if (part->running) part->onReparented();
    }
    for (Object* next : below) next->announceReparented();
}

// A child that has been replaced in this step must not hide its successor.
Object* Object::findChild(std::string_view name) {
    if (name == "..") return above;
    if (name == ".") return this;
    Object* leaving = nullptr;
    for (Object* next : below) {
        if (next->label != name) continue;
        if (!next->doomed) return next;
        leaving = next;
    }
    return leaving;
}

Object* Object::find(std::string_view path) {
    const size_t slash = path.find('/');
    Object* first = findChild(path.substr(0, slash));
    // "body/neck" finds "body" here and leaves "neck" to that child; a missing step ends the
    // search with none.
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

Object& Object::child(std::string_view path) {
    if (Object* found = find(path)) return *found;
    Object& standIn = Scene::current().standIn();
    if (this == &standIn) return standIn;
    reportMissing("child", label + "/" + std::string(path));
    standIn.setLocalPose({position(), rotation()});
    return standIn;
}

Component& Object::attach(const ComponentType& type, std::unique_ptr<Component> component) {
    // Only links the component; add() calls refresh() afterwards, once owner and type are set.
    component->owner = this;
    component->type = &type;
    return *parts.emplace_back(std::move(component));
}

}  // namespace engine
