/*
 * Tests how the game treats calls from other players: sound ones take effect, the rest must change
 * nothing. Ann and Bo are bare clients that send what a test gives them; a call goes from tell()
 * through the server to the handler set in Room, which hands it to Common::receive and counts it.
 * The fixtures build on each other: Room connects the three clients, Joiner seats them as p1, p2
 * and p3, and Guest adds the master's status and lets the ships fly in. Calls hold their values by
 * position, so tests take a sound call and change values by index.
 */
#include "game/net/messages.h"

#include "engine/math/bounds.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/enemies/enemy.h"
#include "game/net/handlers.h"
#include "game/net/netplay_menu.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"
#include "online/online_game.h"
#include "support/test_clients.h"

namespace game {
namespace {

using namespace GameUI;
using MapManager::getObject;
using services::Call;
using services::NullText;
using services::Value;

/// A message with one of its values changed.
Call with(Call call, size_t index, Value value) {
    // The call came in by value, so the shared samples stay untouched. An index past the end
    // throws instead of adding a value.
    call.values.at(index) = std::move(value);
    return call;
}

// Indexes into the values of receiveAction, and to be kept in step with action(). Where slots have
// no name the count is set anew: actionPos follows actionState as 3, actionHP jumps to 6.
enum ActionField {
    actionSender,
    actionState = 2,
    actionPos,
    actionHP = 6,
    spawnID = 10,
    actionPower = 12,
    firstPet = 14
};

// A sound action to vary. Besides the named slots, index 5 is the velocity and 8 the rndID. Index
// 13 is a target counted from the camera: with the camera's target at x 50, -10 sends a ship to x
// 40.
Call action(const std::string& sender, const std::string& id, int state, float hp = 50) {
    return {"receiveAction",
            {sender, id, state, Vec3(90, 5, 0), Vec3(0, 90, 0), Vec3(0.25f, 0, 0.2f), hp, 120.0f, 33, NullText{}, 0, 2,
             0, Vec3(-10, 4, 0), -1, -1, 0}};
}

// Indexes 0 to 9 into the values of receiveGameStatus, without gaps and in the order of the sample
// below.
enum StatusField { statusMap, diff, seed, players, dead, bound, checkPoint, camera, speed, distance };

// Underscores part the fields of a player and commas part the players, so a name must have both
// escaped: Ann+%5F%2C is read as "Ann _,". The 5 is the charID, the 7 the rank.
const Call status{"receiveGameStatus",
                  {1, 0.5f, 123, "p1_Ann+%5F%2C_5_7_7100_de", "", 0, 0, Vec3(50, 0, 0), 6.0f, 91.5f}};

/// The real game in a room with two peers that say what the test tells them to.
struct Room : testing::Test {
    Room() {
        me.afterStep = [this] { pollOthers(); };
        rooms.setCallHandler([this](int sender, const Call& call) {
            // The count goes up after the call has been dealt with, so whoever waits for it finds
            // the effects in place. The game's own calls are not counted.
            Common::receive(sender, call);
            heard += sender != rooms.actorNumber();
        });
        ann.rooms.connect(NetplayMenu::gameVersion);
        bo.rooms.connect(NetplayMenu::gameVersion);
        me.enterLobby();
        me.playUntil("the others", [this] { return ann.rooms.isConnected() && bo.rooms.isConnected(); });
    }

    void pollOthers() {
        ann.rooms.poll();
        bo.rooms.poll();
    }

    /// No tick passes meanwhile.
    void until(const std::function<bool()>& isMet) {
        // Polls the three clients without stepping the game. Frame counters and moving objects
        // stand still, and whatever has changed afterwards comes from the calls.
        ASSERT_TRUE(waitUntil([&] {
            pollOthers();
            rooms.poll();
            return isMet();
        }));
    }

    void tell(TestPeer& peer, const Call& call) {
        peer.rooms.call(call.name, call.values);
        // The capture notes the count before polling begins. A call from either peer ends the
        // wait, so tests let them speak one at a time.
        until([&, before = heard] { return heard > before; });
    }

    void seat(TestPeer& peer, const std::string& room) {
        peer.rooms.joinRoom(room);
        // Both sides must agree on who is in the room; being in it is not enough for the game to
        // know the newcomer.
        until([&] { return peer.rooms.isInRoom() && rooms.players() == peer.rooms.players(); });
    }

    // Skips what the peer itself sent and gives null if nothing fits. The result points into the
    // peer's own list, so copy the call if more may arrive.
    static const Call* lastHeard(const TestPeer& peer, std::string_view name) {
        const Call* last = nullptr;
        for (const auto& [sender, call] : peer.calls) {
            if (call.name == name && sender != peer.rooms.actorNumber()) last = &call;
        }
        return last;
    }

    static int countWeapons(int kind) {
        return std::ranges::count(MapManager::rootRoom->getAllInChildren<Weapon>(), kind, &Weapon::weaponType);
    }

    TestServer server;
    TestPeers peers{server.addresses()};
    TestPeer& ann = peers.add("Ann");
    TestPeer& bo = peers.add("Bo");
    TempDir data;
    OnlineGame me{server, data};
    services::RoomsClient& rooms = me.app->services.rooms;
    int heard = 0;
};

/// Ann is p1 and the master, the game p2 and Bo p3. No status has come yet.
struct Joiner : Room {
    Joiner() {
        ann.rooms.createRoom("Ann", 10, {{"map", "map1"}, {"rating", 1}, {"maxPlayer", 5}, {"gameMode", 1}});
        me.playUntil("a seat", [&] {
            // Asked again and again while the client is still in the lobby, as Ann's room takes
            // time to appear and the join takes time to go through.
            if (rooms.state() == services::RoomsState::inLobby) pressButton("roombutton");
            return rooms.isInRoom();
        });
        // Ids follow the order of entry, so Bo may enter only after the game to become p3.
        seat(bo, "Ann");
    }
};

/// The same, once both ships have flown in.
struct Guest : Joiner {
    Guest() {
        tell(ann, status);
        me.run(80);
    }
};

TEST_F(Joiner, TakesUpTheMastersStage) {
    me.run(5);
    EXPECT_EQ(textAt("txtStatus"), "Joining") << "the status line rests once the player is in a room";
    // One id from the stage and one that names nothing there; the unknown one must not spoil the
    // list.
    const std::string gone = std::string(nearTurret) + ",elsewhere";
    tell(ann, with(with(status, dead, gone), distance, 120.0f));
    EXPECT_EQ(state, ST_GAME);
    EXPECT_EQ(difficulty, 0.5f);
    EXPECT_EQ(Common::mapRndID, 123);
    // The camera's target ends 1.5 ahead of the x of 50 in the status.
    EXPECT_NEAR(MapManager::targetCamPos.x, 51.5f, 0.01f);
    EXPECT_NEAR(MapManager::targetCamPos.z, 0, 0.01f);
    ASSERT_TRUE(shipOf("p1"));
    EXPECT_EQ(std::tie(shipOf("p1")->nickName, shipOf("p1")->charID, shipOf("p1")->rank, shipOf("p1")->country),
              std::tuple("Ann _,", 5, 7, "de"));
    EXPECT_EQ(Player::GetMyPlayer(), shipOf("p2"));
    EXPECT_EQ(shipOf("p2")->colorID, 1);

    me.run(2);
    EXPECT_FALSE(getObject(nearTurret));
    EXPECT_EQ(MapManager::objMap->getAllInChildren<Enemy>().size(), 1u);
    // The stage has been taken up, so a later status that names stage 2 is not followed.
    tell(ann, with(status, statusMap, 2));
    EXPECT_EQ(mapID, 1);

    me.run(100);
    EXPECT_EQ(camBound->camBoundID, 1);
    // The master's difficulty of 0.5 holds for this game alone; the player's own saved one stays
    // 0.
    saveRecord();
    EXPECT_EQ(services::StoredSettings(data.path() / "profile.json").getFloat("difficulty"), 0);
}

TEST_F(Joiner, RestsAtTheLastBound) {
    // Set to something other than zero first, so that the zero found later shows that the status
    // stopped the scrolling.
    MapManager::scrollVel = Vec3(1, 0, 0);
    tell(ann, with(with(status, bound, 2), camera, Vec3(120, 0, 0)));
    me.run(30);
    EXPECT_EQ(MapManager::scrollVel, Vec3(0));
    EXPECT_NEAR(MapManager::targetCamPos.x, 120, 0.01f);
}

TEST_F(Joiner, WaitsForASoundStatusFromTheMaster) {
    // A sound status, but Bo is not the master.
    tell(bo, status);
    // Each call has one thing wrong with it, the last one being a stage clear with no stage
    // running. All of them come from the real master, so it is the content that gets them refused.
    for (const Call& call : {with(status, statusMap, 21), with(status, diff, 0.7f), with(status, seed, -1),
                             with(status, bound, 3), with(status, checkPoint, 3), with(status, players, 1),
                             with(status, camera, Vec3(1e30f)), Call{"receiveStageClear", {}}}) {
        tell(ann, call);
        EXPECT_EQ(state, ST_LOBBY);
    }
    // Here the list as a whole is accepted and faulty entries cost only themselves: charID 99, a
    // p9 who is not in the room and two cut-off entries are passed over, while p3 gets a ship.
    tell(ann, with(status, players, "p1_Ann_99_0_0_,p9_Cy_0_0_0_,p1,_,p3_Bo_1_0_0_"));
    EXPECT_FALSE(shipOf("p1") || shipOf("p9"));
    EXPECT_TRUE(shipOf("p3"));
}

TEST_F(Joiner, PicksAStageWhenTheMasterLeavesFirst) {
    // No status has come, so there is no stage to carry on with. The game moves up to seat 0 and
    // has to choose one itself; an id that has left gives seat -1.
    ann.rooms.disconnect();
    me.waitFor(ST_STAGESELECT);
    EXPECT_EQ(NetplayMenu::mySeatID(), 0);
    EXPECT_EQ(NetplayMenu::getSeatID("p3"), 1);
    EXPECT_EQ(NetplayMenu::getSeatID("p1"), -1);
}

TEST_F(Guest, FollowsAShipWithItsHarmlessPetsAndOneShield) {
    Player& copy = *shipOf("p1");
    const Vec3 before = copy.object().position();
    const Call flight = with(with(action("p1", "p1", GameObj::S_FLYTO, 110), actionPower, 2), firstPet, 1);
    tell(ann, flight);
    ASSERT_EQ(countWeapons(Weapon::shieldPaul), 1);
    EXPECT_EQ(copy.objPet[Player::shieldSlot]->object().position(), Vec3(90, 5, 0)) << "where the message puts it";
    const GameObj* pet = copy.objPet[0];
    // Sending the same call twice must not add a second shield or replace the pet.
    tell(ann, flight);
    // The ship does not jump to the position in the call. It gets a target to fly to, and since no
    // tick has passed it is still where it was.
    EXPECT_EQ(copy.object().position(), before);
    EXPECT_EQ(copy.targetPos, MapManager::targetCamPos + Vec3(-10, 4, 0));
    EXPECT_EQ(copy.hp, 110);
    EXPECT_EQ(copy.objPet[0].get(), pet);

    me.run(3);
    EXPECT_EQ(countWeapons(Weapon::shieldPaul), 1);
    ASSERT_EQ(countWeapons(Weapon::petLaserShot), 1);
    // The copy's pet fires in this game too, but its shots have to be marked as another player's.
    for (const Weapon* weapon : MapManager::rootRoom->getAllInChildren<Weapon>()) {
        EXPECT_TRUE(weapon->weaponType != Weapon::petLaserShot || weapon->isOtherPlayer);
    }

    // A pet of -1 leaves the slot as it was; a different number, as below, replaces the pet.
    tell(ann, with(flight, firstPet, -1));
    EXPECT_EQ(copy.petIn(0), 1);
    tell(ann, with(flight, firstPet, 2));
    me.run(2);
    EXPECT_EQ(countWeapons(Weapon::petLaser), 0);
    EXPECT_EQ(countWeapons(Weapon::petBomb), 1);
    me.run(60);
    EXPECT_EQ(copy.pos.z, MapManager::targetCamPos.z + 1);
}

TEST_F(Guest, OnlyEverLowersAnEnemysHitPoints) {
    GameObj& turret = *getObject(nearTurret);
    const float whole = turret.hp;
    tell(ann, {"receiveHP", {nearTurret, 500.0f}});
    // Position, velocity, owner and rndID are taken from the call while the 500 hit points are
    // not, as they exceed what the turret has.
    tell(ann, action("p1", nearTurret, turret.state, 500));
    EXPECT_EQ(std::tie(turret.hp, turret.pos, turret.vel, turret.ownerID, turret.rndID),
              std::tuple(whole, Vec3(90, 5, 0), Vec3(0.25f, 0, 0.2f), "p1", 33));
    // Lowering is open to peers other than the master, so hits by any player count.
    tell(bo, {"receiveHP", {nearTurret, 2.0f}});
    EXPECT_EQ(turret.hp, 2);

    const Call position{"receivePos", {"p3", nearTurret, Vec3(80, 1, 0), Vec3(0), Vec3(0), "p2", Vec3(0), 0.5f}};
    // Locks the turret for the current frame. Bo's position still gets through, but the position
    // in Ann's action does not.
    turret.lockStateFrame = Common::FrameCount();
    tell(bo, position);
    tell(ann, action("p1", nearTurret, turret.state));
    EXPECT_EQ(turret.pos, Vec3(80, 1, 0));
    EXPECT_EQ(turret.targetObj.get(), shipOf("p2"));

    // Moves on a frame so that the lock has run out and the death is accepted.
    me.step();
    tell(ann, action("p1", nearTurret, GameObj::S_DIE, 0));
    EXPECT_EQ(turret.state, GameObj::S_DIE);
    EXPECT_TRUE(MapManager::deadMap.contains(nearTurret));
}

TEST_F(Guest, DropsWhatNoHonestPeerWouldSay) {
    // Writes the state of the stage and its objects into one text, so that any change to them
    // shows in a single comparison. Entries whose object is gone are skipped.
    const auto world = [] {
        std::string all = fmt::format("{} {} {} {} {}", state, mapID, checkPointID, MapManager::deadMap.size(),
                                      Scene::current().objectCount());
        for (const auto& [id, actor] : MapManager::objectMap) {
            if (!actor) continue;
            all += fmt::format(" {} {} {} {} {} {}", id, actor->state, actor->stateFrame, actor->hp, actor->pos.x,
                               actor->ownerID);
        }
        return all;
    };
    const Call flight = action("p1", "p1", GameObj::S_FLYTO);
    const Call hit = action("p1", nearTurret, GameObj::S_DIE, 0);
    const Call position{"receivePos", {"p1", "p1", Vec3(1), Vec3(0), Vec3(0), NullText{}, Vec3(0), 0.5f}};
    const Call shot{"receiveWeapon", {"p1", "p1", Vec3(1), Weapon::weaponCharge}};
    const Call announcement{"receiveSpawnPlayer", {"p3", "Bo", 1, 0, "", 7000}};
    const std::string power = std::ranges::find_if(MapManager::objectMap, [](const auto& entry) {
                                  return entry.second && entry.second->name() == "itempowup";
                              })->first;
    // One picture serves all rows. That works because tell() lets no tick pass, so stateFrame and
    // positions would not move by themselves.
    const std::string before = world();
    int row = 0;
    // The rows fail for the speaker, the object or a value. Bo may not kill a turret for the
    // master or speak as p1, and Ann may not announce Bo. Types count as well: the row that sets
    // actionHP to 0 puts an integer where the sound call has a float 0, and that alone gets it
    // dropped.
    for (const auto& [peer, call] : std::initializer_list<std::pair<TestPeer*, Call>>{
             {&bo, hit},
             {&bo, with(flight, actionSender, "p3")},
             {&ann, action("p1", "p2", GameObj::S_DIE, 0)},
             {&ann, with(flight, actionState, Enemy::ENEMYPLANE1)},
             {&ann, with(hit, actionState, Enemy::BOSSCRUSHINATOR)},
             {&ann, with(hit, actionState, 0)},
             {&ann, action("p1", smallHeart, GameObj::S_DIE)},
             {&ann, with(hit, actionHP, 0)},
             {&ann, with(hit, actionPos, Vec3(1e30f))},
             {&ann, with(hit, spawnID, -1)},
             {&ann, with(flight, actionPower, 6)},
             {&ann, with(flight, firstPet, 8)},
             {&ann, {"receiveAction", {"p1"}}},
             {&bo, position},
             {&ann, with(position, 1, "p2")},
             {&ann, {"receiveHP", {"p2", 1.0f}}},
             {&bo, with(shot, 0, "p3")},
             {&ann, with(shot, 3, 26)},
             {&ann, {"receiveSuper", {"p1", nearTurret, Vec3(1)}}},
             {&ann, {"receiveCharge", {"p1", Weapon::weaponClear}}},
             {&ann, announcement},
             {&bo, with(announcement, 2, 8)},
             {&bo, with(announcement, 4, std::string(1000, 'x'))},
             {&ann, {"receiveRemove", {"p2"}}},
             {&ann, {"receiveRemove", {nearTurret}}},
             {&ann, {"receiveRemove", {power}}},
             {&ann, {"receiveRespawn", {nearTurret}}},
             {&ann, {"receiveDead", {"a,b"}}},
             {&ann, {"receiveCheckPoint", {0, 7}}},
             {&ann, {"receiveGameOver", {-1}}},
             {&ann, {"receiveStage", {0}}},
             {&ann, {"receiveRestartMap", {"p3", Vec3(0)}}},
             {&ann, {"quit", {}}},
         }) {
        tell(*peer, call);
        ASSERT_EQ(world(), before) << "row " << row;
        ++row;
    }
    // The counterpart: sound calls of the same kinds do change the text, so the rows above were
    // dropped for their faults and not because world() misses the effect. They build on one
    // another, hence a fresh picture before each.
    for (const auto& [peer, call] :
         std::initializer_list<std::pair<TestPeer*, Call>>{{&ann, flight},
                                                           {&ann, hit},
                                                           {&ann, position},
                                                           {&ann, shot},
                                                           {&bo, announcement},
                                                           {&bo, {"receiveRemove", {smallHeart}}},
                                                           {&bo, {"receiveCheckPoint", {0, 2}}},
                                                           {&bo, {"receiveDead", {"a"}}}}) {
        const std::string last = world();
        tell(*peer, call);
        EXPECT_NE(world(), last) << call.name;
    }
}

TEST_F(Guest, EndsTheGlowOfAHoldTooShortToFire) {
    Input::current().post(event::KeyChanged{Key::space, true});
    me.run(15);
    Input::current().post(event::KeyChanged{Key::space, false});
    me.run(2);
    // The glow goes out as a receiveCharge with fxCharge. Any other kind in the latest such call
    // means that it is over.
    const auto isOver = [&] {
        const Call* charge = lastHeard(ann, "receiveCharge");
        return charge && charge->values[1] != Value(Weapon::fxCharge);
    };
    until(isOver);

    // Ann plays the game's own message back. The sender becomes p1, because a call in someone
    // else's name would be dropped.
    const Call end = with(*lastHeard(ann, "receiveCharge"), 0, "p1");
    tell(ann, with(end, 1, Weapon::fxCharge));
    EXPECT_EQ(countWeapons(Weapon::fxCharge), 1);
    tell(ann, end);
    me.step();
    EXPECT_EQ(countWeapons(Weapon::fxCharge), 0);
}

TEST_F(Guest, SavesWhenAQuickerPeerEndsTheStageClear) {
    tell(ann, {"receiveStageClear", {}});
    me.run(5);
    // Changed after the stage clear began, so the file can hold 777 only if Bo's call makes the
    // game save before it moves on.
    myCoin = 777;
    checkPointID = 1;
    tell(bo, {"receiveStage", {2}});
    EXPECT_EQ(std::tie(state, mapID, checkPointID), std::tuple(ST_READY, 2, 0));
    EXPECT_EQ(savedInt(data, "myCoin"), 777);
    EXPECT_EQ(savedInt(data, "unlockedStage" + std::to_string(saveRecordID)), 2);

    me.run(5);
    tell(ann, {"receiveStage", {2}});
    // A second call for the same stage does not start it again: the five steps since the first
    // still stand.
    EXPECT_EQ(stateFrame, 5);
}

TEST_F(Guest, TeleportsOnlyFromOutsideAZone) {
    const Vec3 at = shipOf("p2")->pos;
    // The ship is inside this zone, so the spawn point moves to 7 but no teleport is set.
    Common::sendZone(Bounds::around(at, Vec3(1)), Vec3(7));
    EXPECT_EQ(std::tie(MapManager::defaultSpawnPos, MapManager::teleportPos), std::tuple(Vec3(7), Vec3(0)));
    // Now the ship is on the zone's corner, which counts as outside, and the teleport is set.
    Common::sendZone({at, at + Vec3(1)}, Vec3(8));
    EXPECT_EQ(MapManager::teleportPos, Vec3(8));
    Common::sendRestartMap();
    EXPECT_EQ(std::tie(state, stateFrame), std::tuple(ST_READY, 0));
}

TEST_F(Room, HoldsTheStatusBackUntilThereIsAStage) {
    // The name holds both signs that part the player list, so the status has to escape them.
    rooms.setNickname("M_e,");
    me.click("btnNewGame");
    me.waitFor(ST_STAGESELECT);
    // Ann is seated while the stage is still being chosen, so her status has to wait for the
    // launch.
    seat(ann, "M_e,");
    me.click("btnLaunch");
    me.playUntil("the status", [&] { return lastHeard(ann, "receiveGameStatus") && shipOf("p1"); });
    EXPECT_EQ(lastHeard(ann, "receiveGameStatus")->values[statusMap], Value(1));

    // All three are reported dead, but just nearTurret is taken out of the stage. It is the one id
    // that the status for Bo lists.
    for (const char* id : {nearTurret, farTurret, "p1"}) Common::sendDead(id);
    MapManager::removeObject(nearTurret);
    seat(bo, "M_e,");
    until([&] { return lastHeard(bo, "receiveGameStatus"); });
    const auto& values = lastHeard(bo, "receiveGameStatus")->values;
    EXPECT_THAT(std::get<std::string>(values[players]), testing::MatchesRegex("p1_M%5fe%2c_0_[01]_7000_"));
    EXPECT_EQ(values[dead], Value(nearTurret));
}

TEST_F(Room, HoldsTheStatusBackThroughAGameOver) {
    me.click("btnNewGame");
    me.waitFor(ST_STAGESELECT);
    me.click("btnLaunch");
    me.playUntil("the ship", [] { return Player::GetMyPlayer(); });
    // Everybody starts the stage again after it, so a status from now would leave the newcomer behind.
    Common::sendGameOver();
    seat(ann, rooms.nickname());
    me.playUntil("the status", [&] { return lastHeard(ann, "receiveGameStatus"); });
    // The wait ends on the first status Ann hears, so this is the state it was sent in: the game
    // over is past and the new start has begun.
    EXPECT_EQ(state, ST_READY);
}

}  // namespace
}  // namespace game
