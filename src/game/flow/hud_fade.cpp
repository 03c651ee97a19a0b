#include "game/flow/hud_fade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/core/clock.h"
#include "game/core/game_obj.h"
#include "game/stage/pickup.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// Enough to see what is behind, and enough of the panel to read at a glance.
constexpr float fadedShare = 0.3f;
constexpr float fadePerFrame = 0.08f;
/// Canvas units around a panel that count as behind it, so that it has faded before anything reaches it.
constexpr float margin = 24;
/// Looking again every few ticks is soon enough for a fade that takes longer than that, and costs a third.
constexpr int ticksBetweenLooks = 3;

/// Turns points of the world into points of the canvas, as the camera that draws the stage sees them.
class Eye {
public:
    Eye(const Camera& camera, const CanvasFit& fit) : fit(fit) {
        const Mat4& world = camera.object().worldMatrix();
        position = world[3];
        forward = normalized(Vec3(world[2]));
        right = normalized(cross(Vec3(world[1]), forward));
        up = cross(forward, right);
        picture = pictureArea(fit.screen);
        half = camera.halfView(picture.size().x / picture.size().y);
        nearest = camera.nearClip;
    }

    /// None for a point behind the camera.
    std::optional<Vec2> onCanvas(Vec3 point) const {
        const Vec3 offset = point - position;
        const float depth = dot(offset, forward);
        if (depth < nearest) return std::nullopt;
        const Vec2 seen{dot(offset, right) / (depth * half.x), dot(offset, up) / (depth * half.y)};
        return fit.toCanvas(picture.centre() + seen * picture.size() / 2.0f);
    }

    /// None for a box that reaches behind the camera.
    std::optional<Rect> onCanvas(const Bounds& box) const {
        Rect covered{Vec2(1e30f), Vec2(-1e30f)};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const auto at = onCanvas(point);
            if (!at) return std::nullopt;
            covered = {glm::min(covered.min, *at), glm::max(covered.max, *at)};
        }
        return covered;
    }

private:
    CanvasFit fit;
    Vec3 position, forward, right, up;
    Rect picture;
    Vec2 half;
    float nearest;
};

/// The ship, and whatever can hurt it or be collected; its own shots and pets do not count.
bool mattersToThePlayer(const GameObj& actor) {
    if (actor.teamID != team::players) return true;
    return dynamic_cast<const Player*>(&actor) || dynamic_cast<const Pickup*>(&actor);
}

Bounds boundsOf(const Object& actor) {
    Bounds box;
    for (const Renderer* look : actor.getAllInChildren<Renderer>()) {
        if (look->isEnabled()) box.add(look->bounds().placed(look->object().worldMatrix()));
    }
    return box;
}

/// The panels keep to the top edge and the bottom corners; an area that reaches neither band cannot be behind one.
bool mayReachAPanel(const Rect& area, const CanvasFit& fit) {
    const Vec2 edge = fit.size / 2.0f;
    if (area.max.y > edge.y - 200) return true;
    return area.min.y < 260 - edge.y && (area.max.x > edge.x - 320 || area.min.x < 320 - edge.x);
}

/// Where the actors that matter lie on the canvas, gathered once a tick for every panel.
const std::vector<Rect>& coveredAreas() {
    static std::vector<Rect> areas;
    static int gatheredAt = -1;
    const int now = Common::FrameCount();
    if (now >= gatheredAt && now < gatheredAt + ticksBetweenLooks) return areas;
    gatheredAt = now;
    areas.clear();
    const Camera* camera = Camera::active();
    if (!camera || !MapManager::rootRoom) return areas;
    const CanvasFit fit;
    const Eye eye(*camera, fit);
    for (const GameObj* actor : MapManager::rootRoom->getAllInChildren<GameObj>()) {
        if (!mattersToThePlayer(*actor)) continue;
        const Bounds box = boundsOf(actor->object());
        if (box.isEmpty()) continue;
        const auto area = eye.onCanvas(box);
        if (area && mayReachAPanel(*area, fit)) areas.push_back(*area);
    }
    return areas;
}

bool meets(const Rect& one, const Rect& other) {
    return one.min.x <= other.max.x && other.min.x <= one.max.x && one.min.y <= other.max.y && other.min.y <= one.max.y;
}

}  // namespace

void HudFade::start() {
    for (Image* image : object().getAllInChildren<Image>(Include::inactive)) {
        images.push_back({image, image->color.a, 0});
    }
    for (Text* text : object().getAllInChildren<Text>(Include::inactive)) {
        texts.push_back({text, text->color.a, text->outlineColor.a});
    }
}

void HudFade::frame() {
    Rect panel = placementOf(object()).bounds();
    panel = {panel.min - Vec2(margin), panel.max + Vec2(margin)};
    const bool isCovered = std::ranges::any_of(coveredAreas(), [&](const Rect& area) { return meets(panel, area); });
    const float wanted = isCovered ? fadedShare : 1;
    const float next = wanted < shown ? std::max(wanted, shown - fadePerFrame) : std::min(wanted, shown + fadePerFrame);
    if (next == shown) return;
    shown = next;
    paint();
}

void HudFade::paint() const {
    for (const auto& [image, alpha, unused] : images) {
        if (image) image->color.a = alpha * shown;
    }
    for (const auto& [text, alpha, outlineAlpha] : texts) {
        if (!text) continue;
        text->color.a = alpha * shown;
        text->outlineColor.a = outlineAlpha * shown;
    }
}

}  // namespace game
