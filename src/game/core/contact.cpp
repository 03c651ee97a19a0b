/*
 * Turns physics contacts into crashes, hurts, deaths and blinking. A contact comes in through
 * onTrigger() or onCollision(), and strike() hands it to the victim's onHurt() and then to the
 * attacker's onAttack(). onHurt() asks refusesHurt() first, takes the hit points, and ends in
 * die() or startHurtSpell().
 */
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/clock.h"
#include "game/core/game_obj.h"
#include "game/core/sound.h"
#include "game/flow/reports.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/net/messages.h"
#include "game/stage/pickup.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"

namespace game {
namespace {

constexpr int blinkTicks = 5;

bool isWall(const Object& object) {
    return object.name().starts_with("wall");
}

// Stricter by one tick than refusesHurt(): with invFrame 100 a contact strikes from tick 101 on,
// while a direct onHurt() already passes at 100.
bool isOpenToHurt(const GameObj& actor) {
    return actor.invFrame < Common::FrameCount();
}

/// Nothing can happen to the players once the boss is dead.
bool isCelebrating(const GameObj& actor) {
    return GameUI::state == GameUI::ST_STAGECLEAR && actor.teamID == team::players;
}

// Reports kills in batches of ten: counting from 0, the 11th call reports 10 and leaves 1, so the
// next report comes with the 21st.
void countKill() {
    if (++GameUI::killCount <= 10) return;
    GameUI::incrementAchievement(services::Achievement::someKills, 10);
    GameUI::incrementAchievement(services::Achievement::manyKills, 10);
    GameUI::killCount -= 10;
}

}  // namespace

// Both sides run this, so each hurt is tried twice: the victim's invulnerability or a spent shot stops the second.
void GameObj::onTrigger(Collider& col) {
    Object& touched = col.object();
    auto* other = touched.getInParent<GameObj>();
    const bool isFoe = other && other->teamID != teamID;
    if (!other || isFoe) colFrame = Common::FrameCount() + 1;
    if (crashesInto(touched, other)) onCrash(touched);
    if (!isFoe || touched.get<Pickup>()) return;

    if (isOpenToHurt(*this) && other->teamID >= 0) other->strike(*this);
    if (!isWall(touched) && isOpenToHurt(*other) && other->teamID >= 0) strike(*other);
}

void GameObj::onCollision(Collider& col) {
    Object& touched = col.object();
    auto* other = touched.getInParent<GameObj>();
    if (crashesInto(touched, other)) {
        onCrash(touched);
    } else if (other && other->teamID != teamID && other->teamID >= 0 && isOpenToHurt(*this)) {
        other->strike(*this);
    }
}

bool GameObj::crashesInto(const Object& touched, const GameObj* other) const {
    return isWall(touched) && (!other || other->teamID != teamID || hitOwnWalls);
}

void GameObj::strike(GameObj& victim) {
    // Worked out before onHurt() lowers the hit points. onAttack() follows even if the victim
    // refused, and the figure leaves out hurtRatio and weaponResistance.
    const float most = std::min(damage, victim.hp);
    victim.onHurt(*this);
    onAttack(victim, most);
}

bool GameObj::refusesHurt(const GameObj& objAttack) const {
    return objAttack.isOtherPlayer || isOtherPlayer || objAttack.damage <= 0 || &objAttack == Player::GetMyPlayer() ||
           MapManager::isOutside(pos, 2, 12) || (teamID <= 0 && objAttack.teamID != team::players) ||
           Common::FrameCount() < invFrame || isCelebrating(*this);
}

void GameObj::onHurt(GameObj& objAttack) {
    if (refusesHurt(objAttack)) return;
    hurtPos = objAttack.object().position();

    float raw = hurtRatio * objAttack.damage;
    if (objAttack.isSpecialWeapon) raw *= weaponResistance;
    // Capped so that hp stops at 0: with 3 left, a hit of 5 deals 3, and the totals below count 3.
    const float dealt = std::min(raw, hp);
    hp -= dealt;
    myDamage += dealt;
    if (objAttack.teamID == team::players) GameUI::damageDone += dealt;
    if (this == Player::GetMyPlayer()) GameUI::damageTaken += dealt;
    // Small hits pile up before the peers are told: three hits of 4 make 12 and go out once.
    if (myDamage > 10) {
        Common::sendHP(this);
        myDamage = 0;
    }

    if (hp <= 0) {
        die();
        return;
    }
    startHurtSpell();
    Common::PlaySound(hitSound.empty() ? "hit1" : hitSound);
    if (hurtState >= 1) {
        setState(hurtState);
        sendAction();
    }
}

void GameObj::die() {
    if (dieState <= 0) return;
    if (teamID == team::enemies) countKill();
    // The state comes first, since sendAction() sends the current one.
    setState(dieState);
    sendAction();
}

void GameObj::startHurtSpell() {
    hurtFrame = Common::FrameCount() + 1;
    if (invFrameHurt >= 1) invFrame = Common::FrameCount() + invFrameHurt;
    // Adds whole blinks, so one under way keeps its beat: an invFrameHurt of 12 adds 15. A count
    // above blinkTicks is left alone, or quick hits would pile up.
    if (flashFrame <= blinkTicks) flashFrame += invFrameHurt - invFrameHurt % blinkTicks + blinkTicks;
}

void GameObj::onAttack(GameObj& /*objProne*/, float /*damageDone*/) {
    attackFrame = Common::FrameCount() + 1;
}

void GameObj::onCrash(Object& /*objWall*/) {
    if (isOtherPlayer || isCelebrating(*this)) return;
    if (Common::FrameCount() < invFrame && object().get<Player>()) return;
    if (this == Player::GetMyPlayer()) log("{} crash", Common::FrameCount());
    crashFrame = Common::FrameCount() + 1;
}

void GameObj::initFlash() {
    // render and colorList run in step. Call this only at normal colours, since updateFlash()
    // restores what is stored here.
    render.clear();
    colorList.clear();
    for (MeshRenderer* renderer : object().getAllInChildren<MeshRenderer>()) {
        render.emplace_back(renderer);
        colorList.push_back(renderer->material.color);
    }
}

void GameObj::updateFlash() {
    // From 15, the count brightens at 12, restores at 10, and ends restored at 0. Each restore
    // keeps the next brightening from adding to the last.
    const int beat = --flashFrame % blinkTicks;
    for (size_t i = 0; i < render.size(); ++i) {
        if (!render[i]) continue;
        Color& color = render[i]->material.color;
        if (beat == 2) color = {color.r, color.g + 2, color.b + 1, 1};
        if (beat == 0) color = colorList[i];
    }
}

}  // namespace game
