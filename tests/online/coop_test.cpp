/*
 * Plays whole co-op games between processes: a host in a child process and the joining player in
 * the test's own, both on one TestServer. The two share no variables, so each side acts on its own
 * copy of the game and waits there until the other's deeds have come over the network. A test
 * hands the host its part first, then joins and settles in; the host starts as p1 and the joiner
 * is p2.
 */
#include <list>

#include "dev/child_process.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/net/netplay_menu.h"
#include "game/stage/play_field.h"
#include "online/online_game.h"

namespace game {
namespace {

using namespace GameUI;

// False for an id without a ship as well. The last comparison is strict, so a ship locked for the
// current frame does not count as flying yet.
bool isFlying(std::string_view id) {
    const Player* ship = shipOf(id);
    return ship && ship->hp > 0 && ship->state != GameObj::S_FLYIN && ship->lockStateFrame < Common::FrameCount();
}

/// A ship that dies while it is still being announced comes back.
void settleIn(OnlineGame& player) {
    player.playUntil("both ships", [] { return isFlying("p1") && isFlying("p2") && stateFrame > 370; });
}

void crash() {
    // The state changes in this process first; sendAction then tells the other one.
    Player::GetMyPlayer()->setState(GameObj::S_DIE);
    Player::GetMyPlayer()->sendAction();
}

/// Real games, a process each. The others play on when their part is over, until the test ends.
struct Coop : testing::Test {
    void addPlayer(std::function<void(OnlineGame&)> part) {
        const TempDir& folder = folders.emplace_back();
        others.emplace_back([&] {
            OnlineGame player(server, folder);
            player.enterLobby(1);
            part(player);
            player.playUntil("the end", [] { return false; });
        });
    }

    void addHost(std::function<void(OnlineGame&)> part) {
        addPlayer([&](OnlineGame& host) {
            host.host(1);
            settleIn(host);
            part(host);
        });
    }

    OnlineGame& join() {
        me.emplace(server, data).enterLobby();
        me->join(1);
        return *me;
    }

    // Members go in reverse order: first the own game, then the child processes, and after them
    // the folders and the server they use.
    TestServer server;
    std::list<TempDir> folders;
    std::list<dev::ChildProcess> others;
    TempDir data;
    std::optional<OnlineGame> me;
};

TEST_F(Coop, APlayerRevivesAnother) {
    addHost([](OnlineGame& host) {
        host.playUntil("a capsule", [] { return MapManager::getObject("respawnp2"); });
        // Brought in only after a second, so that the fallen player has surely seen its wait begin.
        host.playUntil("the revival", [] {
            GameObj* capsule = MapManager::getObject("respawnp2");
            // The condition does the work too: from frame 61 on it puts the capsule on the host's
            // ship at each asking. The capsule may already be gone by then, hence the null check.
            if (capsule && capsule->stateFrame > 60) capsule->placeAt(Player::GetMyPlayer()->pos);
            return isFlying("p2");
        });
        NetplayMenu::Disconnect();
    });
    settleIn(join());
    crash();
    me->run(3);
    EXPECT_EQ(textAt("txtLarge"), "AWAITING REVIVAL");
    // Left to itself the capsule would drift off the screen and revive the player too.
    me->playUntil("the revival", [] {
        if (GameObj* capsule = MapManager::getObject("respawnp2"); capsule && capsule->stateFrame > 9)
            capsule->stateFrame = 9;
        return isFlying("p2");
    });
    EXPECT_EQ(textAt("txtLarge"), "");
    // The host leaves after it has seen p2 fly, so inheriting the master's role shows that the
    // revival reached the other process.
    me->playUntil("the host to have seen it", [] { return Common::isMasterClient(); });
    EXPECT_EQ(state, ST_GAME);
}

TEST_F(Coop, EverybodyStartsAgainFromTheCheckpointWhenAllAreDown) {
    addHost([](OnlineGame& host) {
        host.playUntil("the other's crash", [] { return !isFlying("p2") && checkPointID == 1; });
        crash();
    });
    settleIn(join());
    me->playUntil("the checkpoint", [] { return checkPointID == 1; });
    crash();
    me->playUntil("the game over", [] {
        // Kept young, the capsule cannot bring p2 back before the host has crashed too.
        if (GameObj* capsule = MapManager::getObject("respawnp2")) capsule->stateFrame = 9;
        return state == ST_GAMEOVER;
    });
    EXPECT_EQ(findObject("btnContinue"), nullptr);
    me->playUntil("the new start", [] { return state == ST_READY && stateFrame == 10; });
    EXPECT_NEAR(MapManager::targetCamPos.x, 60, 1);
    me->playUntil("both ships", [] { return isFlying("p1") && isFlying("p2"); });
}

TEST_F(Coop, TheNextPlayerTakesOverFromAMasterWhoQuits) {
    addHost([](OnlineGame& host) {
        host.click("btnPause");
        host.click("btnQuit");
        host.waitFor(ST_LOBBY);
        host.join(1);
    });
    join().playUntil("the role", [] { return Common::isMasterClient(); });
    EXPECT_EQ(shipOf("p1"), nullptr);
    // Ids stay with their players while seats move up: without p1, p2 holds seat 0, and the
    // returning host gets the new id p3.
    EXPECT_EQ(NetplayMenu::mySeatID(), 0);
    me->playUntil("the old master to be back", [] { return isFlying("p3"); });
    EXPECT_EQ(shipOf("p3")->charID, 1);
}

TEST_F(Coop, ADeadServerEndsAtTheTitleWithTheProgressSaved) {
    addHost([](OnlineGame&) {});
    settleIn(join());
    myCoin = 555;
    // SIGKILL cannot be caught, so the server has no chance to close its connections in good
    // order.
    server.stop(SIGKILL);
    me->waitFor(ST_DISCONNECT);
    EXPECT_EQ(textAt("txtLarge"), "CONNECTION LOST");
    me->waitFor(ST_TITLE);
    EXPECT_GE(myCoin, 555);
    EXPECT_FALSE(isMulti);
}

}  // namespace
}  // namespace game
