#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

struct btDbvtNode;

namespace engine {

class Rigidbody;

/// A collider in the physics world, from being switched on until it is switched off.
struct Proxy {
    struct Touch {
        Proxy* other;
        int64_t lastSeen;
    };

    Collider& collider;
    uint64_t id;
    /// Never used twice, so it tells one life of a collider from the next.
    uint64_t serial;
    uint32_t layerBit;
    uint32_t layersMet;
    Shape shape;
    Volume volume;
    Rigidbody* body = nullptr;
    std::vector<Touch> touching;

    /// Where its object stood in the last step, and how far it has flown since if that is far enough to tunnel.
    Vec3 lastPosition{0};
    Vec3 flight{0};

    /// Its place in the broad phase: a leaf while it stands still, a slot while it moves.
    btDbvtNode* leaf = nullptr;
    int slot = -1;

    bool isNew = true;
    bool isStale = false;
    bool needsBody = true;
    bool hasMoved = false;
    /// Scaled to nothing, or nowhere.
    bool isVoid = false;

    bool isSolid() const { return !collider.isTrigger; }
};

}  // namespace engine
