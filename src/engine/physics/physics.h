#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider;
class Library;
class PhysicsWorld;

inline constexpr uint32_t allLayers = ~0u;

struct RayHit {
    float distance;
    Collider* collider;
};

/// The first collider on the way, trigger or solid, among the layers of the mask; one that the ray starts in does
/// not count. Like every query it sees objects where they stand now.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = allLayers);

/// The colliders that reach into an upright box, oldest first.
std::vector<Collider*> overlapBox(Vec3 center, Vec3 halfSize, uint32_t layerMask = allLayers);

/// The engine's physics system.
class Physics {
public:
    Physics();
    ~Physics();

    /// Moves the loose bodies and reports the contacts that have begun.
    void step();

private:
    std::unique_ptr<PhysicsWorld> world;
};

void addPhysicsComponents(Library& library);

}  // namespace engine
