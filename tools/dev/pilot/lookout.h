#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Collider;
}

namespace dev {

/// Something on the screen, as an octagon in the play plane.
struct Sighting {
    uint64_t id;
    engine::Vec2 centre{0};
    /// Units a tick.
    engine::Vec2 velocity{0};
    /// How far it reaches from its centre along x, y and the two diagonals.
    std::array<float, 4> reach{};
    /// The tick at which it came into view.
    int firstSeen = 0;
    /// How much the pilot wants to shoot or collect it.
    float worth = 0;
    /// Seeds the pilot's fancies about it. Taken from the actor's id and the collider's name, never from a
    /// number that shifts when a template elsewhere gains a component, so that a flight stays the same.
    uint32_t whim = 0;

    /// From a point to its edge, some ticks from now; below zero inside it.
    float gapTo(engine::Vec2 point, float ticks) const;
};

/// What a player would see on the screen, who takes a moment to notice a danger and watches only a few at once.
class Lookout {
public:
    void scan();

    std::vector<Sighting> hazards;
    std::vector<Sighting> targets;
    std::vector<Sighting> prizes;

private:
    Sighting measure(const engine::Collider& collider, int ticksSince) const;

    struct Memory {
        engine::Vec2 centre;
        int firstSeen;
    };

    std::unordered_map<uint64_t, Memory> lastSeen;
    int lastScan = 0;
};

}  // namespace dev
