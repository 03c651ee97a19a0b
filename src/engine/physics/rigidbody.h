#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes the colliders on and beneath its object one body. Two colliders meet only if one of them has a body.
class Rigidbody : public Component {
public:
    /// Units a second, and radians a second about the world's axes.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    /// Only scripts move a kinematic body. A loose one also flies by its velocity and is pushed out of solids.
    bool isKinematic = false;
    bool useGravity = false;
    bool freezeRotation = false;
    /// How hard it is to set spinning, whatever its size.
    float mass = 1;
    /// The shares of its velocity and of its spin that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    /// Left alone with less energy of motion than this for each unit of mass, it soon comes to rest.
    float sleepThreshold = 0.005f;

    /// Acts for one step, about the world's axes.
    void addTorque(Vec3 amount) { torque += amount; }
    /// Puts it there in the coming physics step; until then its object stays where it is.
    void movePosition(Vec3 position) { destination = position; }
    /// Whether it would run into a solid collider on that way. Those that it is already in do not count.
    bool sweepTest(Vec3 direction, float distance) const;

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    /// Moves it on by one step.
    void advance();
    bool fallsAsleep();
    void fly();
    void tumble();
    void bounceOff(Vec3 normal);

    Vec3 torque{0};
    std::optional<Vec3> destination;
    Vec3 lastVelocity{0};
    int calmSteps = 0;
};

}  // namespace engine
