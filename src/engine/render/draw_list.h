#pragma once

#include <string_view>
#include <variant>

#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/view.h"

namespace engine {

class Sprite;
struct Atmosphere;
struct Model;

/// A picture standing in the world.
struct Card {
    const Sprite* sprite;
    Vec3 centre;
    /// From the centre to the middles of its right and top edges.
    Vec3 right, up;
    Color color;
    bool isAdditive = false;
    /// It counts as this much nearer, so that what it surrounds does not cut through it.
    float lift = 0;
};

/// A line of text standing in the world. One unit of its style is `right` long and `down` high.
struct Label {
    std::string_view text;
    TextStyle style;
    Vec3 corner, right, down;
};

struct Instance {
    const Model* model;
    Mat4 world;
    Color tint;
    Blend blend;
    /// How much of the rim light it takes: actors all, scenery little.
    float rim;
    float depth;
    bool isHazy;

    bool isOpaque() const { return blend == Blend::solid && tint.a >= 1; }
};

/// Everything that one picture shows, gathered from the renderers and put in the order of drawing.
class DrawList {
public:
    struct SeeThrough {
        bool onTop;
        int sortingOrder;
        float depth;
        uint64_t owner;
        std::variant<Card, Label, Instance> what;
    };

    DrawList(const View& view, const Atmosphere& air) : view(view), air(air) {}

    /// Takes in every running renderer, a share `blend` of the way through the last step.
    void gather(float blend);

    /// For the renderer that is being asked to draw. What is off screen is left out.
    void add(const Model& model, const Mat4& world, Color tint, float rim = 1);
    /// Cards of one renderer that are given the same anchor are drawn in the order in which they came.
    void add(Card card, Vec3 anchor, bool onTop = false);
    void add(const Label& label, bool onTop);

    /// What the haze goes by: the world's z, as long as the camera looks along it.
    float hazeZ(float depth) const { return depth + view.position.z * view.forward.z; }

    const View& view;
    const Atmosphere& air;
    /// Near ones first, and copies of one model together.
    std::vector<Instance> solids;
    /// Far ones first.
    std::vector<SeeThrough> seeThrough;

private:
    void addPictures(const Model& model, const Mat4& world, Color tint);

    const Renderer* renderer = nullptr;
};

}  // namespace engine
