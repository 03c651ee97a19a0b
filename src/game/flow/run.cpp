/*
 * Makes the local ship from the profile's choices; a respawn takes the same path and then moves
 * the ship to the camera's target.
 */
#include "game/flow/run.h"

#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/flow/profile.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"
#include "services/rooms/rooms_client.h"

namespace game::GameUI {

GameObj* spawnMyPlayer() {
    const auto& nickname = services::RoomsClient::current().nickname();
    Player* ship = MapManager::spawnPlayer(Common::getMyPlayerID(), nickname, mySkinID, myRank, myCountry, myRating);
    // invFrame holds the tick at which the protection ends, not a duration.
    if (ship) ship->invFrame = Common::FrameCount() + 60;
    return ship;
}

GameObj* respawnMyPlayer() {
    GameObj* ship = spawnMyPlayer();
    if (ship) ship->placeAt(MapManager::targetCamPos);
    return ship;
}

}  // namespace game::GameUI
