#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

class Painter;

/// There is no usable OpenGL.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Draws the current scene, and changes nothing in it. It needs an OpenGL ES 3.0 context with a 24-bit depth buffer
/// and no multisampling of its own, current for as long as it lives.
class Graphics {
public:
    using Overlay = std::function<void(Painter&)>;

    /// With `mayDrawOffWindow`, the picture at Fast is drawn in framebuffers of its own where OpenGL allows, and
    /// copied to the one bound: software drawing fills the sky there for less.
    explicit Graphics(bool mayDrawOffWindow = true);
    ~Graphics();

    /// Call before every step if pictures are to fall between steps.
    void beforeStep();

    /// Fills the bound framebuffer, of `size` pixels, with the scene as it was a share `blend` of the way through the
    /// last step, and has the overlay paint over it. `bufferAge` is how many pictures ago what the framebuffer holds
    /// was drawn, as presenting reports it; 0 where that is not known.
    void draw(Vec2 size, float blend = 1, const Overlay& overlay = {}, int bufferAge = 0);

    /// Waits until the picture is complete.
    void finish();
    /// What was last drawn. Call it before the window's buffers are swapped.
    Bitmap capture() const;
    void savePng(const std::string& path) const { capture().savePng(path); }

    struct Load {
        int triangles = 0;
        int draws = 0;
    };
    /// What the last picture took.
    Load load() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
