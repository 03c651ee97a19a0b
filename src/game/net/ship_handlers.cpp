/*
 * Applies messages about the players' ships: spawning, charging, shots, supers and revival.
 * Charges, shots and supers go through copyOf, so they act only on the sender's own ship and only
 * at the other peers. A spawn must name its sender, while a revival may come from any peer but
 * must name an ID that has a seat.
 */
#include "game/flow/tuning.h"
#include "game/net/handlers.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "game/stage/pickup.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "game/weapons/weapon.h"

namespace game::Common {
namespace {

/// This peer's copy of the sender's ship, if that is the ship that the message names. The sender itself has none.
Player* copyOf(const Sender& from, const std::string& objectID) {
    return from.isMe || objectID != from.id ? nullptr : dynamic_cast<Player*>(MapManager::getObject(objectID));
}

bool isChargeShot(int kind) {
    return kind == Weapon::weaponChargeSmall || kind == Weapon::weaponCharge || kind == Weapon::weaponCharge2;
}

}  // namespace

Player* spawnAnnouncedShip(const std::string& id, const std::string& name, int skinID, int rank,
                           const std::string& country, int rating) {
    if (!MapManager::charList[skinID]) return nullptr;
    return MapManager::spawnPlayer(id, NetplayMenu::shortName(name), skinID, rank, country, rating);
}

void receiveSpawnPlayer(const Sender& from, std::string objectID, std::string name, int skinID, int rank,
                        std::string country, int rating) {
    // The skin is checked here as well as in spawnAnnouncedShip, because the old ship is removed
    // in between. Otherwise an unknown skin would take the ship away and put none in its place.
    if (objectID != from.id || !MapManager::charList[skinID]) return;
    GameObj* ship = MapManager::getObject(objectID);
    // A living ship is kept, so a repeated announcement neither replaces it nor restores its hit
    // points.
    if (ship && ship->hp > 0) return;
    MapManager::removeObject(ship);
    GameUI::updateDiff();
    spawnAnnouncedShip(objectID, name, skinID, rank, country, rating);
}

void receiveCharge(const Sender& from, std::string objectID, int type) {
    Player* ship = copyOf(from, objectID);
    if (!ship || (type != Weapon::fxCharge && type != Weapon::fxCharge2 && type != noCharge)) return;
    // The old glow goes first in each case, so a change from fxCharge to fxCharge2 does not leave
    // two. With noCharge nothing follows.
    ship->removeGlow();
    if (type != noCharge) ship->objCharge = MapManager::spawnWeapon(ship, ship->pos, type);
}

void receiveWeapon(const Sender& from, std::string senderID, std::string objectID, Vec3 pos, int weaponType) {
    Player* ship = copyOf(from, objectID);
    if (!ship || senderID != from.id || !MapManager::weaponList[weaponType]) return;
    if (isChargeShot(weaponType)) ship->removeGlow();
    ship->placeAt(pos);
    MapManager::spawnWeapon(ship, pos, weaponType);
}

void receiveSuper(const Sender& from, std::string senderID, std::string objectID, Vec3 pos) {
    Player* ship = copyOf(from, objectID);
    if (!ship || senderID != from.id) return;
    // doSuper takes no position, so the ship has to stand where the sender saw it beforehand.
    ship->placeAt(pos);
    ship->doSuper();
}

void receiveRespawn(const Sender&, std::string objectID) {
    if (NetplayMenu::getSeatID(objectID) >= 0) revivePlayer(objectID);
}

}  // namespace game::Common
