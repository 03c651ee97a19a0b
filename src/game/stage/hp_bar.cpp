/*
 * Builds the bar that floats over a ship and keeps it there. makeFor fills in name, colour and
 * flag once, while afterFrame follows the ship and its health, and removes the bar when the ship
 * is gone.
 */
#include "game/stage/hp_bar.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "game/flow/display.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/player.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

// A ranked player shows as "nick #5" in multiplayer and "rank #5" alone; without a rank there is
// just the nickname, or nothing when alone.
std::string nameLine(const Player& ship) {
    if (ship.rank <= 0) return GameUI::isMulti ? ship.nickName : "";
    return fmt::format("{} #{}", GameUI::isMulti ? ship.nickName : "rank", ship.rank);
}

void showName(Object& bar, const Player& ship) {
    // Raising a negative colorID to 0 must come before the remainder, which is taken unsigned.
    // Numbers past the last colour wrap round.
    const Color seatColor = GameUI::colors[std::max(ship.colorID, 0) % GameUI::colors.size()];
    if (auto* label = bar.get<TextMesh>("txtname")) {
        label->text = nameLine(ship);
        label->color = seatColor;
    }
    if (auto* shadow = bar.get<TextMesh>("txtname2")) shadow->text = nameLine(ship);
    if (auto* fill = bar.child("fill").getInChildren<SpriteRenderer>()) fill->color = seatColor;
}

void showFlag(Object& flag, const std::string& country) {
    log("country={} myCountry={}", country, GameUI::myCountry);
    auto* picture = flag.get<SpriteRenderer>();
    if (!picture) return;
    picture->sprite = findSprite("flags/" + country + "_2x");
    if (picture->sprite) return;
    picture->sprite = loadSprite("flags/badge_2x");
    // This multiplies the present scale, so a second call on the same flag would shrink it again.
    flag.setLocalScale(flag.localScale() * 0.7f);
}

}  // namespace

Object* HPBar::makeFor(Player& ship) {
    const Template blueprint = MapManager::spawnList[MapManager::spawnHealthBar];
    if (!blueprint) return nullptr;
    Object& bar = instantiate(*blueprint, ship.object().position());
    bar.getOrAdd<HPBar>().targetObj = &ship;
    // The bar is the ship's sibling, not its child, so it does not turn with the ship and has to
    // destroy itself.
    bar.setParent(ship.object().parent());
    showName(bar, ship);
    showFlag(bar.child("flag"), ship.country);

    // The local player's bar is drawn over the others.
    int order = &ship == Player::GetMyPlayer() ? 0 : -2;
    // The second picture lies one layer above the first: 0 and 1 for the local player, -2 and -1
    // for others.
    for (const char* path : {"uiplayerbar1", "fill/uiplayerbar2"}) {
        if (auto* picture = bar.get<SpriteRenderer>(path)) picture->sortingOrder = order;
        ++order;
    }
    return &bar;
}

void HPBar::start() {
    fill = object().find("fill");
}

void HPBar::afterFrame() {
    if (!targetObj) {
        destroy(&object());
        return;
    }
    const Vec3 ship = targetObj->object().position();
    const float towardViewer = targetObj.get() == Player::GetMyPlayer() ? 5 : -3;
    object().setPosition(ship + Vec3(0, 2.5f, 0) + normalized(MyCamera::position() - ship) * towardViewer);
    // A health below zero shows as an empty bar, since a negative scale would mirror the fill. 30
    // of 120 gives a quarter.
    if (fill && targetObj->maxHP > 0) fill->setLocalScale({std::max(targetObj->hp / targetObj->maxHP, 0.0f), 1, 1});
}

}  // namespace game
