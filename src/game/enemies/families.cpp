#include <array>

#include "game/enemies/script.h"
#include "game/enemies/script_order.h"

namespace game {

// Each is defined in the file of its name.
Scripts atomicBoyScripts();
Scripts beamGunScripts();
Scripts behemothScripts();
Scripts blackBirdScripts();
Scripts brainScripts();
Scripts bubbleScripts();
Scripts crosserScripts();
Scripts crushinatorScripts();
Scripts cycloniusScripts();
Scripts factoryScripts();
Scripts fighterScripts();
Scripts flyerScripts();
Scripts fortressScripts();
Scripts greatOneScripts();
Scripts groundTroopScripts();
Scripts gukiScripts();
Scripts halcyonScripts();
Scripts invidiousScripts();
Scripts maliceScripts();
Scripts minerScripts();
Scripts protohydraScripts();
Scripts recyclerScripts();
Scripts rockScripts();
Scripts schlurgleScripts();
Scripts serpentScripts();
Scripts sewerScripts();
Scripts skyBreakerScripts();
Scripts submarineScripts();
Scripts swarmScripts();
Scripts templeScripts();
Scripts terrivoreScripts();
Scripts tumblerScripts();
Scripts turretScripts();
Scripts verminScripts();

namespace {

constexpr Scripts (*families[])() = {
    atomicBoyScripts, beamGunScripts,     behemothScripts,    blackBirdScripts, brainScripts,   bubbleScripts,
    crosserScripts,   crushinatorScripts, cycloniusScripts,   factoryScripts,   fighterScripts, flyerScripts,
    fortressScripts,  greatOneScripts,    groundTroopScripts, gukiScripts,      halcyonScripts, invidiousScripts,
    maliceScripts,    minerScripts,       protohydraScripts,  recyclerScripts,  rockScripts,    schlurgleScripts,
    serpentScripts,   sewerScripts,       skyBreakerScripts,  submarineScripts, swarmScripts,   templeScripts,
    terrivoreScripts, tumblerScripts,     turretScripts,      verminScripts,
};

struct Turn {
    Tick (*run)(Enemy&) = nullptr;
    int number = 0;
};

constexpr int firstState = Enemy::ENEMYPLANE1;
constexpr int stateCount = 2000;

std::array<Turn, stateCount> turnsByState() {
    std::array<Turn, stateCount> turns{};
    int number = 0;
    for (const auto& states : ScriptOrder::turns) {
        ++number;
        for (const int state : states) {
            if (state != 0) turns[state - firstState].number = number;
        }
    }
    for (const auto family : families) {
        for (const Script& script : family()) turns[script.state - firstState].run = script.run;
    }
    return turns;
}

Turn turnOf(int state) {
    static const auto turns = turnsByState();
    return isBetween(state, firstState, firstState + stateCount - 1) ? turns[state - firstState] : Turn{};
}

}  // namespace

bool hasScript(int state) {
    return turnOf(state).run != nullptr;
}

void runScripts(Enemy& enemy) {
    for (int lastTurn = -1;;) {
        const Turn turn = turnOf(enemy.state);
        if (!turn.run || turn.number <= lastTurn || turn.run(enemy) == Tick::end) return;
        lastTurn = turn.number;
    }
}

}  // namespace game
