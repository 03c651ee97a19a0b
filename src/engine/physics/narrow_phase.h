#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace engine {

/// Where a moving volume first meets another.
struct Impact {
    /// The share of the motion done by then: 0 if they touch from the start.
    float fraction;
    /// Away from the other's surface; zero if they overlap from the start.
    Vec3 normal;
};

inline void keepEarlier(std::optional<Impact>& kept, const std::optional<Impact>& other) {
    if (other && (!kept || other->fraction < kept->fraction)) kept = other;
}

inline void keepLonger(Vec3& kept, Vec3 other) {
    if (dot(other, other) > dot(kept, kept)) kept = other;
}

bool touches(const Volume& a, const Volume& b);

std::optional<Impact> sweep(const Volume& mover, Vec3 motion, const Volume& obstacle);

/// The shortest move that takes `a` out of the piece of `b` that it is deepest in; zero if it is in none.
Vec3 wayOut(const Volume& a, const Volume& b);

}  // namespace engine
