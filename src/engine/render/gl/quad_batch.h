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

    void add(const Plane& plane, Rect area, Atlas::Page page, Rect uv, Color top, Color bottom,
             bool isAdditive = false);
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
    GLuint boundTexture = 0;
};

}  // namespace engine
