/*
 * Keeps an object's local pose and derives its world matrix, rotation and sign from it through the
 * chain of parents. The local setters change the pose and then call markMoved(), which marks the
 * subtree stale; computeWorld() refills the cache and clears the mark. World-space setters convert
 * into the parent's space and go through the local ones.
 */
#include "engine/scene/object.h"

namespace engine {
namespace {

// Scripts feed rotations back into themselves for minutes on end; without this they would drift from unit length.
Quat unit(Quat q) {
    const float square = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    if (std::abs(square - 1) < 1e-6f) return q;
    // A zero quaternion has no length to divide by and becomes Quat{}.
    return square > 0 ? q / std::sqrt(square) : Quat{};
}

}  // namespace

void Object::computeWorld() const {
    cached = {local.matrix(), local.rotation, signOf(local.scale)};
    if (above) {
        const World& outer = above->world();
        // setRotation() undoes these two steps in reverse order, so both must change together.
        cached = {outer.matrix * cached.matrix, outer.rotation * mirrored(local.rotation, outer.sign),
                  outer.sign * cached.sign};
    }
    stale = false;
}

// Everything beneath a stale object is stale already, so a second move in a step costs nothing.
void Object::markMoved() {
    if (stale) return;
    stale = true;
    for (const auto& part : parts) {
        if (part->running && part->type->watchesMoves) part->onMoved();
    }
    for (Object* next : below) next->markMoved();
}

void Object::setLocalPose(const Pose& pose) {
    local = {pose.position, unit(pose.rotation), pose.scale};
    markMoved();
}

void Object::setLocalPosition(Vec3 position) {
    local.position = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    local.rotation = unit(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    local.scale = scale;
    markMoved();
}

Vec3 Object::worldScale() const {
    if (!above) return local.scale;
    if (above->worldScale() == Vec3(1)) return local.scale;
    const World& own = world();
    // Column lengths are never negative, so the sign has to be put back.
    return own.sign * Vec3(length(Vec3(own.matrix[0])), length(Vec3(own.matrix[1])), length(Vec3(own.matrix[2])));
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(above ? above->toLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(above ? mirrored(inverted(above->rotation()) * rotation, above->world().sign) : rotation);
}

void Object::lookAt(Vec3 point, Vec3 upHint) {
    const Vec3 direction = normalized(point - position());
    // Without a direction to face, the rotation stays as it is.
    if (direction != Vec3(0)) setRotation(lookRotation(direction, upHint));
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // The outermost parent's pose is undone first, this object's last.
    return local.toLocal(above ? above->toLocal(worldPoint) : worldPoint);
}

}  // namespace engine
