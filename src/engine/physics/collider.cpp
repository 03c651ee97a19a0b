/*
 * Turns the measures of each kind of collider into a Shape for the physics world and into lines
 * for debug drawing. Both are made about `center`, which outline() adds before it carries the
 * lines into the world. The callbacks tell PhysicsWorld what happens to the component.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

using Lines = std::vector<Collider::Line>;

// Each side gives three parallel lines, at both ends and the middle of the depth, and each point
// one along the depth, so four points make 16 lines.
Lines prismEdges(const std::vector<Vec2>& points, float depth) {
    Lines lines;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        for (const float z : {-depth / 2, 0.0f, depth / 2}) lines.push_back({{a, z}, {b, z}});
        lines.push_back({{a, -depth / 2}, {a, depth / 2}});
    }
    return lines;
}

/// Three rings, each pulled apart toward the two caps.
Lines capsuleEdges(Vec3 capCenter, float radius) {
    constexpr int sides = 24;
    Lines lines;
    for (int plane = 0; plane < 3; ++plane) {
        const auto corner = [&](int index) {
            // In a ring that runs along the axis, the half step keeps corners off the plane
            // between the caps, where the sign below would be undecided: they lie at 7.5, 22.5 and
            // so on to 82.5 degrees, never at 90.
            const float angle = 2 * pi * (static_cast<float>(index) + 0.5f) / sides;
            Vec3 point(0);
            point[plane] = std::cos(angle) * radius;
            point[(plane + 1) % 3] = std::sin(angle) * radius;
            return point + (dot(point, capCenter) < 0 ? -capCenter : capCenter);
        };
        for (int i = 0; i < sides; ++i) lines.push_back({corner(i), corner(i + 1)});
    }
    return lines;
}

}  // namespace

Lines Collider::outline() const {
    Lines lines = edges();
    for (Line& line : lines) line = {object().toWorld(line.from + center), object().toWorld(line.to + center)};
    return lines;
}

void Collider::describe(Fields& fields) {
    fields("trigger", isTrigger);
    fields("center", center);
}

void Collider::onEnable() {
    PhysicsWorld::current().add(*this);
}

void Collider::onDisable() {
    PhysicsWorld::current().remove(*this);
}

void Collider::onMoved() {
    // Needs `proxy` to be set, so this may come only while the collider is switched on.
    PhysicsWorld::current().markStale(*proxy);
}

void Collider::onReparented() {
    // Another parent can mean another Rigidbody.
    proxy->needsBody = true;
    onMoved();
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("size", size);
}

Shape BoxCollider::shape() const {
    return Shape::box(size);
}

Lines BoxCollider::edges() const {
    const Vec3 half = size * 0.5f;
    return prismEdges({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z);
}

void SphereCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("radius", radius);
}

Shape SphereCollider::shape() const {
    return Shape::ball(radius);
}

Lines SphereCollider::edges() const {
    return capsuleEdges(Vec3(0), radius);
}

void CapsuleCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields.choice("axis", direction, {{"x", axis::right}, {"y", axis::up}, {"z", axis::forward}});
}

Vec3 CapsuleCollider::capCenter() const {
    // With height 2 and radius 0.5 the caps sit 0.5 from the center. A height below twice the
    // radius gives 0, and the capsule is a ball.
    return direction * std::max(height / 2 - radius, 0.0f);
}

Shape CapsuleCollider::shape() const {
    return Shape::capsule(capCenter(), radius);
}

Lines CapsuleCollider::edges() const {
    return capsuleEdges(capCenter(), radius);
}

void PrismCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("points", points);
    fields("depth", depth);
    if (const Node* floor = fields.take("floor"); floor && !points.empty()) {
        const auto level = floor->as<float>();
        // Closes a line of ground downward: (0, 2), (10, 3) with a floor of -5 gains (10, -5) and
        // (0, -5).
        points.insert(points.end(), {{points.back().x, level}, {points.front().x, level}});
    }
    // Counted after the floor is added, so two points and a floor are enough.
    if (points.size() < 3) fields.node().fail("expected points: a list of at least three [x, y]");
}

Shape PrismCollider::shape() const {
    return Shape::prism(points, depth);
}

Lines PrismCollider::edges() const {
    return prismEdges(points, depth);
}

}  // namespace engine
