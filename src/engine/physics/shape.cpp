/*
 * Builds shapes as lists of convex hulls and stands them in the world as volumes. A hull works out
 * its bounds once, when it is made, and a volume derives its own from those and its matrix without
 * going through the points again. A volume holds only a pointer to its shape, so the shape must
 * outlive it and stay where it is in memory.
 */
#include "engine/physics/shape.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

Hull extruded(std::initializer_list<Vec2> corners, float depth) {
    std::vector<Vec3> points;
    points.reserve(2 * corners.size());
    for (const Vec2& corner : corners) {
        points.emplace_back(corner, -depth / 2);
        points.emplace_back(corner, depth / 2);
    }
    return {std::move(points), 0};
}

/// The heights at `left` and at `right` of every edge that spans the two, from the bottom up.
std::vector<std::pair<float, float>> edgesAcross(std::span<const Vec2> outline, float left, float right) {
    std::vector<std::pair<float, float>> edges;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Upright edges are dropped here too, since `left` is less than `right`, so the division
        // below is never by zero.
        if (std::min(a.x, b.x) > left || std::max(a.x, b.x) < right) continue;
        const auto heightAt = [&](float x) { return lerp(a.y, b.y, (x - a.x) / (b.x - a.x)); };
        edges.emplace_back(heightAt(left), heightAt(right));
    }
    // By the height halfway across, since two edges may meet at one end of the slice.
    std::ranges::sort(edges, {}, [](const auto& edge) { return edge.first + edge.second; });
    return edges;
}

}  // namespace

Hull::Hull(std::vector<Vec3> corners, float radius) : points(std::move(corners)), radius(radius) {
    for (const Vec3& point : points) bounds.add(Bounds::around(point, Vec3(radius)));
}

Shape Shape::box(Vec3 size) {
    const Vec3 half = size * 0.5f;
    return {{extruded({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z)}};
}

Shape Shape::ball(float radius) {
    return {{Hull({Vec3(0)}, radius)}};
}

// The radius comes on top of the cap's centre: (0, 1, 0) with a radius of 0.5 stands 3 units tall.
Shape Shape::capsule(Vec3 capCenter, float radius) {
    return {{Hull({-capCenter, capCenter}, radius)}};
}

// Upright slices, cut at every corner: they suit ground and ceilings, and need no particular winding.
Shape Shape::prism(std::span<const Vec2> outline, float depth) {
    std::vector<float> cuts;
    for (const Vec2& corner : outline) cuts.push_back(corner.x);
    std::ranges::sort(cuts);

    Shape shape;
    for (size_t i = 1; i < cuts.size(); ++i) {
        const float left = cuts[i - 1], right = cuts[i];
        if (left == right) continue;
        const auto edges = edgesAcross(outline, left, right);
        // From the bottom up the edges pair off as floor and roof. Four at heights 0, 1, 3 and 4
        // give the pieces 0 to 1 and 3 to 4, and leave the gap between them open.
        for (size_t j = 1; j < edges.size(); j += 2) {
            const auto &floor = edges[j - 1], &roof = edges[j];
            shape.hulls.push_back(extruded(
                {{left, floor.first}, {right, floor.second}, {right, roof.second}, {left, roof.first}}, depth));
        }
    }
    return shape;
}

Volume::Volume(const Shape& shape, const Mat4& matrix) : shape(&shape), matrix(matrix) {
    bounds = {};
    for (const Hull& hull : shape.hulls) bounds.add(boundsOf(hull));
}

Volume::Volume(const Shape& shape, Vec3 position) : Volume(shape, Pose{position}.matrix()) {}

Bounds Volume::boundsOf(const Hull& hull) const {
    const Vec3 half = hull.bounds.halfSize();
    // Half the size of the upright box around the turned one: (2, 1, 0) turned a quarter about z
    // gives (1, 2, 0). The skin is added afterwards, so the matrix does not scale it.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return Bounds::around(transformPoint(matrix, hull.bounds.centre()), reach + contactSkin);
}

}  // namespace engine
