#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

class Component;
class Node;
class Object;

/// An operation named in content, with its argument if it takes one: "btnStage 3", "playSound laugh".
struct Call {
    std::string name;
    std::string argument;
    /// For drag events: how far the pointer has moved since the last one, in pixels, y up.
    Vec2 delta{0};

    explicit operator bool() const { return !name.empty(); }
};

void read(const Node& node, Call& call);

/// What Component::expose() names its operations to:
///
///     handlers("btnStage", [this](int mapID) { btnStage(mapID); });
///     handlers("btnQuit", &UICanvases::btnQuit, this);
///
/// An operation takes nothing, an int, a const std::string& or the Vec2 of a drag.
class Handlers {
public:
    /// Runs the call on the first component of the object that has it; false when none does.
    static bool invoke(Object& object, const Call& call);
    /// Whether the component has the operation. It need not be on an object.
    static bool answers(Component& component, const Call& call);

    template <class Function, class... Bound>
    void operator()(std::string_view name, Function&& function, Bound... bound) {
        if (isFound || name != call.name) return;
        isFound = true;
        if (!isForReal) return;
        if constexpr (std::invocable<Function, Bound...>) {
            std::invoke(function, bound...);
        } else if constexpr (std::invocable<Function, Bound..., int>) {
            std::invoke(function, bound..., number());
        } else if constexpr (std::invocable<Function, Bound..., Vec2>) {
            std::invoke(function, bound..., call.delta);
        } else {
            std::invoke(function, bound..., call.argument);
        }
    }

private:
    Handlers(const Call& call, bool isForReal) : call(call), isForReal(isForReal) {}
    int number() const;

    const Call& call;
    bool isForReal;
    bool isFound = false;
};

}  // namespace engine
