#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/listed.h"
#include "engine/render/pose_history.h"

namespace engine {

class DrawList;
class Node;

enum class Blend {
    /// Hides what is behind it. Below full opacity it fades as one piece, without showing its insides.
    solid,
    /// See-through, insides and all.
    fade,
    /// Adds light.
    additive,
};

struct Material {
    /// Multiplies the colours of what is drawn, and may go above 1.
    Color color = white;
    Blend blend = Blend::solid;
};

/// {colour: steel, blend: fade}
void read(const Node& node, Material& material);

/// Something that shows while it is enabled and its object is active.
class Renderer : public Listed<Renderer> {
public:
    /// Its own colour, which the material's multiplies.
    Color color = white;
    Material material;
    /// Among see-through things, a higher order is drawn over a lower one whatever their depths.
    int sortingOrder = 0;

    PoseHistory history;

    Color tint() const { return color * material.color; }

    void describe(Fields& fields) override;
    void onEnable() override;

    /// The room that it takes up in its object's space.
    virtual Bounds bounds() const = 0;
    /// Adds what it shows, with its object standing at `world`.
    virtual void draw(DrawList& list, const Mat4& world) const = 0;
};

}  // namespace engine
