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

/// Draws the current scene, and changes nothing in it. It needs an OpenGL ES 3.0 context, current for as long as it
/// lives; the scene is drawn in framebuffers of its own and copied, so the one bound needs no depth buffer but must
/// have no multisampling of its own.
class Graphics {
public:
    using Overlay = std::function<void(Painter&)>;

    /// With `mayTurnOrigin`, the picture at Fast is laid out from the top where OpenGL allows, as a window is, so
    /// that it goes to the window as a plain copy.
    explicit Graphics(bool mayTurnOrigin = true);
    ~Graphics();

    /// Call before every step if pictures are to fall between steps.
    void beforeStep();

    /// Fills the bound framebuffer, of `size` pixels, with the scene as it was a share `blend` of the way through the
    /// last step, and has the overlay paint over it.
    void draw(Vec2 size, float blend = 1, const Overlay& overlay = {});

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
