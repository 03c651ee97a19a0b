#pragma once

#include "engine/math/rect.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Framebuffers of its own for the picture at Fast. Software drawing fills a framebuffer that has no depth buffer
/// beside it row by row, with no edges or depths to test, where a picture is made of screen-aligned rectangles; the
/// sky's pass, which goes over the whole picture, is drawn into one such of the same colour. Where OpenGL allows, the
/// rows are laid out from the top and the channels kept in a window's order, as a window's are, so that the finished
/// picture goes to the window as a plain copy.
class FastCanvas {
public:
    /// With `mayTurnOrigin` false, the rows run from the foot even where OpenGL could lay them out from the top.
    FastCanvas(Vec2 size, bool mayTurnOrigin);

    bool suits(Vec2 otherSize) const { return size == otherSize; }
    /// The rows are laid out from the top, as a window's are.
    bool isTopDown() const { return isOriginTurned; }

    /// Binds the canvas, for a scene to be drawn in an area of the window (in its pixels, from the foot); returns
    /// that area in the canvas's pixels. Until `finish`, the window's coordinates may run from the top.
    Rect begin(Rect windowArea);
    /// The canvas's colour with no depth beside it.
    GLuint flat() const { return colorOnly; }
    /// Copies the area drawn to the same place in the window and binds that.
    void finish(GLuint window);

    /// Whether the canvas holds a picture that left alpha full all over it, as the sky's pass does.
    bool isAlphaFull = false;

private:
    Vec2 size;
    bool isOriginTurned;
    Rect area;
    Texture color;
    Renderbuffer depth;
    Framebuffer withDepth, colorOnly;
};

}  // namespace engine
