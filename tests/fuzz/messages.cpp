// An input is a run of packets, each after a byte for its sender and a byte for its length. They go to a game that is
// flying a stage, which takes a step after each.

#include "protocol/messages.h"

#include "dev/scratch_game.h"
#include "fuzz/target.h"
#include "game/enemies/enemy.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/net/handlers.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "game/stage/registry.h"
#include "game/weapons/weapon.h"
#include "support/practice_stage.h"

using namespace game;

namespace {

/// Outside a room the game is actor 0, and takes that number for the master's too.
void startStage(app::Game& game) {
    // These statics outlive an input, and its packets may have changed them, so each start sets
    // them anew.
    GameUI::isMulti = true;
    GameUI::mapID = 1;
    GameUI::checkPointID = 1;
    NetplayMenu::playerList = {{0, "me"}, {1, "Ann"}};
    // The loop below waits for this state's frame counter, which game.step() has to advance.
    GameUI::setState(GameUI::ST_READY);
    while (GameUI::stateFrame < 10) game.step();
    // Ann's ship comes in through the same entry as a received call. The seeds and the loop below
    // address it as p1.
    Common::receive(1, {"receiveSpawnPlayer", {"p1", "Ann", 5, 0, "de", 7000}});
    game.step();
    Common::hasGameStatus = false;
}

// What must hold after any accepted packet. Empty entries in the map are allowed; a position with
// an infinite or NaN coordinate is not, and its length shows it.
bool isSane() {
    for (const auto& [id, actor] : MapManager::objectMap) {
        if (actor && !std::isfinite(length(actor->object().position()))) return false;
    }
    return Common::isMap(GameUI::mapID) && GameUI::checkPointID >= 0 && GameUI::difficulty <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once for the whole process, so whatever startStage does not reset carries over to the
    // next input.
    static dev::ScratchGame game;
    // The count is 1 just for the first input, before startStage steps the game, so the templates
    // are added once.
    if (game.engine.scene.stepCount() == 1) game.engine.library.addTemplates(practiceStage);
    startStage(game);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    // A single byte left over is no header and ends the input.
    while (input.size() >= 2) {
        const int sender = input[0] & 1;
        // The cast keeps a length above 127 from turning negative. substr cuts a length beyond the
        // end, so 200 with 10 bytes left yields 10.
        const std::string_view packet = input.substr(2, static_cast<std::uint8_t>(input[1]));
        // Skips what was really taken, not the length claimed, and so cannot pass the end.
        input.remove_prefix(2 + packet.size());

        const auto message = protocol::decodeToRelay(packet);
        const protocol::Call* call = message ? std::get_if<protocol::Call>(&*message) : nullptr;
        // Packets that do not decode to a call are skipped without a step.
        if (!call) continue;
        // Lifts any lock that an earlier packet left on the ship. An input can have removed the
        // ship, hence the check.
        if (GameObj* ship = MapManager::getObject("p1")) ship->lockStateFrame = 0;
        Common::receive(sender, *call);
        game.step();
        // The abort makes a broken state count as a crash, which is how a fuzzer notices it.
        if (!isSane()) std::abort();
    }
    return 0;
}

std::vector<std::string> fuzzSeeds() {
    // Writes the header that the loop above reads. The length has one byte, so a packet must stay
    // within 255.
    const auto from = [](char peer, const protocol::Call& call) {
        const std::string packet = protocol::encodeToRelay(call);
        return std::string{peer, static_cast<char>(packet.size())} + packet;
    };
    const Vec3 at(70, 2, 0);
    const auto action = [&](const char* id, int state) {
        return from(
            1, {"receiveAction", {"p1", id, state, at, at, Vec3(0.5f), 9.0f, 100.0f, 5, "p0", 1, 3, 5, at, 0, 7, 0}});
    };
    return {
        action("p1", GameObj::S_FLYTO) + from(1, {"receiveCharge", {"p1", Weapon::fxCharge}}) +
            from(1, {"receiveWeapon", {"p1", "p1", at, Weapon::weaponCharge}}) +
            from(1, {"receiveSuper", {"p1", "p1", at}}) + action("p1", GameObj::S_DIE) +
            from(1, {"receiveRespawn", {"p0"}}) + from(1, {"receiveSpawnPlayer", {"p1", "Ann", 3, 1, "jp", 7000}}),
        action(nearTurret, Enemy::ENEMYTURRETBULLET) +
            from(1, {"receivePos", {"p1", nearTurret, at, at, at, protocol::NullText{}, at, 0.5f}}) +
            from(1, {"receiveHP", {nearTurret, 1.0f}}) + action(farTurret, GameObj::S_DIE) +
            from(1, {"receiveRemove", {smallHeart}}) + from(1, {"receiveDead", {farTurret}}),
        from(0, {"receiveGameStatus", {1, 0.5f, 7, "p1_A%5Fn_5_1_7000_de", "p1,e100_-20_0", 1, 1, at, 6.0f, 91.5f}}) +
            from(1, {"receiveCheckPoint", {0, 1}}) + from(1, {"receiveZone", {at, at, at}}) +
            from(1, {"receiveGameOver", {0}}) + from(1, {"receiveStage", {2}}) + from(1, {"receiveStageClear", {}}) +
            from(1, {"receiveRestartMap", {"p1", at}}),
    };
}
