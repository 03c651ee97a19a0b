#pragma once

#include <utility>

namespace engine {

/// Makes the newest living T reachable as T::current(), for the systems of which a game has one.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() { return static_cast<T&>(*instance); }
    static bool exists() { return instance != nullptr; }

protected:
    Current() : previous(std::exchange(instance, this)) {}
    ~Current() { instance = previous; }

private:
    static inline Current* instance = nullptr;
    Current* previous;
};

}  // namespace engine
