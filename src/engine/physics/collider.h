#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

struct Proxy;
struct Shape;

/// A volume that touches others. It moves, turns and stretches with its object, and belongs to the nearest
/// Rigidbody on or above that. Its measures are read when it is switched on.
class Collider : public Component {
public:
    struct Line {
        Vec3 from, to;
    };

    /// A trigger reports contacts but stops nothing.
    bool isTrigger = false;
    Vec3 center{0};

    /// Its edges in the world, for debug drawing.
    std::vector<Line> outline() const;

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onReparented() override;

private:
    friend class PhysicsWorld;

    /// Both about `center`, in the object's space.
    virtual Shape shape() const = 0;
    virtual std::vector<Line> edges() const = 0;

    Proxy* proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    void describe(Fields& fields) override;

private:
    Shape shape() const override;
    std::vector<Line> edges() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void describe(Fields& fields) override;

private:
    Shape shape() const override;
    std::vector<Line> edges() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Vec3 direction = axis::up;

    void describe(Fields& fields) override;

private:
    Shape shape() const override;
    std::vector<Line> edges() const override;
    Vec3 capCenter() const;
};

/// An outline in x and y, which may be concave, drawn out along z: the shape of terrain.
class PrismCollider : public Collider {
public:
    std::vector<Vec2> points;
    float depth = 20;

    void describe(Fields& fields) override;

private:
    Shape shape() const override;
    std::vector<Line> edges() const override;
};

}  // namespace engine
