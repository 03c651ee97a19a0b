#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/model/forms.h"

namespace engine {

/// As the graphics card takes it. Every three make a triangle.
struct Vertex {
    Vec3 position;
    int8_t normal[4];
    uint8_t color[4];
    /// How much it shines by itself, whether it adds light, and how much it glints.
    uint8_t finish[4];
};

struct Paint {
    Color color = white;
    /// The colour at the far end of the axis `along`.
    std::optional<Color> to;
    int along = 1;
    /// The colour of faces that look up: grass, snow, dust.
    std::optional<Color> top;
    /// Colours that take turns from ring to ring.
    std::vector<Color> bands;
    /// How much lighter or darker a face may be than its neighbours.
    float vary = 0;
    float glow = 0;
    float gloss = 0.25f;
    bool isAdditive = false;
    bool isSmooth = false;

    static Paint read(Fields& fields);

    bool isSeeThrough() const;
};

/// One painted solid. Its triangles are made when they are first wanted, which with no window is never.
class Solid {
public:
    Solid(Form form, Paint paint);
    /// A part of another shape.
    Solid(std::vector<Vertex> vertices, bool isSeeThrough);

    const std::vector<Vertex>& vertices() const;
    const Bounds& bounds() const;
    bool isSeeThrough() const { return seeThrough; }

private:
    mutable std::function<std::vector<Vertex>()> make;
    mutable std::vector<Vertex> made;
    mutable Bounds box;
    bool seeThrough;
};

void setNormal(Vertex& vertex, Vec3 unitNormal);
void setColor(Vertex& vertex, Color color);

}  // namespace engine
