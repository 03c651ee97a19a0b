#pragma once

#include "engine/render/gl/atlas.h"
#include "engine/render/graphics.h"
#include "engine/render/text.h"

namespace engine {

/// Takes flat coordinates, y down, into clip space.
struct Plane {
    glm::vec4 origin, right, down;

    glm::vec4 at(float x, float y) const { return origin + right * x + down * y; }
};

/// Gathers blended quads, of the world or of the screen, and draws them in as few calls as it can.
class QuadBatch {
public:
    explicit QuadBatch(Graphics::Load& load);

    Atlas atlas;

    /// Stretches a part of a region, `uv` within its own, over the area. Only where the picture shows anything is
    /// covered, and nothing at all if that is off screen or wholly clear: software drawing pays as much for a pixel
    /// that a quad leaves as it was as for one that it paints.
    void add(const Plane& plane, Rect area, const Atlas::Region& region, Rect uv, Color color, bool isAdditive = false);
    void add(const Plane& plane, Rect area, const Atlas::Region& region, Color color, bool isAdditive = false) {
        add(plane, area, region, region.uv, color, isAdditive);
    }
    /// `style` is in the plane's units, which should be about a pixel each.
    void addText(const Plane& plane, std::string_view line, Vec2 corner, const TextStyle& style);

    /// Draws what has gathered, with the depth test and the scissor as they are set.
    void flush();

private:
    struct Corner {
        glm::vec4 position;
        Vec2 uv;
        Color color;
        float layer;
    };

    void addLetters(const Plane& plane, std::string_view line, Vec2 pen, const TextStyle& style, float outline,
                    Color color);

    Graphics::Load& load;
    Program program;
    VertexArray layout;
    Buffer buffer;
    std::vector<Corner> corners;
    /// Room for the shape of one quad as it is cut.
    std::vector<Vec2> shape, spare;
    std::vector<Corner> ring;
    GLuint boundTexture = 0;
};

}  // namespace engine
