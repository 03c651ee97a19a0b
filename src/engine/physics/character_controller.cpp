/*
 * Moves a ball by backing off, sweeping and sliding in turn, and sets the object's position once
 * at the end. `motion` is what remains to be done; after `mostSlides` rounds any rest is dropped.
 */
#include "engine/physics/character_controller.h"

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

constexpr int mostSlides = 3;

}  // namespace

void CharacterController::describe(Fields& fields) {
    fields("radius", radius);
}

void CharacterController::move(Vec3 motion) {
    PhysicsWorld& world = PhysicsWorld::current();
    const uint32_t layers = Library::current().layers.mask(object().layer);
    const Shape ball = Shape::ball(radius), withSkin = Shape::ball(radius + contactSkin);
    Vec3 position = object().position();

    // A sweep passes through what it starts on, so the ball first backs off from floor and wall alike.
    const auto keepClear = [&] {
        for (int i = 0; i < mostSlides; ++i) {
            const Vec3 way = world.wayOutOfSolids(Volume(withSkin, position), layers, object());
            if (way == Vec3(0)) return;
            position += way;
        }
    };
    for (int i = 0; i < mostSlides && motion != Vec3(0); ++i) {
        keepClear();
        // No hit counts as fraction 1, which uses up the motion and ends the loop.
        const Impact impact = world.sweepAmongSolids(Volume(ball, position), motion, layers, object())
                                  .value_or(Impact{.fraction = 1, .normal = Vec3(0)});
        position += motion * impact.fraction;
        motion *= 1 - impact.fraction;
        // Takes out the part that runs into the surface. If a floor stops (4, -2, 0) halfway, (2,
        // -1, 0) remains and becomes (2, 0, 0).
        motion -= impact.normal * dot(motion, impact.normal);
    }
    object().setPosition(position);
}

}  // namespace engine
