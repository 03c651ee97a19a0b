#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object, as a ball, among the solid colliders that its layer meets. It is no collider itself.
class CharacterController : public Component {
public:
    float radius = 0.5f;

    /// Moves at once, as far as the way is free, and slides along whatever stops it.
    void move(Vec3 motion);

    void describe(Fields& fields) override;
};

}  // namespace engine
