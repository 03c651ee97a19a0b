#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

using Ring = std::vector<Vec3>;

/// The bare faces of a shape, before they are painted.
class Surface {
public:
    struct Triangle {
        Vec3 corners[3];
        Vec3 normal;
        /// Triangles of one flat face share its number.
        int face;
        /// Which stretch between two rings it belongs to.
        int band;
    };

    /// Every triangle is lit on its own, as on a rock, even where two make up one face.
    bool isFaceted = false;

    /// A convex face. What has no area is left out.
    void addFace(std::span<const Vec3> corners, int band = 0);
    /// Joins each ring to the next, point by point.
    void addSkin(const std::vector<Ring>& rings);
    /// The same, with both ends closed.
    void addSolid(const std::vector<Ring>& rings);

    /// Makes a closed surface face outward, whichever way round its points were given.
    void turnOutward();

    std::vector<Triangle> triangles;

private:
    /// A flat face of any outline that does not cross itself.
    void addCap(Ring outline, int band);
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 faceNormal, int band);

    int faces = 0;
};

}  // namespace engine
