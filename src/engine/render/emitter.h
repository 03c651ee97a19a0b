#pragma once

#include "engine/content/node.h"
#include "engine/math/bounds.h"

namespace engine {

class DrawList;
class Sprite;

/// Particles of one kind. Times are in seconds and lengths in units; a pair is the least and the most.
struct Emitter {
    /// What the particles of one object have in common.
    struct Source {
        Mat4 world;
        Color tint;
        uint64_t seed;
        double age;
        bool onTop;
    };

    const Sprite* sprite = nullptr;
    int count = 1;
    Vec2 life{0.5f};
    Vec2 delay{0};
    bool loops = false;
    /// Fills the camera's view, between two values of z, wherever the camera goes.
    bool isWeather = false;
    Vec2 weatherDepths{0};
    int detail = 0;

    Vec3 position{0};
    Vec3 area{0};
    Vec3 direction{0, 1, 0};
    float spread = 180;
    Vec2 speed{0};
    float drag = 0;
    Vec3 gravity{0};
    float flutter = 0;

    /// Over a particle's life.
    std::vector<float> sizes{1};
    std::vector<Color> colors{white};
    std::vector<float> opacities{1, 1, 0};
    float vary = 0;
    float spin = 0;
    float stretch = 0;
    bool isAdditive = false;

    Bounds bounds() const;
    void draw(DrawList& list, const Source& source) const;
};

void read(const Node& node, Emitter& emitter);

}  // namespace engine
