/*
 * Draws the image and then the text of each shown object. paintUi() walks the placements from
 * forEachShown(), turns each into a Spot in painter pixels, and sets the clip and the rotation
 * that paintImage() and paintText() then draw under. Both work on the rectangle as if it were
 * upright, because the painter does the turning.
 */
#include "engine/ui/paint.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace engine {
namespace {

/// An object's rectangle in the painter's pixels, before it is turned.
struct Spot {
    Rect area;
    /// Pixels to one of the object's own units.
    float scale;
    Color tint;
};

/// The painter counts y downwards.
Rect toArea(const Rect& onCanvas, const CanvasFit& fit) {
    // Only the centre is mirrored, as a size has no direction: a centre of (10, 20) goes to
    // toPixel() as (10, -20).
    return Rect::around(fit.toPixel(onCanvas.centre() * Vec2(1, -1)), onCanvas.size() * fit.scale);
}

void paintImage(Painter& painter, const Image& image, Spot spot) {
    const Color color = image.color * spot.tint;
    // A bar whose whole is 0 asks for a share that is no number.
    if (color.a <= 0 || !(image.fillAmount > 0)) return;
    const Sprite* sprite = image.shownSprite();
    Rect& area = spot.area;
    if (sprite && image.keepsAspect) {
        // The smaller ratio wins, so the whole sprite fits: 100 x 50 in an area of 200 x 200 has
        // ratios 2 and 4, and becomes 200 x 100 about the same centre.
        const Vec2 ratio = area.size() / sprite->size();
        area = Rect::around(area.centre(), sprite->size() * std::min(ratio.x, ratio.y));
    }

    // The fill grows from the left edge and stops at the full width: 0.25 of 200 pixels fills 50.
    // picture() gets the same share, so that the sprite is cut off and not squeezed.
    const Vec2 share{std::min(image.fillAmount, 1.0f), 1};
    const Rect filled{area.min, area.min + area.size() * share};
    if (!sprite) {
        painter.fill(filled, color);
    } else if (image.slice > 0) {
        painter.sliced(*sprite, filled, Vec2(image.slice), spot.scale, color);
    } else {
        painter.picture(*sprite, filled, color, {Vec2(0), share});
    }
}

void paintText(Painter& painter, const Text& text, const Spot& spot) {
    const std::string words = text.text();
    if (words.empty() || text.color.a <= 0) return;
    const TextStyle wanted{.size = text.size * spot.scale,
                           .color = text.color * spot.tint,
                           .outlineWidth = text.outline * spot.scale,
                           .outlineColor = text.outlineColor.withAlpha(text.outlineColor.a * text.color.a),
                           .shadowOffset = {0, text.outline * spot.scale}};
    const auto [style, lines] = fitText(words, wanted, spot.area.size(), text.wraps);
    // Maps alignment from -1..1 to 0..1 and turns y over, since pixels count downwards: (-1, 1)
    // becomes (0, 0), the top left.
    const Vec2 lean = (Vec2(text.alignment.x, -text.alignment.y) + 1.0f) / 2.0f;
    float top = spot.area.min.y + (spot.area.size().y - lines.size() * lineHeight(style)) * lean.y;
    for (const std::string_view line : lines) {
        const float spare = spot.area.size().x - textWidth(line, style) - 2 * style.outlineWidth;
        painter.text(line, {spot.area.min.x + style.outlineWidth + spare * lean.x, top}, style);
        top += lineHeight(style);
    }
}

}  // namespace

void paintUi(Painter& painter) {
    const CanvasFit fit(painter.size());
    forEachShown(fit, [&](const Object& object, const Placement& placed) {
        const Image* image = object.get<Image>();
        const Text* text = object.get<Text>();
        if ((!image && !text)) return;
        const Vec2 shown = placed.clip.within(placed.bounds()).size();
        if (shown.x <= 0 || shown.y <= 0) return;

        // The lengths of the axes hold the object's scale, and their direction its turn. The
        // rectangle takes only the scale here; the turn follows in setRotation().
        const Vec2 scale{length(Vec3(placed.right, 0)), length(Vec3(placed.up, 0))};
        const Selectable* control = object.getInParent<Selectable>();
        const Spot spot{toArea(Rect::around(placed.centre, placed.size * scale), fit),
                        std::min(scale.x, scale.y) * fit.scale, control ? control->tint() : white};

        painter.pushClip(toArea(placed.clip, fit));
        // An upright `up` of (0, 1) gives 0 degrees, and one of (-1, 0) gives 90.
        painter.setRotation(toDegrees(std::atan2(-placed.up.x, placed.up.y)), spot.area.centre());
        if (image && image->isEnabled()) paintImage(painter, *image, spot);
        if (text && text->isEnabled()) paintText(painter, *text, spot);
        painter.setRotation(0);
        painter.popClip();
    });
}

}  // namespace engine
