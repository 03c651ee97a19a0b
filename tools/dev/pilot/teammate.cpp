/*
 * Drives a whole game from the title to the stage by clicking through menus. Every wait goes
 * through playUntil, which keeps stepping the game until a condition holds or patience runs out.
 * Each step paces itself, lets the pilot press its keys, and only then runs the game.
 */
#include "dev/pilot/teammate.h"

#include <fmt/core.h>

#include <thread>

#include "game/core/clock.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"

namespace dev {

using namespace game;
using Clock = std::chrono::steady_clock;

void Teammate::step() {
    std::this_thread::sleep_until(nextStep);
    // After a step that took too long the schedule restarts from now, so that lost time is not
    // made up in a burst.
    nextStep = std::max(nextStep + std::chrono::duration_cast<Clock::duration>(stepTime), Clock::now());
    // Renewed at each step. The 10 frames equal the margin in costOfCourse, so the pilot still
    // dodges while nothing can hurt it.
    if (Player* ship = Player::GetMyPlayer(); ship && isInvulnerable) ship->invFrame = Common::FrameCount() + 10;
    if (isFlying && MapManager::rootRoom) pilot.act();
    game.step();
    if (afterStep) afterStep();
}

void Teammate::playUntil(std::string_view what, const std::function<bool()>& isMet) {
    // The condition is tested before each step, so one that already holds costs no step.
    for (const auto deadline = Clock::now() + patience; !isMet(); step()) {
        if (Clock::now() < deadline) continue;
        throw std::runtime_error(fmt::format("waited in vain for {}, in state {}", what, GameUI::state));
    }
}

void Teammate::waitForState(int state) {
    // Waits for a few frames of the new state, not just for its number.
    playUntil(fmt::format("state {}", state), [state] { return GameUI::state == state && GameUI::stateFrame > 2; });
}

void Teammate::click(std::string_view name) {
    // The condition does the clicking itself, and is tried once a step until the button exists.
    // The two steps after it let the click take effect.
    playUntil(name, [&] { return hands.click(name); });
    step();
    step();
}

void Teammate::enterLobby(int charID) {
    waitForState(GameUI::ST_TITLE);
    click("btnMulti");
    waitForState(GameUI::ST_CHARSELECT);
    click(fmt::format("uichar{}", charID));
    click("btnLaunch");
    waitForState(GameUI::ST_LOBBY);
    playUntil("the lobby", [this] { return game.services.rooms.isConnected(); });
}

void Teammate::host(int mapID, int checkPointID) {
    // Also chooses the map's quest.
    GameUI::unlockedStage[GameUI::updateRecordID(mapID, true)] = mapID;
    click("btnNewGame");
    waitForState(GameUI::ST_STAGESELECT);
    click(fmt::format("btnStage{}", mapID));
    GameUI::checkPointID = checkPointID;
    click("btnLaunch");
    playUntil("the stage", [] { return MapManager::rootRoom && GameUI::state == GameUI::ST_READY; });
}

void Teammate::join(int playerCount) {
    const auto& rooms = game.services.rooms;
    playUntil("a seat", [&] {
        const auto& list = rooms.roomList();
        // Again and again, since a click is lost on a row that the list replaces under it.
        if (rooms.state() == services::RoomsState::inLobby && !list.empty() &&
            list.front().playerCount == playerCount && GameUI::stateFrame % 10 == 0) {
            hands.click("roombutton");
        }
        return rooms.isInRoom();
    });
    playUntil("the status", [] { return MapManager::rootRoom && GameUI::state != GameUI::ST_LOBBY; });
}

}  // namespace dev
