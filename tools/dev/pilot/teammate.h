#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "app/game.h"
#include "dev/pilot/autopilot.h"

namespace dev {

/// Plays co-op as a person would: through the menus with the mouse, and then by autopilot. Whatever it waits for in
/// vain throws.
class Teammate {
public:
    /// `speed` is in multiples of real time. A machine that cannot keep up plays slower.
    Teammate(app::Game& game, double speed) : game(game), stepTime(1 / (60 * speed)) {}

    /// From the title, through the hangar, until the lobby is connected.
    void enterLobby(int charID = 0);
    /// Opens a room and returns once its stage is built.
    void host(int mapID, int checkPointID = 0);
    /// Enters the first room of the list once that holds so many players, and returns in its stage.
    void join(int playerCount);

    void step();
    void playUntil(std::string_view what, const std::function<bool()>& isMet);
    /// Waits for a button to be there, and clicks it.
    void click(std::string_view name);

    bool isFlying = true;
    bool isInvulnerable = true;
    std::function<void()> afterStep;
    std::chrono::seconds patience{300};

private:
    void waitForState(int state);

    app::Game& game;
    std::chrono::duration<double> stepTime;
    std::chrono::steady_clock::time_point nextStep;
    Hands hands;
    Autopilot pilot;
};

}  // namespace dev
