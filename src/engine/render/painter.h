#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/text.h"

namespace engine {

class QuadBatch;
class Sprite;
struct Plane;

/// Draws flat things over the scene, later over earlier, in the window's pixels: from the top left corner, y down.
class Painter {
public:
    Painter(QuadBatch& batch, Vec2 windowSize) : batch(batch), window(windowSize) {}

    Vec2 size() const { return window; }

    void fill(Rect area, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);

    /// Stretches a part of a picture, given in shares from its top left corner, over the area.
    void picture(const Sprite& sprite, Rect area, Color color = white, Rect part = {Vec2(0), Vec2(1)});
    /// Stretches only the middle. `border` is the size of a corner in the picture's own units, each of which is drawn
    /// `scale` pixels long, or less where the corners would overlap.
    void sliced(const Sprite& sprite, Rect area, Vec2 border, float scale, Color color = white);

    /// One line, lineHeight() high, with its top left corner at a point.
    void text(std::string_view line, Vec2 corner, const TextStyle& style);

    /// Until the matching pop, nothing shows outside the area, nor outside those pushed before.
    void pushClip(Rect area);
    void popClip();

    /// Turns all that follows about a point, anticlockwise. 0 ends it.
    void setRotation(float degrees, Vec2 pivot = Vec2(0));

private:
    Plane plane() const;
    /// Where a rectangle of the painter's lies in the window once it is turned.
    Rect turned(Rect area) const;
    /// Readies the scissor for quads that stay within `reach`, in the window's pixels. Each change of it ends a
    /// draw, so it changes only where the quads would show otherwise than within the clip.
    void clipFor(Rect reach);

    QuadBatch& batch;
    Vec2 window;
    std::vector<Rect> clips;
    /// The scissor as it is set, in whole pixels; none while it is off.
    std::optional<Rect> scissor;
    Vec2 turn{1, 0};
    Vec2 turnPivot{0};
};

}  // namespace engine
