/*
 * Turns cards, labels and the bodies of the sky into textured quads of a QuadBatch. Each quad lies
 * on a plane given in clip space; cards and bodies show a region of the batch's atlas, rasterised
 * for about the width they take on screen. Stars and bodies share one plane that is fixed to the
 * screen.
 */
#include "engine/render/gl/cards.h"

#include "engine/math/random.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// A fireball that swells to fill the screen is soft anyway, and must not hold up the frame to be rasterised.
constexpr float sharpestShare = 0.35f;
/// Half heights of the picture by which the nearest stars slide for each unit that the camera moves.
constexpr float starParallax = 0.0012f;

Plane planeOf(const View& view, Vec3 origin, Vec3 right, Vec3 down) {
    return {view.toClip * glm::vec4(origin, 1), view.toClip * glm::vec4(right, 0), view.toClip * glm::vec4(down, 0)};
}

void addStars(QuadBatch& batch, const Plane& sky, const View& view, int count) {
    const Sprite* sprite = findSprite("glow");
    const Atlas::Region& region = sprite ? batch.atlas.picture(*sprite, 16) : batch.atlas.white();
    const Vec2 field(4.6f, 2.1f);
    // The same seed in every frame brings back the same stars; one more draw from it in the loop
    // would move them all.
    Random random(1);
    for (int i = 0; i < count; ++i) {
        const float nearness = std::pow(random.between(0, 1), 3.0f);
        Vec2 at = field * Vec2{random.between(0, 1), random.between(0, 1)} +
                  Vec2(-view.position.x, view.position.y) * (starParallax * (0.2f + nearness));
        // Wraps round the field, to within 2.3 across and 1.05 down of the middle: 5 across
        // becomes 5 - 4.6 = 0.4. A star that wraps from top to bottom is out of the picture as it
        // jumps.
        for (const int axis : {0, 1}) at[axis] -= field[axis] * std::round(at[axis] / field[axis]);
        const auto twinkle = static_cast<float>(std::sin(view.ticks * random.between(0.02f, 0.09f) + i));
        const Color color = lerp(Color{0.7f, 0.85f, 1}, Color{1, 0.92f, 0.8f}, random.between(0, 1))
                                .withAlpha(0.65f + 0.2f * twinkle + 0.3f * nearness);
        batch.add(sky, Rect::around(at, Vec2(0.016f + 0.026f * nearness)), region, color, true);
    }
}

}  // namespace

void addCard(QuadBatch& batch, const View& view, const Card& card) {
    const float width = 2 * length(card.right) * view.pixelsPerUnit(card.centre);
    // At 720 rows this asks for 252 pixels at most; a wider card stretches its picture.
    const Atlas::Region& region = batch.atlas.picture(*card.sprite, std::min(width, view.pixels.y * sharpestShare));
    batch.add(planeOf(view, card.centre, card.right, -card.up), {Vec2(-1), Vec2(1)}, region, card.color,
              card.isAdditive);
}

void addLabel(QuadBatch& batch, const View& view, const Label& label) {
    batch.addText(planeOf(view, label.corner, label.right, label.down), label.text, Vec2(0), label.style);
}

void addHeavens(QuadBatch& batch, const View& view, const Atmosphere& air) {
    // Depth equals w, which puts the sky on the far plane. A unit is half the picture's height
    // both ways: at 1280 by 720, 1 across comes to 0.5625 in clip space.
    const Plane sky{{0, 0, 1, 1}, {view.pixels.y / view.pixels.x, 0, 0, 0}, {0, -1, 0, 0}};
    if (air.stars > 0) addStars(batch, sky, view, air.stars);
    for (const Atmosphere::Body& body : air.bodies) {
        const Atlas::Region& region =
            batch.atlas.picture(*body.sprite, std::min(body.size.x, 1.4f) * view.pixels.y / 2);
        batch.add(sky, Rect::around({body.at.x, -body.at.y}, body.size), region, body.color, body.isAdditive);
    }
}

}  // namespace engine
