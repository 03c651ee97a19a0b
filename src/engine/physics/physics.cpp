/*
 * Both queries let near() pick candidates by bounds and layer, then test the true shape of each.
 * Physics owns the world and passes the step on to it, while addPhysicsComponents() registers the
 * component types with the library.
 */
#include "engine/physics/physics.h"

#include "engine/content/library.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine {

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    static const Shape point = Shape::ball(0);
    const Volume tip(point, origin);
    const Vec3 way = normalized(direction) * maxDistance;
    std::optional<RayHit> nearest;
    for (Proxy* proxy : PhysicsWorld::current().near(tip.bounds.swept(way), layerMask)) {
        const auto impact = sweep(tip, way, proxy->volume);
        // Fraction 0 means that the ray starts inside this collider or within the sweep's
        // tolerance of it.
        if (!impact || impact->fraction == 0) continue;
        // `way` is maxDistance long, so a fraction of 0.25 on a ray of 40 gives 10.
        const float distance = impact->fraction * maxDistance;
        // At equal distances the older collider stays, as near() returns the oldest first.
        if (!nearest || distance < nearest->distance) nearest = RayHit{distance, &proxy->collider};
    }
    return nearest;
}

std::vector<Collider*> overlapBox(Vec3 center, Vec3 halfSize, uint32_t layerMask) {
    // Held in a variable because the volume points to its shape. The box is made from its full
    // size, hence the doubling.
    const Shape shape = Shape::box(halfSize * 2.0f);
    const Volume box(shape, center);
    std::vector<Collider*> found;
    for (Proxy* proxy : PhysicsWorld::current().near(box.bounds, layerMask)) {
        if (touches(box, proxy->volume)) found.push_back(&proxy->collider);
    }
    return found;
}

Physics::Physics() : world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

void Physics::step() {
    world->step();
}

void addPhysicsComponents(Library& library) {
    library.addComponent<BoxCollider>("BoxCollider");
    library.addComponent<SphereCollider>("SphereCollider");
    library.addComponent<CapsuleCollider>("CapsuleCollider");
    library.addComponent<PrismCollider>("PrismCollider");
    library.addComponent<Rigidbody>("Rigidbody");
    library.addComponent<CharacterController>("CharacterController");
}

}  // namespace engine
