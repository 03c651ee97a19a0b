/*
 * Tests volumes against each other hull by hull. anyPair() picks the pairs whose bounds meet and
 * wraps them as Pieces, gapBetween() asks Bullet how far apart two of them are, and touches(),
 * sweep() and wayOut() build on that gap. The distance is taken between the cores; the rounding
 * comes off afterwards as a margin, or is built into the support points where scaling makes it
 * uneven.
 */
#include "engine/physics/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/ext/matrix_float3x3.hpp>

#include "engine/physics/bullet_vectors.h"

namespace engine {
namespace {

constexpr float impactTolerance = 1e-3f;
constexpr int mostAdvances = 16;

/// A hull under its object's matrix. Bullet's own shapes can be neither mirrored nor sheared.
class Piece : public btConvexInternalShape {
public:
    Piece(const Hull& hull, const Volume& volume) : hull(hull), basis(volume.matrix), origin(volume.matrix[3]) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
        if (hull.radius == 0) return;
        const float scale = length(basis[0]);
        // Columns of unequal length turn a ball into an ellipsoid, which one margin cannot
        // describe. The margin then stays 0 and the support point carries the radius.
        isStretched = std::abs(length(basis[1]) - scale) + std::abs(length(basis[2]) - scale) > scale * 1e-3f;
        if (!isStretched) m_collisionMargin = hull.radius * scale;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        // Vector times matrix applies the transpose, which takes the direction into the hull's
        // space for comparing points, with no inverse needed.
        const Vec3 along = fromBullet(direction) * basis;
        Vec3 farthest = hull.points.front();
        for (const Vec3& point : hull.points) {
            if (dot(point, along) > dot(farthest, along)) farthest = point;
        }
        if (isStretched) farthest += normalized(along) * hull.radius;
        return toBullet(basis * farthest);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Piece"; }

    /// Seen from the other piece, which keeps the numbers small far down a map.
    btTransform placeFrom(const Piece& other, Vec3 shift = Vec3(0)) const {
        return btTransform(btMatrix3x3::getIdentity(), toBullet(origin - other.origin + shift));
    }

private:
    // Borrowed, so a piece must not outlive the shape it was made from.
    const Hull& hull;
    glm::mat3 basis;
    Vec3 origin;
    bool isStretched = false;
};

struct Gap {
    /// Negative where the rounded parts overlap.
    float width;
    Vec3 normal;
};

/// None when even their cores overlap.
std::optional<Gap> gapBetween(const Piece& a, const Piece& b, Vec3 shiftOfA = Vec3(0)) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, b.placeFrom(a, -shiftOfA), {0, 1, 0}, result)) {
        return std::nullopt;
    }
    // Cores 3 apart with margins of 0.5 each leave a width of 2.
    return Gap{result.distance - a.getMargin() - b.getMargin(), fromBullet(result.normal)};
}

Vec3 wayOut(const Piece& a, const Piece& b) {
    if (const auto gap = gapBetween(a, b)) return gap->normal * std::max(-gap->width, 0.0f);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&a, btTransform::getIdentity(), &b, b.placeFrom(a), {0, 1, 0}, result)) return {};
    // The cores overlap, so there is no gap to read. Bullet gives the depth as a negative
    // distance, hence the sign.
    return fromBullet(result.normal) * -result.distance;
}

// Each advance closes the gap along its normal, which between convex pieces can never overshoot.
std::optional<Impact> sweep(const Piece& mover, Vec3 motion, const Piece& obstacle) {
    Impact impact{0, Vec3(0)};
    for (int i = 0; i < mostAdvances; ++i) {
        const auto gap = gapBetween(mover, obstacle, motion * impact.fraction);
        if (!gap || gap->width < impactTolerance) break;
        const float approach = -dot(motion, gap->normal);
        // This also catches motion along or away from the surface: `approach` is then 0 or less
        // while the width is positive, so the division below never meets a zero.
        if (gap->width > approach * (1 - impact.fraction)) return std::nullopt;
        // A motion of 4 straight at a surface 1 away adds 0.25.
        impact = {impact.fraction + gap->width / approach, gap->normal};
    }
    // Reached on contact or after the last advance. On contact in the first round the fraction is
    // 0 and the normal still zero.
    return impact;
}

/// Visits the pairs of pieces that can meet while `a` moves, until the visitor returns true.
template <class Visitor>
bool anyPair(const Volume& a, Vec3 motion, const Volume& b, Visitor visit) {
    for (const Hull& first : a.shape->hulls) {
        const Bounds reach = a.boundsOf(first).swept(motion);
        if (!reach.overlaps(b.bounds)) continue;
        for (const Hull& second : b.shape->hulls) {
            if (reach.overlaps(b.boundsOf(second)) && visit(Piece(first, a), Piece(second, b))) return true;
        }
    }
    return false;
}

}  // namespace

bool touches(const Volume& a, const Volume& b) {
    return anyPair(a, Vec3(0), b, [](const Piece& first, const Piece& second) {
        const auto gap = gapBetween(first, second);
        // No gap means that the cores overlap; being nearer than contactSkin counts as touching
        // too.
        return !gap || gap->width < contactSkin;
    });
}

std::optional<Impact> sweep(const Volume& mover, Vec3 motion, const Volume& obstacle) {
    std::optional<Impact> earliest;
    anyPair(mover, motion, obstacle, [&](const Piece& first, const Piece& second) {
        keepEarlier(earliest, sweep(first, motion, second));
        // Returning false keeps anyPair() going, since a later pair may be hit earlier.
        return false;
    });
    return earliest;
}

Vec3 wayOut(const Volume& a, const Volume& b) {
    Vec3 longest(0);
    anyPair(a, Vec3(0), b, [&](const Piece& first, const Piece& second) {
        keepLonger(longest, wayOut(first, second));
        return false;
    });
    return longest;
}

}  // namespace engine
