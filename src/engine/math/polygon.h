#pragma once

#include <cmath>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Cuts a convex shape, given by its corners in order, down to where `inside` is not below 0, a function that grows
/// steadily across the plane. `spare` is only for room, and is left with what was there.
template <class Inside>
void keepWhere(std::vector<Vec2>& shape, std::vector<Vec2>& spare, Inside inside) {
    spare.clear();
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
        const float inA = inside(a), inB = inside(b);
        if (inA >= 0) spare.push_back(a);
        if ((inA >= 0) != (inB >= 0)) spare.push_back(a + (b - a) * (inA / (inA - inB)));
    }
    shape.swap(spare);
}

inline float areaOf(const std::vector<Vec2>& shape) {
    float twice = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace engine
