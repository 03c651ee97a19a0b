/*
 * Carries a body through one step: a waiting destination is taken first, then a body that is
 * neither kinematic nor asleep flies and tumbles. fallsAsleep() has to see the torque before
 * advance() clears it, and compares `velocity` with the value saved at the end of the step before.
 * A change made in between, as by bounceOff(), therefore keeps the body awake.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/fields.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float gravity = 9.81f;
constexpr int stepsToSleep = 24;
/// A shorter step than this cannot carry a body through a wall.
constexpr float safeStep = 0.25f;
constexpr float bounciness = 0.35f;
constexpr float slowestBounce = 2;
constexpr float friction = 0.4f;
constexpr float spinKeptOnContact = 0.9f;

float keptAfterDrag(float drag) {
    // Stops at 0, since strong drag would otherwise turn the motion round.
    return std::max(1 - drag * stepSeconds, 0.0f);
}

}  // namespace

void Rigidbody::describe(Fields& fields) {
    fields("kinematic", isKinematic);
    fields("gravity", useGravity);
    fields("freezeRotation", freezeRotation);
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("maxAngularVelocity", maxAngularVelocity);
    if (mass <= 0) fields.node().fail("expected a mass above 0");
}

void Rigidbody::onEnable() {
    PhysicsWorld::current().add(*this);
}

void Rigidbody::onDisable() {
    PhysicsWorld::current().remove(*this);
    velocity = angularVelocity = torque = Vec3(0);
    destination.reset();
}

bool Rigidbody::sweepTest(Vec3 direction, float distance) const {
    return PhysicsWorld::current().sweepBody(*this, normalized(direction) * distance, true).has_value();
}

void Rigidbody::advance() {
    if (destination) object().setPosition(*std::exchange(destination, std::nullopt));
    if (!isKinematic && !fallsAsleep()) {
        fly();
        tumble();
    }
    torque = Vec3(0);
    lastVelocity = velocity;
}

bool Rigidbody::fallsAsleep() {
    const float energy = (dot(velocity, velocity) + dot(angularVelocity, angularVelocity)) / 2;
    // A body with gravity never sleeps. Others need 24 calm steps in a row, as one driven or
    // lively step sets the count back to 0.
    const bool isDriven = useGravity || velocity != lastVelocity || torque != Vec3(0);
    calmSteps = isDriven || energy >= sleepThreshold ? 0 : std::min(calmSteps + 1, stepsToSleep);
    if (calmSteps < stepsToSleep) return false;
    velocity = angularVelocity = Vec3(0);
    return true;
}

void Rigidbody::fly() {
    if (useGravity) velocity.y -= gravity * stepSeconds;
    velocity *= keptAfterDrag(drag);
    Vec3 step = velocity * stepSeconds;
    if (length(step) > safeStep) {
        // It ends just inside what it hits, to be reported, pushed out and bounced like a slower body.
        const auto impact = PhysicsWorld::current().sweepBody(*this, step, false);
        if (impact) step = step * impact->fraction - impact->normal * contactSkin;
    }
    if (step != Vec3(0)) object().moveBy(step);
}

void Rigidbody::tumble() {
    // The mass serves as the resistance to turning about each axis, and must not be 0 here.
    angularVelocity = freezeRotation ? Vec3(0) : angularVelocity + torque * (stepSeconds / mass);
    const Vec3 spinAxis = normalized(angularVelocity);
    if (spinAxis == Vec3(0)) return;
    const float rate = std::min(length(angularVelocity) * keptAfterDrag(angularDrag), maxAngularVelocity);
    angularVelocity = spinAxis * rate;

    const Collider* collider = object().get<Collider>();
    const Vec3 pivot = collider ? collider->center : Vec3(0);
    const Vec3 pivotBefore = object().toWorld(pivot);
    const float halfAngle = rate * stepSeconds / 2;
    // Multiplied from the left, the spin turns about the world's axes rather than the object's
    // own.
    object().setRotation(Quat(std::cos(halfAngle), spinAxis * std::sin(halfAngle)) * object().rotation());
    // The rotation swings an off-center pivot away; moving the object back by that drift makes it
    // turn about the collider's center.
    if (pivot != Vec3(0)) object().moveBy(pivotBefore - object().toWorld(pivot));
}

void Rigidbody::bounceOff(Vec3 normal) {
    const float impact = -dot(velocity, normal);
    // The body is already leaving the surface or sliding along it.
    if (impact <= 0) return;
    const Vec3 slide = velocity + normal * impact;
    const float rebound = freezeRotation || impact < slowestBounce ? 0 : impact * bounciness;
    // With velocity (3, -4, 0) on a floor the impact is 4. Friction takes 1.6 off the slide of 3
    // and the rebound is 1.4, which gives (1.4, 1.4, 0). Friction can stop the slide but not
    // reverse it.
    velocity = normalized(slide) * std::max(length(slide) - impact * friction, 0.0f) + normal * rebound;
    angularVelocity *= spinKeptOnContact;
}

}  // namespace engine
