#pragma once

#include "engine/content/node.h"
#include "engine/math/pose.h"

namespace engine {

class Fields;

/// One of the copies that a child or a shape asks for with `repeat`, `at` and `mirror`.
struct Copy {
    /// The child or shape without those keys, with its index ($i) and $side filled in.
    Node body;

    /// Where this copy stands, given the pose that its body states.
    Pose place(Pose stated) const;

    Vec3 shift{0};
    Quat turn{};
    Quat orbit{};
    float growth = 1;
    Vec3 mirror{1};
};

/// At least one copy, unless a count of 0 is stated.
std::vector<Copy> copiesOf(const Node& map);

/// `position`, `rotation` (degrees) and `scale`.
Pose readPose(Fields& fields);

}  // namespace engine
