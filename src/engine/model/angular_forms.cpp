/*
 * Reads boxes, wedges, extrusions and hulls, and builds each as a stack of rings handed to
 * addSolid(). Work falls into two stages: a reader checks the measures and takes its keys from the
 * fields at once, then returns a closure that makes the faces when it is called with a surface.
 * The closures capture plain values by copy, so they need neither the node nor the fields later.
 * Within a solid, every ring has the same number of points in the same order.
 */
#include <algorithm>

#include "engine/content/fields.h"
#include "engine/model/forms.h"

namespace engine {
namespace {

/// A level rectangle with its corners cut off.
Ring cutRectangle(Vec2 half, float cut, float y) {
    const float x = half.x, z = half.y;
    // With a cut of 0 the corner points coincide in pairs, but there are still eight, so cut and
    // uncut rings match point for point.
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

std::vector<Ring> boxRings(Vec3 half, float bevel) {
    const Vec2 plan(half.x, half.z);
    if (bevel <= 0) return {cutRectangle(plan, 0, -half.y), cutRectangle(plan, 0, half.y)};
    // Bottom to top: the end faces shrink by the bevel, while the two rings between keep the full
    // plan with cut corners.
    return {cutRectangle(plan - bevel, 0, -half.y), cutRectangle(plan, bevel, bevel - half.y),
            cutRectangle(plan, bevel, half.y - bevel), cutRectangle(plan - bevel, 0, half.y)};
}

float crossOf(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The outline with every edge moved inward. A sharp tip moves no more than twice as far.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float by) {
    const size_t count = outline.size();
    float area = 0;
    // The sign of the summed area tells which way round the outline runs, and so which side of an
    // edge is inward.
    for (size_t i = 0; i < count; ++i) area += crossOf(outline[i], outline[(i + 1) % count]);
    const auto inward = [area](Vec2 edge) { return normalized(Vec3(-edge.y, edge.x, 0)) * (area < 0 ? -1.0f : 1.0f); };

    std::vector<Vec2> inner;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vec3 mitre = normalized(before + inward(outline[(i + 1) % count] - outline[i]));
        // Dividing by the cosine keeps the edges `by` apart: at a right angle it is 0.71, so a
        // corner moves 1.41 times `by`. The floor of 0.5 sets the limit of twice.
        inner.push_back(outline[i] + Vec2(mitre) * (by / std::max(dot(mitre, before), 0.5f)));
    }
    return inner;
}

/// Seen along x an outline is [z, y]; along y, [x, z]; along z, [x, y].
Ring outlineAt(const std::vector<Vec2>& outline, int axis, float along) {
    Ring ring;
    for (const Vec2& p : outline) {
        ring.push_back(axis == 0 ? Vec3(along, p.y, p.x) : axis == 1 ? Vec3(p.x, along, p.y) : Vec3(p, along));
    }
    return ring;
}

/// One cross-section of a hull, from an ellipse at squareness 0 to nearly a rectangle at 1.
Ring hullRing(const std::vector<float>& section, int sides, float squareness) {
    const float power = 1 - 0.85f * clamp(squareness, 0, 1);
    // The power falls from 1 to 0.15, pushing values towards 1: at full squareness 0.5 becomes
    // about 0.9. The sign is put back afterwards, since a negative base has no real fractional
    // power.
    const auto bulged = [power](float v) { return std::copysign(std::pow(std::abs(v), power), v); };
    Ring ring;
    Vec2 reach(0);
    for (int i = 0; i < sides; ++i) {
        const Vec2 round = circlePoint(i, sides);
        // The rounding error of a point on an axis would bulge too.
        const Vec3 point(std::abs(round.x) < 1e-4f ? 0 : bulged(round.x),
                         std::abs(round.y) < 1e-4f ? 0 : bulged(round.y), section[0]);
        reach = {std::max(reach.x, std::abs(point.x)), std::max(reach.y, std::abs(point.y))};
        ring.push_back(point);
    }
    for (Vec3& point : ring) {
        // Dividing by the reach makes the width exact for any number of sides. Four sides reach
        // only 0.71, yet a width of 2 still gives x of -1 and 1.
        point.x *= section[1] / 2 / reach.x;
        point.y = point.y * section[2] / 2 / reach.y + (section.size() > 3 ? section[3] : 0);
    }
    return ring;
}

}  // namespace

Form readBox(const Node& measures, Fields& fields) {
    const Vec3 half = measures.as<Vec3>() / 2.0f;
    if (std::min({half.x, half.y, half.z}) <= 0) measures.expected("[width, height, length], each above 0");
    // Capped at the smallest half measure, so that no ring turns inside out or passes its
    // neighbour.
    const float bevel = std::min({fields.valueOr("bevel", 0.0f), half.x, half.y, half.z});
    const Vec2 taper = fields.valueOr("taper", Vec2(1));
    const Vec2 lean = fields.valueOr("lean", Vec2(0));
    return [=](Surface& surface) {
        std::vector<Ring> rings = boxRings(half, bevel);
        for (Ring& ring : rings) {
            // 0 at the bottom and 1 at the top. Rings are level, so one point speaks for all;
            // half.y was checked above 0.
            const float height = (ring[0].y / half.y + 1) / 2;
            const Vec2 scale = lerp(Vec2(1), taper, height), shift = lean * height;
            for (Vec3& point : ring) point = {point.x * scale.x + shift.x, point.y, point.z * scale.y + shift.y};
        }
        surface.addSolid(rings);
    };
}

Form readWedge(const Node& measures, Fields&) {
    const Vec3 half = measures.as<Vec3>() / 2.0f;
    return [half](Surface& surface) {
        // In [z, y]: full height at the -z end, sloping down to nothing at +z.
        const std::vector<Vec2> side{{-half.z, -half.y}, {half.z, -half.y}, {-half.z, half.y}};
        surface.addSolid({outlineAt(side, 0, -half.x), outlineAt(side, 0, half.x)});
    };
}

Form readExtrusion(const Node& measures, Fields& fields) {
    const std::vector<Vec2> outline = readPoints<Vec2>(measures, 3);
    const float half = fields.require("depth").as<float>() / 2;
    const float bevel = fields.valueOr("bevel", 0.0f);
    const int axis = readAxis(fields, 2);
    return [=](Surface& surface) {
        if (bevel <= 0) return surface.addSolid({outlineAt(outline, axis, -half), outlineAt(outline, axis, half)});
        const std::vector<Vec2> inner = inset(outline, bevel);
        // A bevel deeper than half the depth brings both full outlines together at the middle
        // instead of letting them cross.
        const float rim = std::max(half - bevel, 0.0f);
        surface.addSolid({outlineAt(inner, axis, -half), outlineAt(outline, axis, -rim), outlineAt(outline, axis, rim),
                          outlineAt(inner, axis, half)});
    };
}

Form readHull(const Node& measures, Fields& fields) {
    std::vector<std::vector<float>> sections;
    for (const Node& section : measures.items()) {
        sections.push_back(readNumbers(section, 3, 4, "[z, width, height] or [z, width, height, y]"));
    }
    if (sections.size() < 2) measures.expected("at least two sections");
    const int sides = readSides(fields, 8);
    const float squareness = fields.valueOr("square", 0.0f);
    return [=](Surface& surface) {
        std::vector<Ring> rings;
        // Rings follow the order of the list, and sharing `sides` gives them equal point counts.
        for (const auto& section : sections) rings.push_back(hullRing(section, sides, squareness));
        surface.addSolid(rings);
    };
}

}  // namespace engine
