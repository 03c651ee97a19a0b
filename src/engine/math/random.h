#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A small generator that gives the same numbers for a seed on every machine.
class Random {
public:
    explicit constexpr Random(uint64_t seed) : state(seed) {}

    constexpr uint64_t next() {
        uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// From 0 to range - 1.
    constexpr int below(int range) { return range > 0 ? static_cast<int>(next() % static_cast<uint64_t>(range)) : 0; }

    constexpr float between(float least, float most) {
        return least + (most - least) * (static_cast<float>(next() >> 40) / (1 << 24));
    }

    /// A point no further from the origin than `reach` along each axis.
    Vec3 within(Vec3 reach) { return reach * Vec3{between(-1, 1), between(-1, 1), between(-1, 1)}; }

private:
    uint64_t state;
};

}  // namespace engine
