#include "engine/render/painter.h"

#include "engine/render/gl/quad_batch.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

Rect partOf(Rect whole, Rect shares) {
    return {whole.min + whole.size() * shares.min, whole.min + whole.size() * shares.max};
}

void applyClip(const std::vector<Rect>& clips, Vec2 window) {
    if (clips.empty()) return glDisable(GL_SCISSOR_TEST);
    const Rect& area = clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(roundToInt(area.min.x), roundToInt(window.y - area.max.y), roundToInt(area.size().x),
              roundToInt(area.size().y));
}

}  // namespace

Plane Painter::plane() const {
    const Vec2 right(turn.x, -turn.y), down(turn.y, turn.x);
    const Vec2 origin = turnPivot - right * turnPivot.x - down * turnPivot.y;
    const Vec2 scale = Vec2(2, -2) / window;
    return {{origin * scale + Vec2(-1, 1), 0, 1}, {right * scale, 0, 0}, {down * scale, 0, 0}};
}

void Painter::fill(Rect area, Color top, Color bottom) {
    const Atlas::Region& region = batch.atlas.white();
    batch.add(plane(), area, region.page, region.uv, top, bottom);
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    const Plane pixels = plane();
    const Vec2 along = to - from, across = normalized({-along.y, along.x, 0}) * width;
    const Plane stroke{pixels.at(from.x, from.y), pixels.right * along.x + pixels.down * along.y,
                       pixels.right * across.x + pixels.down * across.y};
    const Atlas::Region& region = batch.atlas.white();
    batch.add(stroke, {{0, -0.5f}, {1, 0.5f}}, region.page, region.uv, color, color);
}

void Painter::picture(const Sprite& sprite, Rect area, Color color, Rect part) {
    if (part.size().x == 0 || part.size().y == 0) return;
    const Vec2 whole = area.size() / part.size();
    const float width = std::max(std::abs(whole.x), std::abs(whole.y) * sprite.size().x / sprite.size().y);
    const Atlas::Region& region = batch.atlas.picture(sprite, width);
    batch.add(plane(), area, region.page, partOf(region.uv, part), color, color);
}

void Painter::sliced(const Sprite& sprite, Rect area, Vec2 border, float scale, Color color) {
    const Atlas::Region& region = batch.atlas.picture(sprite, sprite.size().x * scale);
    for (const int axis : {0, 1}) {
        if (border[axis] > 0) scale = std::min(scale, area.size()[axis] / 2 / border[axis]);
    }
    const Vec2 corner = border * scale, share = border / sprite.size();
    const Vec2 cuts[] = {area.min, area.min + corner, area.max - corner, area.max};
    const Vec2 shares[] = {Vec2(0), share, 1.0f - share, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
            batch.add(plane(), {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, region.page,
                      partOf(region.uv, part), color, color);
        }
    }
}

void Painter::text(std::string_view line, Vec2 corner, const TextStyle& style) {
    batch.addText(plane(), line, corner, style);
}

void Painter::pushClip(Rect area) {
    batch.flush();
    clips.push_back(area.within(clips.empty() ? Rect{Vec2(0), window} : clips.back()));
    applyClip(clips, window);
}

void Painter::popClip() {
    batch.flush();
    clips.pop_back();
    applyClip(clips, window);
}

void Painter::setRotation(float degrees, Vec2 pivot) {
    turn = {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    turnPivot = pivot;
}

}  // namespace engine
