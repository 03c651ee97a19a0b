/*
 * Builds round shapes by carrying a circle of points along a line. Most readers describe a profile
 * of radius and height, which `turned` spins about an axis through `turnedRings`; the torus and
 * the tube lay their own rings. As with the other forms, fields are read at once and the returned
 * function makes the rings later. Rings go to `addSolid` when their ends need closing and to
 * `addSkin` when they close by themselves.
 */
#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/ramp.h"
#include "engine/model/forms.h"

namespace engine {
namespace {

/// Pairs of radius and height.
using Profile = std::vector<Vec2>;

/// Takes a point of a shape that stands along y to the same shape along another axis.
Vec3 alongAxis(Vec3 p, int axis) {
    // (1, 2, 3) becomes (2, 3, 1) along x and (1, 3, 2) along z. The latter swaps two axes, which
    // reverses the winding of the faces.
    return axis == 0 ? Vec3(p.y, p.z, p.x) : axis == 1 ? p : Vec3(p.x, p.z, p.y);
}

std::vector<Ring> turnedRings(const Profile& profile, int sides, int axis, Vec3 scale) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const Vec2 out = circlePoint(i, sides) * point.x;
            // The scale comes after the turn, so its parts belong to the final x, y and z whatever
            // the axis.
            ring.push_back(alongAxis({out.x, point.y, out.y}, axis) * scale);
        }
    }
    return rings;
}

/// A profile that ends where it began makes a ring with a hole; any other is closed at both ends.
Form turned(Profile profile, int sides, Fields& fields, Vec3 scale = Vec3(1)) {
    // The axis is read in the capture, while the fields still exist, and not when the form runs.
    return [=, axis = readAxis(fields, 1)](Surface& surface) {
        const std::vector<Ring> rings = turnedRings(profile, sides, axis, scale);
        if (profile.front() == profile.back()) return surface.addSkin(rings);
        surface.addSolid(rings);
    };
}

/// A stretch of the unit circle, from a latitude up to the pole.
Profile arcToPole(float latitude, int steps) {
    Profile profile;
    for (int i = 0; i < steps; ++i) {
        const float angle = lerp(latitude, pi / 2, static_cast<float>(i) / static_cast<float>(steps));
        // The cosine of -pi / 2 is not quite 0 in floats, so the radius of the lower pole is set
        // by hand. A latitude below 0 therefore has to mean a start at that pole.
        profile.emplace_back(i == 0 && latitude < 0 ? 0 : std::cos(angle), std::sin(angle));
    }
    profile.emplace_back(0, 1);
    return profile;
}

// 10 sides give 6 steps of 30 degrees, hence 7 rings with a pole at each end.
Profile ballProfile(int sides) {
    return arcToPole(-pi / 2, sides / 2 + 1);
}

/// A curve through the points, with `steps` pieces from each to the next.
std::vector<Vec3> curved(const std::vector<Vec3>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // Past either end the last point is repeated, so the curve needs no extra points to steer by.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A Catmull-Rom curve: at t = 0 it is exactly `b`, so it goes through the points
            // given. Three points with 4 steps make 2 * 4 + 1 = 9, and a single step leaves the
            // path as it was.
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// Each ring is turned as little as possible from the one before, so that the tube does not twist.
std::vector<Ring> tubeRings(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    std::vector<Ring> rings;
    Vec3 up = axis::up;
    for (size_t i = 0; i < path.size(); ++i) {
        // The sum of the directions in and out faces halfway round a bend. At the first point `in`
        // comes from a zero vector, and at the last point `out` does, which leaves the other to
        // decide.
        const Vec3 in = normalized(path[i] - path[i > 0 ? i - 1 : 0]);
        const Vec3 out = normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        const Quat facing = lookRotation(in + out, up);
        up = facing * axis::up;
        // The share goes by the number of points and not by length: the third of 5 gets the radius
        // at 0.5. The path must have at least two points.
        const float radius = sampled(radii, static_cast<float>(i) / static_cast<float>(path.size() - 1));
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            ring.push_back(path[i] + facing * Vec3(circlePoint(side, sides) * radius, 0));
        }
    }
    return rings;
}

}  // namespace

std::vector<Ring> ballRings(int sides) {
    return turnedRings(ballProfile(sides), sides, 1, Vec3(1));
}

Form readSphere(const Node& measures, Fields& fields) {
    const int sides = readSides(fields, 10);
    return turned(ballProfile(sides), sides, fields, measures.as<Vec3>());
}

// The profile starts at radius 1 on the ground, so it does not end where it began and the base is
// closed.
Form readDome(const Node& measures, Fields& fields) {
    const int sides = readSides(fields, 10);
    return turned(arcToPole(0, sides / 4 + 1), sides, fields, measures.as<Vec3>());
}

Form readCylinder(const Node& measures, Fields& fields) {
    const auto numbers = readNumbers(measures, 2, 3, "[radius, length] or [radius, far radius, length]");
    // With two numbers, the last but one is also the first, so both radii are the same; with three
    // it is the far radius.
    const float from = numbers[0], to = numbers[numbers.size() - 2], half = numbers.back() / 2;
    // Limited so that the bevel cannot pass the axis or the middle. [2, 6] with a bevel of 0.5
    // gives (1.5, -3), (2, -2.5), (2, 2.5) and (1.5, 3).
    const float bevel = std::min({fields.valueOr("bevel", 0.0f), from, to, half});
    const int sides = readSides(fields, 10);
    if (bevel <= 0) return turned({{from, -half}, {to, half}}, sides, fields);
    return turned({{from - bevel, -half}, {from, bevel - half}, {to, half - bevel}, {to - bevel, half}}, sides, fields);
}

Form readCone(const Node& measures, Fields& fields) {
    const auto numbers = readNumbers(measures, 2, 2, "[radius, length]");
    return turned({{numbers[0], -numbers[1] / 2}, {0, numbers[1] / 2}}, readSides(fields, 10), fields);
}

Form readLathe(const Node& measures, Fields& fields) {
    return turned(readPoints<Vec2>(measures, 2), readSides(fields, 10), fields);
}

Form readTorus(const Node& measures, Fields& fields) {
    const auto radii = readNumbers(measures, 2, 2, "[radius, radius of the tube]");
    const int sides = readSides(fields, 14), tubeSides = readCount(fields, "tubeSides", 6, 3, 32);
    const float arc = toRadians(fields.valueOr("arc", 360.0f));
    return [=, axis = readAxis(fields, 1)](Surface& surface) {
        // One ring more than there are pieces. On a full circle the last falls on the first, so it
        // needs no ends; a shorter arc is still cut into as many pieces and gets closed.
        std::vector<Ring> rings(sides + 1);
        for (int i = 0; i <= sides; ++i) {
            const float angle = arc * static_cast<float>(i) / static_cast<float>(sides);
            for (int j = 0; j < tubeSides; ++j) {
                // Here y is the distance from the axis and x the height.
                const Vec2 point = circlePoint(j, tubeSides) * radii[1] + Vec2(0, radii[0]);
                rings[i].push_back(alongAxis({point.y * std::cos(angle), point.x, point.y * std::sin(angle)}, axis));
            }
        }
        if (arc >= 2 * pi) return surface.addSkin(rings);
        surface.addSolid(rings);
    };
}

Form readTube(const Node& measures, Fields& fields) {
    const std::vector<Vec3> points = readPoints<Vec3>(measures, 2);
    const std::vector<float> radii = oneOrMore<float>(fields.require("radius"));
    const int sides = readSides(fields, 6), steps = readCount(fields, "curve", 1, 1, 32);
    return [=](Surface& surface) { surface.addSolid(tubeRings(curved(points, steps), radii, sides)); };
}

}  // namespace engine
