#pragma once

#include <memory>

#include "engine/physics/proxy.h"

struct btDbvt;

namespace engine {

/// Finds what is near what. Still colliders lie in a tree that nobody walks for their sake; those that move are
/// sorted along x in every step, which costs less than keeping them in a tree.
class BroadPhase {
public:
    using Pair = std::pair<Proxy*, Proxy*>;

    BroadPhase();
    ~BroadPhase();

    /// Takes in a proxy's new place.
    void move(Proxy& proxy);
    void remove(Proxy& proxy);

    /// The proxies on those layers whose bounds reach into the box, oldest first.
    std::vector<Proxy*> near(const Bounds& bounds, uint32_t layers) const;

    /// The proxies that have moved since the last call.
    const std::vector<Proxy*>& takeMoved();
    /// Those of them and their neighbours that may have met on their flights, in no particular order.
    const std::vector<Pair>& findPairs();

private:
    struct Entry {
        Bounds bounds;
        uint32_t layerBit;
        uint32_t layersMet;
        Proxy* proxy;
    };

    void settle(Proxy& proxy);

    std::unique_ptr<btDbvt> still;
    int settledSinceBalancing = 0;
    std::vector<Proxy*> restless;
    std::vector<Entry> sorted;
    std::vector<Pair> pairs;
};

}  // namespace engine
