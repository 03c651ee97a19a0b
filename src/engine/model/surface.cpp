/*
 * Breaks the rings and faces of a shape into triangles. Each flat face takes the next number from
 * `faces`, and whatever has enough area is appended to `triangles`. turnOutward() judges the whole
 * list at once, so it belongs after the last face.
 */
#include "engine/model/surface.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Unlike normalized(), it keeps the direction of the tiniest face.
Vec3 unit(Vec3 v) {
    const float size = length(v);
    return size > 0 ? v / size : v;
}

// Adds up a fan of cross products from the first corner. What the fan covers too much at a dent is
// subtracted again, so concave outlines work too.
Vec3 normalOf(std::span<const Vec3> corners) {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return unit(sum);
}

/// Whether the corner can be cut off the outline: it points outward and holds no other point.
bool isEar(const Ring& outline, size_t corner, Vec3 normal) {
    const size_t count = outline.size();
    const Vec3 a = outline[(corner + count - 1) % count], b = outline[corner], c = outline[(corner + 1) % count];
    const auto side = [normal](Vec3 from, Vec3 to, Vec3 point) { return dot(cross(to - from, point - from), normal); };
    return side(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec3 p) {
               return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
           });
}

}  // namespace

void Surface::addTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 faceNormal, int band) {
    const Vec3 area = cross(b - a, c - a);
    if (length(area) < 1e-7f) return;
    if (isFaceted) ++faces;
    triangles.push_back({{a, b, c}, isFaceted ? unit(area) : faceNormal, faces, band});
}

void Surface::addFace(std::span<const Vec3> corners, int band) {
    ++faces;
    const Vec3 normal = normalOf(corners);
    for (size_t i = 2; i < corners.size(); ++i) addTriangle(corners[0], corners[i - 1], corners[i], normal, band);
}

void Surface::addCap(Ring outline, int band) {
    ++faces;
    const Vec3 normal = normalOf(outline);
    while (outline.size() >= 3) {
        const size_t count = outline.size();
        // If no corner qualifies, `ear` stops at the last one, which is cut anyway. Each pass
        // takes away one point, so the loop must end.
        size_t ear = 0;
        while (ear + 1 < count && !isEar(outline, ear, normal)) ++ear;
        addTriangle(outline[(ear + count - 1) % count], outline[ear], outline[(ear + 1) % count], normal, band);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
}

void Surface::addSkin(const std::vector<Ring>& rings) {
    for (size_t band = 0; band + 1 < rings.size(); ++band) {
        const Ring &from = rings[band], &to = rings[band + 1];
        // Each ring needs at least as many points as the one before it, since `next` indexes both.
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            addFace(std::array{from[i], from[next], to[next], to[i]}, static_cast<int>(band));
        }
    }
}

void Surface::addSolid(const std::vector<Ring>& rings) {
    addSkin(rings);
    // The first ring runs backward so that the two caps face opposite ways.
    addCap({rings.front().rbegin(), rings.front().rend()}, 0);
    // Three rings make bands 0 and 1, and the far cap joins band 1.
    addCap(rings.back(), static_cast<int>(rings.size()) - 2);
}

void Surface::turnOutward() {
    double volume = 0;
    // Adds up six times the signed volume, which is negative when the faces look inward.
    for (const Triangle& t : triangles) volume += dot(t.corners[0], cross(t.corners[1], t.corners[2]));
    if (volume >= 0) return;
    for (Triangle& triangle : triangles) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        triangle.normal = -triangle.normal;
    }
}

}  // namespace engine
