/*
 * Brings objects, weapons and ships under the stage root. spawnOnStage() builds a new instance,
 * while spawnWeapon() goes through Inst(), which may reuse a pooled one, and then arms each actor
 * inside it. spawnPlayer() builds on spawnOnStage(): it fills in the ship's identity, registers
 * it, and finishes the local ship with setMyPlayer().
 */
#include "game/stage/spawning.h"

#include "engine/base/log.h"
#include "engine/base/missing.h"
#include "engine/scene/scene.h"
#include "game/core/common.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/template_lists.h"
#include "services/rooms/rooms_client.h"

namespace game::MapManager {
namespace {

void arm(GameObj& weapon, GameObj& owner, int type) {
    // Each weapon is moved directly under the stage root, so it no longer depends on the object it
    // was grouped in.
    weapon.object().setParent(rootRoom);
    weapon.isOtherPlayer = owner.isOtherPlayer;
    weapon.teamID = owner.teamID;
    weapon.charID = owner.charID;
    weapon.objParent = &owner;
    weapon.weaponType = type;
    weapon.weaponLV = owner.weaponLV;
    weapon.baseDamage = owner.baseDamage;
    weapon.damage = owner.damage;
}

void takeSeat(Player& ship, const std::string& id) {
    const auto& seated = services::RoomsClient::current().players();
    for (size_t seat = 0; seat < seated.size(); ++seat) {
        if (id != Common::playerID(seated[seat].actorNumber)) continue;
        // The colour follows the place in the room's list. An id found in no seat keeps the colour
        // set before and is not marked human.
        ship.colorID = static_cast<int>(seat);
        ship.setHumanPlayer();
    }
}

}  // namespace

Object* spawnOnStage(Template blueprint, Vec3 position, Quat rotation) {
    if (!blueprint) return nullptr;
    Object& made = instantiate(*blueprint, position, rotation);
    made.setParent(rootRoom);
    return &made;
}

GameObj* spawnWeapon(GameObj* owner, Vec3 position, int type) {
    if (!rootRoom || !owner) return nullptr;
    // The type is used as an index unchecked, so it must lie within weaponList.
    if (!weaponList[type]) {
        reportMissing("template", fmt::format("weapon {}", type));
        return nullptr;
    }
    Object& made = Inst(*weaponList[type], position, owner->object().rotation());
    GameObj* last = nullptr;
    for (GameObj* weapon : made.getAllInChildren<GameObj>()) {
        arm(*weapon, *owner, type);
        last = weapon;
    }
    // A mere container is empty of weapons by now and is dropped. If the root is itself a weapon,
    // it stays.
    if (!made.get<GameObj>()) destroy(&made);
    return last;
}

Player* spawnPlayer(const std::string& id, const std::string& name, int skinID, int rank, const std::string& country,
                    int rating) {
    if (!rootRoom) {
        log("no root room");
        return nullptr;
    }
    // An id already registered yields its ship unchanged; the other arguments are ignored.
    if (const GameObj* existing = getObject(id)) return existing->object().get<Player>();

    const Object* made = spawnOnStage(charList[skinID], targetCamPos, fromEuler({0, 90, 0}));
    auto* ship = made ? made->get<Player>() : nullptr;
    if (!ship) {
        reportMissing("template", fmt::format("ship {}", skinID));
        return nullptr;
    }
    // Must precede setMyPlayer(), which looks up the stats by charID.
    ship->charID = skinID;
    ship->colorID = 0;
    ship->teamID = team::players;
    if (GameUI::isMulti) takeSeat(*ship, id);
    ship->pos = targetCamPos;
    ship->nickName = name;
    ship->rank = rank;
    ship->rating = rating;
    ship->country = country;
    // Set before setMyPlayer(), because givePet() copies this flag to the pets.
    ship->isOtherPlayer = id != Common::getMyPlayerID();
    // A ship that returns after its death would otherwise be destroyed by addObjectID() as one of
    // the dead.
    deadMap.erase(id);
    addObjectID(id, *ship);
    if (!ship->isOtherPlayer) {
        ship->setMyPlayer();
        ship->level = GameUI::charLevel[GameUI::myCharID];
    }
    return ship;
}

}  // namespace game::MapManager
