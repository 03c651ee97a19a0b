/*
 * Turns rectangles, lines, pictures and text given in window pixels into quads for the batch. Each
 * drawing call works out which part of the window its quads can reach, has clipFor() bring the
 * scissor into line, and then adds the quads on the plane of the current rotation. Pushing a clip
 * or setting a rotation touches no OpenGL state; it takes effect at the next drawing call. The
 * batch holds quads back, so the scissor may change only after a flush.
 */
#include "engine/render/painter.h"

#include "engine/render/gl/quad_batch.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Shares of 0.25 to 0.5 of a side that runs from 10 to 30 give 15 to 20.
Rect partOf(Rect whole, Rect shares) {
    return {whole.min + whole.size() * shares.min, whole.min + whole.size() * shares.max};
}

/// The pixels that the scissor keeps for a clip, counted as it counts them, from the bottom left corner.
struct ScissorBox {
    int x, y, width, height;

    // OpenGL measures y from the bottom, so the area's lower edge becomes y: in a window 600 high,
    // an area from 100 down to 150 gives y 450 and height 50.
    explicit ScissorBox(const Rect& area, Vec2 window)
        : x(roundToInt(area.min.x)),
          y(roundToInt(window.y - area.max.y)),
          width(roundToInt(area.size().x)),
          height(roundToInt(area.size().y)) {}

    /// From the top left corner, as the painter counts.
    Rect area(Vec2 window) const {
        return {{static_cast<float>(x), window.y - static_cast<float>(y + height)},
                {static_cast<float>(x + width), window.y - static_cast<float>(y)}};
    }
};

bool holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// A letter reaches no further than this many times the type's size beyond its line, with room for outline and shadow.
constexpr float letterOverhang = 0.5f;

}  // namespace

// Maps the painter's pixels to clip space. The origin is where pixel (0, 0) lands once turned,
// chosen so that the pivot maps to itself. Unturned in an 800 by 600 window, (0, 0) becomes (-1,
// 1) and (400, 300) becomes (0, 0).
Plane Painter::plane() const {
    const Vec2 right(turn.x, -turn.y), down(turn.y, turn.x);
    const Vec2 origin = turnPivot - right * turnPivot.x - down * turnPivot.y;
    const Vec2 scale = Vec2(2, -2) / window;
    return {{origin * scale + Vec2(-1, 1), 0, 1}, {right * scale, 0, 0}, {down * scale, 0, 0}};
}

Rect Painter::turned(Rect area) const {
    const Vec2 right(turn.x, -turn.y), down(turn.y, turn.x);
    const Vec2 origin = turnPivot - right * turnPivot.x - down * turnPivot.y;
    Rect reach{Vec2(1e30f), Vec2(-1e30f)};
    // Once turned, any of the four corners may be the outermost, so all of them are measured.
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 at = origin + right * corner.x + down * corner.y;
        reach = {glm::min(reach.min, at), glm::max(reach.max, at)};
    }
    return reach;
}

void Painter::clipFor(Rect reach) {
    const Rect whole{Vec2(0), window};
    reach = reach.within(whole);
    const bool isEmpty = reach.size().x <= 0 || reach.size().y <= 0;
    // As the scissor would be for the clip: none where it keeps the whole window.
    std::optional<Rect> wanted;
    if (!clips.empty()) {
        const Rect kept = ScissorBox(clips.back(), window).area(window);
        if (!holds(kept, whole)) wanted = kept;
    }
    // A scissor matters to these quads only if it cuts into their reach; none at all keeps
    // everything.
    const auto keeps = [&](const std::optional<Rect>& box) { return !box || holds(*box, reach); };
    // Two boxes that hold each other are equal.
    const bool isSet = wanted ? scissor && holds(*wanted, *scissor) && holds(*scissor, *wanted) : !scissor;
    // Nothing changes if the scissor is already right, if the quads miss the window, or if neither
    // the old scissor nor the new one would cut them. The last case lets unclipped and clipped
    // quads share a draw.
    if (isSet || isEmpty || (keeps(wanted) && keeps(scissor))) return;
    // Quads already waiting were added under the old scissor, so they must be drawn before it
    // changes.
    batch.flush();
    scissor = wanted;
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    const ScissorBox box(clips.back(), window);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void Painter::fill(Rect area, Color color) {
    clipFor(turned(area));
    batch.add(plane(), area, batch.atlas.white(), color);
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    const Plane pixels = plane();
    const Vec2 along = to - from, across = normalized({-along.y, along.x, 0}) * width;
    const Rect ends = turned({glm::min(from, to), glm::max(from, to)});
    // The stroke reaches half its width to each side; a whole width is allowed for, which also
    // covers slanted ends.
    clipFor({ends.min - Vec2(width), ends.max + Vec2(width)});
    const Plane stroke{pixels.at(from.x, from.y), pixels.right * along.x + pixels.down * along.y,
                       pixels.right * across.x + pixels.down * across.y};
    // The quad is 1 long and 1 wide about its middle, and the stroke's plane stretches that to the
    // line's length and width.
    const Atlas::Region& region = batch.atlas.white();
    batch.add(stroke, {{0, -0.5f}, {1, 0.5f}}, region, color);
}

void Painter::picture(const Sprite& sprite, Rect area, Color color, Rect part) {
    // An empty part shows nothing, and would divide by zero below.
    if (part.size().x == 0 || part.size().y == 0) return;
    // The size that the whole picture would have at this scale: half its width drawn over 100
    // pixels makes 200. The atlas is asked for the width that suits the more stretched axis.
    const Vec2 whole = area.size() / part.size();
    const float width = std::max(std::abs(whole.x), std::abs(whole.y) * sprite.size().x / sprite.size().y);
    const Atlas::Region& region = batch.atlas.picture(sprite, width);
    clipFor(turned(area));
    batch.add(plane(), area, region, partOf(region.uv, part), color);
}

void Painter::sliced(const Sprite& sprite, Rect area, Vec2 border, float scale, Color color) {
    const Atlas::Region& region = batch.atlas.picture(sprite, sprite.size().x * scale);
    clipFor(turned(area));
    for (const int axis : {0, 1}) {
        // Two corners must fit along each side. A border of 10 at scale 2 in an area 30 wide
        // brings the scale down to 1.5, so the corners are 15 each and the middle vanishes.
        if (border[axis] > 0) scale = std::min(scale, area.size()[axis] / 2 / border[axis]);
    }
    const Vec2 corner = border * scale, share = border / sprite.size();
    const Vec2 cuts[] = {area.min, area.min + corner, area.max - corner, area.max};
    const Vec2 shares[] = {Vec2(0), share, 1.0f - share, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Where the corners meet, the middle has no width or height.
            if (cuts[x].x == cuts[x + 1].x || cuts[y].y == cuts[y + 1].y) continue;
            const Rect part{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
            batch.add(plane(), {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, region,
                      partOf(region.uv, part), color);
        }
    }
}

void Painter::text(std::string_view line, Vec2 corner, const TextStyle& style) {
    // With size 20, outline 2 and a shadow offset of (3, 3), this allows 15 pixels on every side.
    const Vec2 overhang = Vec2(letterOverhang * style.size + style.outlineWidth) + glm::abs(style.shadowOffset);
    clipFor(turned({corner - overhang, corner + Vec2(textWidth(line, style), lineHeight(style)) + overhang}));
    batch.addText(plane(), line, corner, style);
}

void Painter::pushClip(Rect area) {
    // Each entry is already cut to the one below it, so the last alone gives the whole clip.
    clips.push_back(area.within(clips.empty() ? Rect{Vec2(0), window} : clips.back()));
}

void Painter::popClip() {
    clips.pop_back();
}

// Replaces the earlier rotation instead of adding to it. Clips are not turned with what is drawn.
void Painter::setRotation(float degrees, Vec2 pivot) {
    turn = {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    turnPivot = pivot;
}

}  // namespace engine
