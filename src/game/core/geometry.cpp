/*
 * Steps angles the shorter way round and measures walls and ground with rays that end at
 * rayLength.
 */
#include "game/core/geometry.h"

#include "engine/physics/physics.h"

namespace game::Common {
namespace {

constexpr float fullTurn = 2 * pi;
constexpr float rayLength = 50;

// Corrects by one turn at most, so the angle must lie no more than one turn outside the range.
float withinOneTurn(float angle) {
    if (angle < 0) angle += fullTurn;
    if (angle > fullTurn) angle -= fullTurn;
    return angle;
}

}  // namespace

float turnTo(float startAngle, float targetAngle, float speed) {
    const float start = withinOneTurn(startAngle);
    const float target = withinOneTurn(targetAngle);
    const float diff = target - start;
    if (std::abs(diff) < speed) return target;
    // From 0.1 to 6.2 the difference is 6.1, more than pi, so the step goes down; a result below
    // zero is wrapped by the next call.
    return diff > pi || (diff > -pi && diff < 0) ? start - speed : start + speed;
}

float eulerDiff(float start, float end) {
    if (start < 0) start += 360;
    if (end < 0) end += 360;
    float diff = end - start;
    if (diff > 180) diff -= 360;
    if (diff > 360) diff -= 360;
    return diff;
}

float eulerDiffABS(float start, float end) {
    return std::abs(eulerDiff(start, end));
}

float getWallDist(Vec3 pos, Vec3 dir) {
    const auto hit = raycast(pos, dir, rayLength, layerMask);
    return hit ? hit->distance : 99999;
}

float getGroundHeight(Vec3 pos) {
    // Starts 0.1 higher, so that a point lying on the ground still has the surface below it.
    const auto hit = raycast(pos + axis::up * 0.1f, axis::down, rayLength, layerMask);
    return hit ? pos.y - hit->distance : -99999;
}

}  // namespace game::Common
