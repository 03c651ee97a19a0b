/*
 * Starts the shared services and answers questions about the room. start() sets up the music,
 * routes the room's calls to Common::receive and publishes this component through GetInstance().
 * Each tick then advances the clock that other code reads through FrameCount().
 */
#include "game/core/common.h"

#include "game/core/clock.h"
#include "game/core/sound.h"
#include "game/net/handlers.h"
#include "services/rooms/rooms_client.h"

namespace game {
namespace {

Ref<CommonServices> common;

}  // namespace

void CommonServices::start() {
    Common::music.loop = true;
    Common::music.setVolume(0.5f);
    services::RoomsClient::current().setCallHandler(Common::receive);
    common = this;
}

void CommonServices::tick() {
    ++Common::frameCount;
    Common::fadeMusic();
}

CommonServices* Common::GetInstance() {
    return common;
}

std::string Common::getMyPlayerID() {
    return playerID(services::RoomsClient::current().actorNumber());
}

std::string Common::playerID(int actorNumber) {
    return "p" + std::to_string(actorNumber);
}

bool Common::isMasterClient() {
    return services::RoomsClient::current().isMasterClient();
}

}  // namespace game
