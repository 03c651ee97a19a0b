#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/listed.h"

namespace engine {

class Node;
class Sprite;

/// The backdrop, light and haze of a place.
struct Atmosphere {
    /// A sun, a moon or a nebula. Lengths are in half heights of the picture, from its middle.
    struct Body {
        const Sprite* sprite = nullptr;
        Vec2 at{0};
        Vec2 size{0.3f, 0};
        Color color = white;
        bool isAdditive = false;
    };

    Color top{0.07f, 0.09f, 0.17f};
    Color middle{0.10f, 0.13f, 0.24f};
    Color horizon{0.14f, 0.18f, 0.32f};
    Color bottom{0.07f, 0.09f, 0.17f};
    /// The height of the horizon, from -1 at the foot of the picture to 1 at its head.
    float level = 0;
    int stars = 0;
    std::vector<Body> bodies;

    Color key{1.0f, 0.92f, 0.76f};
    Vec3 keyFrom{-0.36f, 0.66f, -0.66f};
    /// The light from the sky, and that thrown back by the ground.
    Color fill{0.72f, 0.8f, 1.0f};
    Color bounce{0.62f, 0.55f, 0.64f};
    Color rim{0.7f, 0.88f, 1.0f};

    /// Things fade into the sky from this z on, by half in every `hazeDepth`, up to a share `haze`.
    float hazeFrom = 8;
    float hazeDepth = 220;
    float haze = 0.9f;
    /// Further halvings within `veilDepth` of `hazeFrom`, which set even the nearest backdrop off from the play plane.
    float veil = 0;
    static constexpr float veilDepth = 14;

    /// How much of something at that z is lost in the haze.
    float hazeAt(float z) const {
        const float behind = z - hazeFrom;
        if (behind <= 0) return 0;
        return haze * (1 - std::exp2(-behind / hazeDepth - veil * std::fmin(behind / veilDepth, 1.0f)));
    }
};

void read(const Node& node, Atmosphere::Body& body);

/// Gives the scene its atmosphere for as long as it is the newest that runs.
class Sky : public Listed<Sky> {
public:
    Atmosphere atmosphere;

    /// That of the newest running sky, or a plain night blue.
    static const Atmosphere& active();

    void describe(Fields& fields) override;
};

}  // namespace engine
