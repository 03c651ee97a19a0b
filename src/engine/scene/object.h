#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/pose.h"
#include "engine/scene/component.h"

namespace engine {

enum class Include { active, inactive };

/// A named, placed thing in the scene, with children and components. Made by createObject() or instantiate().
class Object final : public Entity {
public:
    Object(const Object&) = delete;

    const std::string& name() const { return label; }
    void setName(std::string name);

    /// The physics layer, from 0 to 31. Set it before the object's colliders start.
    int layer = 0;

    /// Switched on, and so is everything above it.
    bool isActive() const { return active; }
    bool isActiveSelf() const { return activeSelf; }
    void setActive(bool value);

    /// It, or an object above it, will be gone at the end of this step.
    bool isDoomed() const;

    Object* parent() const { return above; }
    const std::vector<Object*>& children() const { return below; }
    /// Keeps the world pose. With none, it becomes a root.
    void setParent(Object* parent);
    /// It is `other`, or lies anywhere beneath it.
    bool isWithin(const Object& other) const;

    /// The descendant at a path such as "body/neck" or "../gun", active or not, or none.
    Object* find(std::string_view path);
    /// As find(), for a descendant that the template must have. One that is absent is reported as missing and a
    /// stand-in is given, so that the script goes on without effect. Use find() for what can be shot off.
    Object& child(std::string_view path);

    const Pose& localPose() const { return local; }
    Vec3 localPosition() const { return local.position; }
    Vec3 localEulerAngles() const { return toEuler(local.rotation); }
    Vec3 localScale() const { return local.scale; }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    const Mat4& worldMatrix() const { return world().matrix; }
    Vec3 position() const { return Vec3(world().matrix[3]); }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The scale along its own axes in the world, negative where it is mirrored.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 right() const { return rotation() * axis::right; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void moveBy(Vec3 worldStep) { setPosition(position() + worldStep); }
    /// Turns its forward axis toward a point; nothing happens when it stands there.
    void lookAt(Vec3 point, Vec3 upHint = axis::up);
    Vec3 toWorld(Vec3 localPoint) const { return transformPoint(worldMatrix(), localPoint); }
    Vec3 toLocal(Vec3 worldPoint) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    template <class T>
    T& add() {
        T& added = static_cast<T&>(attach(componentType<T>(), std::make_unique<T>()));
        static_cast<Component&>(added).refresh();
        return added;
    }

    /// Its first component that is a T, or none.
    template <class T>
    T* get() const {
        for (const auto& part : parts) {
            if (T* match = dynamic_cast<T*>(part.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& getOrAdd() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }

    /// The T of the descendant at a path, or none; see child().
    template <class T>
    T* get(std::string_view path) {
        return child(path).get<T>();
    }

    /// The T on it or on the nearest object above it.
    template <class T>
    T* getInParent() const {
        T* own = get<T>();
        return own || !above ? own : above->getInParent<T>();
    }

    /// The first T on it or beneath it, depth first. Descendants that are switched off are passed over unless included.
    template <class T>
    T* getInChildren(Include include = Include::active) const {
        if (T* own = get<T>()) return own;
        for (const Object* next : below) {
            if (!next->activeSelf && include == Include::active) continue;
            if (T* match = next->getInChildren<T>(include)) return match;
        }
        return nullptr;
    }

    /// Every T on it and beneath it, in the order of getInChildren().
    template <class T>
    std::vector<T*> getAllInChildren(Include include = Include::active) const {
        std::vector<T*> all;
        collect(all, include);
        return all;
    }

private:
    friend class Scene;

    struct World {
        Mat4 matrix;
        Quat rotation;
        Vec3 sign;
    };

    Object() = default;
    ~Object() = default;

    template <class T>
    void collect(std::vector<T*>& all, Include include) const {
        for (const auto& part : parts) {
            if (T* match = dynamic_cast<T*>(part.get())) all.push_back(match);
        }
        for (const Object* next : below) {
            if (next->activeSelf || include == Include::inactive) next->collect(all, include);
        }
    }

    const World& world() const {
        if (stale) computeWorld();
        return cached;
    }
    void computeWorld() const;
    void markMoved();
    Component& attach(const ComponentType& type, std::unique_ptr<Component> component);
    Object* findChild(std::string_view name);
    std::vector<Object*>& siblings();
    void refreshActive();
    void markActive();
    void refreshComponents();
    void announceReparented();

    std::string label;
    Object* above = nullptr;
    std::vector<Object*> below;
    std::vector<std::unique_ptr<Component>> parts;
    Pose local;
    mutable World cached;
    size_t nameSlot = 0;
    mutable bool stale = true;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
};

}  // namespace engine
