#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/render/gl/program.h"

namespace engine {

/// The anti-aliasing and glow of the higher quality levels, for pictures of one size.
class Polish {
public:
    Polish(Vec2 size, int level);

    bool suits(Vec2 otherSize, int otherLevel) const { return size == otherSize && level == otherLevel; }

    /// The scene is drawn after this, with alpha saying what glows.
    void begin();
    /// Puts the finished scene into an area of a framebuffer.
    void finish(GLuint framebuffer, Rect viewport);

private:
    struct Target {
        Texture texture;
        Framebuffer framebuffer;
        Vec2 size;

        void make(Vec2 pixels);
    };

    void blur(const Target& from, const Target& to, Vec2 step);

    Vec2 size;
    int level;
    Renderbuffer samples, depths;
    Framebuffer multisampled;
    Target scene;
    std::array<Target, 2> glow;
    Program pick, spread, combine;
    VertexArray noInputs;
};

}  // namespace engine
