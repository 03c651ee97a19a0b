/*
 * Applies messages from other peers to the local stage: state changes, positions, hit points,
 * deaths and removals. The action, position and hit point handlers find their actor through
 * subjectOf, which yields null if it is absent or is a ship that the sender does not own. An
 * action or position that comes back to its own sender stops after the bookkeeping, since that
 * peer already has the newer state.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/geometry.h"
#include "game/enemies/script.h"
#include "game/flow/profile.h"
#include "game/net/handlers.h"
#include "game/stage/characters.h"
#include "game/stage/pickup.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "game/weapons/weapon.h"

namespace game::Common {
namespace {

/// More than any map holds.
constexpr size_t mostDead = 10000;

/// The actor that a message is about, if it is here and the sender may speak for it.
GameObj* subjectOf(const Sender& from, const std::string& objectID) {
    GameObj* obj = MapManager::getObject(objectID);
    return obj && from.speaksFor(*obj) ? obj : nullptr;
}

// A state of 0 or less never matches, even when one of the listed fields holds that same value.
bool isAmong(int state, std::initializer_list<int> states) {
    return state > 0 && std::ranges::count(states, state) > 0;
}

/// Another kind's script would look for parts that this actor does not have.
bool canBeIn(const GameObj& obj, int state) {
    if (isAmong(state, {obj.state, obj.defaultState, obj.introState, obj.hurtState, obj.dieState})) return true;
    if (dynamic_cast<const Player*>(&obj)) return isAmong(state, {GameObj::S_FLYTO, GameObj::S_UTURN, GameObj::S_DIE});
    if (dynamic_cast<const Pickup*>(&obj)) return state == Pickup::ST_CLEAR && obj.name().ends_with("clear");
    // States are grouped by tens: with a defaultState of 120, the states 120 to 129 pass if they
    // have a script, while 130 does not.
    const bool isOfItsKind = state / 10 == obj.defaultState / 10 && hasScript(state);
    return dynamic_cast<const Enemy*>(&obj) && (state == GameObj::S_DIE || isOfItsKind);
}

bool isPetOrNone(int petType) {
    return petType == -1 || MapManager::petList[petType];
}

// A pet is replaced only when its type differs, so repeated actions do not respawn it. A negative
// type leaves the present pet alone.
void matchPet(Player& ship, int slot, int petType) {
    if (petType < 0 || ship.petIn(slot) == petType) return;
    if (ship.objPet[slot]) destroy(&ship.objPet[slot]->object());
    ship.givePet(slot, petType);
}

// Reads the ship's powLv, so the caller has to store the new level first. An occupied shield slot
// is left as it is, which keeps repeated actions from giving shield after shield.
void matchShield(Player& ship, Vec3 pos) {
    if (ship.powLv <= 0 || ship.objPet[Player::shieldSlot]) return;
    if (ship.charID == character::paul) ship.giveShield(Weapon::shieldPaul, pos);
    if (ship.charID == character::bigTed) ship.giveShield(Weapon::shieldTed, pos);
}

// An empty ID keeps the present target. Otherwise targetObj may become null while targetID still
// names an object that is not here.
void aimAt(GameObj& obj, const std::string& targetID) {
    if (targetID.empty()) return;
    obj.targetID = targetID;
    obj.targetObj = MapManager::getObject(targetID);
}

void putAt(GameObj& obj, Vec3 pos, Vec3 euler) {
    obj.placeAt(pos);
    obj.object().setEulerAngles(euler);
}

}  // namespace

// Only ships are tied to one sender, the one whose id is their objectID. Other actors are shared,
// so each peer may report on them.
bool Sender::speaksFor(const GameObj& obj) const {
    return !dynamic_cast<const Player*>(&obj) || obj.objectID == id;
}

void receiveAction(const Sender& from, std::string senderID, std::string objectID, int state, Vec3 pos, Vec3 euler,
                   Vec3 vel, float hp, float maxHP, int rndID, OptionalText targetID, int spawnID, int level, int powLv,
                   Vec3 screenPos, int petType1, int petType2, int /*weaponType*/) {
    GameObj* obj = subjectOf(from, objectID);
    // All checks come before the first write, so a refused action changes nothing.
    if (senderID != from.id || !obj || !canBeIn(*obj, state) || !isPetOrNone(petType1) || !isPetOrNone(petType2))
        return;
    if (spawnID < 0 || level < 0 || !isBetween(powLv, 0, GameUI::maxPowerLv)) return;

    obj->ownerID = senderID;
    // Recorded before the return below, so the death counts even if the message is the peer's own
    // or the actor is locked.
    if (hp <= 0) MapManager::addDead(objectID);
    if (from.isMe || obj->lockStateFrame >= FrameCount()) return;

    auto* ship = dynamic_cast<Player*>(obj);
    if (ship) {
        matchPet(*ship, 0, petType1);
        matchPet(*ship, 1, petType2);
    }
    Object& body = obj->object();
    if (state == GameObj::S_FLYTO) {
        // No two cameras are quite in step, so a ship goes to the same place on the screen.
        obj->targetPos = screenPos + MapManager::targetCamPos;
    } else {
        putAt(*obj, pos, euler);
    }
    // Built from the body's position and axes, so it has to follow putAt. In S_FLYTO the body has
    // not been moved, and its present place is used.
    obj->hurtPos = body.position() + body.forward() + body.up() * 1.5f;
    obj->powLv = powLv;
    obj->level = level;
    obj->maxHP = maxHP;
    obj->rndID = rndID;
    obj->spawnID = spawnID;
    if (ship) matchShield(*ship, pos);

    // Every peer shoots at its own copy of an enemy, and none may undo the others' hits.
    const bool isFoe = obj->teamID > team::players;
    // A foe at 40 stays at 40 when the message says 55 and drops to 30 when it says 30. Other
    // actors take the value as sent and can also gain.
    obj->hp = isFoe ? std::min(obj->hp, hp) : hp;
    if (isFoe) aimAt(*obj, targetID);
    obj->setState(state);
    // Written after setState, so that the sender's velocity prevails over whatever the change of
    // state leaves there.
    obj->vel = vel;
}

void receivePos(const Sender& from, std::string senderID, std::string objectID, Vec3 pos, Vec3 euler, Vec3 vel,
                OptionalText targetID, Vec3 targetPos, float walkSpeed) {
    GameObj* obj = subjectOf(from, objectID);
    if (senderID != from.id || !obj) return;
    obj->ownerID = senderID;
    if (from.isMe || FrameCount() < obj->lockStateFrame) return;

    putAt(*obj, pos, euler);
    obj->vel = vel;
    obj->walkSpeed = walkSpeed;
    obj->targetPos = targetPos;
    aimAt(*obj, targetID);
}

// Can only lower hit points, so a repeated or outdated message has no effect. Reaching 0 here
// neither records a death nor changes the state.
void receiveHP(const Sender& from, std::string objectID, float hp) {
    if (GameObj* obj = subjectOf(from, objectID)) obj->hp = std::min(obj->hp, hp);
}

// The ID is not looked up, so the death of an object that is not here is recorded too.
void receiveDead(const Sender&, std::string objectID) {
    // The status lists the dead between commas.
    if (objectID.find(',') == objectID.npos && MapManager::deadMap.size() < mostDead) MapManager::addDead(objectID);
}

// The cast limits removal to pickups and passes on the null of an unknown ID. A private pickup
// stays.
void receiveRemove(const Sender&, std::string objectID) {
    auto* pickup = dynamic_cast<Pickup*>(MapManager::getObject(objectID));
    if (pickup && !pickup->isPrivate()) MapManager::removeObject(pickup);
}

}  // namespace game::Common
