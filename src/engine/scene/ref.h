#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

/// Something that a Ref can point to: an object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) : Entity() {}
    Entity& operator=(const Entity&) = delete;

    /// Rises in order of creation and is never used twice.
    uint64_t id() const { return *cell; }

protected:
    ~Entity();

private:
    template <class>
    friend class Ref;

    /// Holds the id while the entity lives. Cells are never freed, so a Ref can always look.
    uint64_t* cell;
};

/// A handle that works like a T* and reads as null once its target is gone. Keep these, never plain pointers,
/// from one step to the next.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* entity) : target(entity) {
        if (!entity) return;
        cell = static_cast<const Entity*>(entity)->cell;
        id = *cell;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return cell && *cell == id ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target = nullptr;
    const uint64_t* cell = nullptr;
    uint64_t id = 0;
};

}  // namespace engine
