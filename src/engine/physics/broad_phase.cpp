/*
 * Keeps a proxy either as a leaf of Bullet's tree or in a slot of `restless`, and looks for
 * neighbours in both. move() puts a proxy among the restless, and takeMoved() settles those that
 * have not moved since its last call into the tree. findPairs() works on the ones left over, so it
 * belongs after takeMoved().
 */
#include "engine/physics/broad_phase.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

#include "engine/physics/bullet_vectors.h"

namespace engine {
namespace {

btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

template <class Visitor>
void visitLeaves(const btDbvtNode* node, const btDbvtVolume& volume, const Visitor& visit) {
    for (; node && Intersect(node->volume, volume); node = node->childs[1]) {
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        visitLeaves(node->childs[0], volume, visit);
    }
}

}  // namespace

BroadPhase::BroadPhase() : still(std::make_unique<btDbvt>()) {}

BroadPhase::~BroadPhase() = default;

void BroadPhase::move(Proxy& proxy) {
    proxy.hasMoved = true;
    if (proxy.slot >= 0) return;
    remove(proxy);
    proxy.slot = static_cast<int>(restless.size());
    restless.push_back(&proxy);
}

void BroadPhase::remove(Proxy& proxy) {
    if (proxy.leaf) still->remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.slot < 0) return;
    // The last proxy fills the hole and learns its new slot, so a removal shifts one entry at most
    // but changes the order.
    restless[proxy.slot] = restless.back();
    restless.back()->slot = proxy.slot;
    restless.pop_back();
    proxy.slot = -1;
}

void BroadPhase::settle(Proxy& proxy) {
    remove(proxy);
    proxy.flight = Vec3(0);
    proxy.leaf = still->insert(volumeOf(proxy.volume.bounds), &proxy);
    ++settledSinceBalancing;
}

std::vector<Proxy*> BroadPhase::near(const Bounds& bounds, uint32_t layers) const {
    std::vector<Proxy*> found;
    const auto consider = [&](Proxy& proxy) {
        if ((proxy.layerBit & layers) && !proxy.isVoid && proxy.volume.bounds.overlaps(bounds)) found.push_back(&proxy);
    };
    visitLeaves(still->m_root, volumeOf(bounds), consider);
    for (Proxy* proxy : restless) consider(*proxy);
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

const std::vector<Proxy*>& BroadPhase::takeMoved() {
    // Counting down matters: settle() fills slot i with the last proxy, which has already been
    // looked at.
    for (size_t i = restless.size(); i-- > 0;) {
        if (!std::exchange(restless[i]->hasMoved, false)) settle(*restless[i]);
    }
    // A map's walls arrive from left to right, which grows the tree as one long branch.
    if (settledSinceBalancing > still->m_leaves / 2 + 16) {
        // With 100 leaves this waits for the 67th settling.
        still->optimizeTopDown(4);
        settledSinceBalancing = 0;
    }
    return restless;
}

const std::vector<BroadPhase::Pair>& BroadPhase::findPairs() {
    sorted.clear();
    for (Proxy* proxy : restless) {
        if (proxy->isVoid) continue;
        sorted.push_back({proxy->volume.bounds.swept(-proxy->flight), proxy->layerBit, proxy->layersMet, proxy});
    }
    std::ranges::sort(sorted, {}, [](const Entry& entry) { return entry.bounds.min.x; });

    pairs.clear();
    for (auto entry = sorted.begin(); entry != sorted.end(); ++entry) {
        // The entries are sorted by their lower x, so the first that begins beyond this one's end
        // rules out the rest. If this one reaches from 0 to 3, an entry beginning at 2 is tested
        // and one at 4 ends the loop.
        for (auto next = entry + 1; next != sorted.end() && next->bounds.min.x <= entry->bounds.max.x; ++next) {
            // Only one side is asked about layers, so layersMet has to agree both ways.
            if ((entry->layersMet & next->layerBit) && entry->bounds.overlaps(next->bounds)) {
                pairs.emplace_back(entry->proxy, next->proxy);
            }
        }
        visitLeaves(still->m_root, volumeOf(entry->bounds), [&](Proxy& other) {
            if ((entry->layersMet & other.layerBit) && !other.isVoid) pairs.emplace_back(entry->proxy, &other);
        });
    }
    return pairs;
}

}  // namespace engine
