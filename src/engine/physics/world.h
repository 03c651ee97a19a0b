#pragma once

#include "engine/base/current.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/narrow_phase.h"

namespace engine {

/// Every collider and body that is switched on. Only the physics folder sees it.
class PhysicsWorld : public Current<PhysicsWorld> {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void markStale(Proxy& proxy);

    /// The colliders on those layers whose bounds reach into the box as things stand now, oldest first.
    std::vector<Proxy*> near(const Bounds& bounds, uint32_t layers);

    /// The first solid on those layers that the volume would run into, other than `own` and what it is already in.
    std::optional<Impact> sweepAmongSolids(const Volume& volume, Vec3 motion, uint32_t layers, const Object& own);
    /// The same for the solid colliders of a body, or for its triggers if asked.
    std::optional<Impact> sweepBody(const Rigidbody& body, Vec3 motion, bool withTriggers);
    /// The shortest move out of the solid on those layers that the volume is deepest in, other than `own`.
    Vec3 wayOutOfSolids(const Volume& volume, uint32_t layers, const Object& own);

    void step();

private:
    /// One collider of a contact, as it was when the contact was found.
    struct Side {
        Ref<Collider> collider;
        uint64_t serial;

        Proxy* proxy() const;
    };
    struct Contact {
        float time;
        Side first, second;
    };

    void refresh();
    void refresh(Proxy& proxy);
    void rebindBeneath(const Object& object);
    std::vector<Proxy*> proxiesOf(const Rigidbody& body);
    std::vector<Proxy*> solidsNear(const Bounds& bounds, uint32_t layers, const Object& own);

    void findContacts();
    void examine(Proxy& first, Proxy& second);
    void pushOut(Rigidbody& body);
    void report(const Side& to, const Side& about);

    BroadPhase broadPhase;
    std::vector<Rigidbody*> bodies;
    std::vector<Proxy*> stale;
    std::vector<Contact> begun;
    /// Loose bodies that touch something solid in this step.
    std::vector<Rigidbody*> pressed;
    uint64_t serials = 0;
    int64_t steps = 0;
};

}  // namespace engine
