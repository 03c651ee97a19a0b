#include "support/stage_test.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/flow/controls.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/characters.h"
#include "game/stage/pickup.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

using namespace game;
using testing::ElementsAre;

namespace {

TEST(ObjectIds, WriteTenthsWithHalvesToEven) {
    for (const auto& [value, text] :
         {std::pair{0.25f, "0.2"}, {0.35f, "0.4"}, {-12.0f, "-12"}, {-0.01f, "0"}, {12345.67f, "12345.7"}}) {
        EXPECT_EQ(tenthsText(value), text);
    }
}

TEST_F(StageTest, AnIdStaysWithItsFirstHolderUntilThatIsGone) {
    define("thing: {components: {Character: {}}}");
    const auto first = place<GameObj>("thing", {1.5f, -4.2f, 0.3f}), second = place<GameObj>("thing", {});
    MapManager::addObjectID("id", *first);
    second->objectID = "id";
    MapManager::addObjectID("id", *second);
    MapManager::removeObject(second);
    EXPECT_EQ(MapManager::getObject("id"), first.get());
    EXPECT_EQ(first->rndID, 2);

    destroy(&first->object());
    run();
    const auto third = place<GameObj>("thing", {});
    MapManager::addObjectID("id", *third);
    EXPECT_EQ(MapManager::getObject("id"), third.get());
}

TEST_F(StageTest, ThePoolKeepsThirtyOneOfANameAndReusesTheOldestFirst) {
    define("puff: {components: {FX: {}}}");
    std::vector<Ref<GameObj>> puffs;
    for (int i = 0; i < 32; ++i) puffs.push_back(place<GameObj>("puff", {}));
    run(5);
    for (GameObj* puff : puffs) {
        MapManager::removeObject(puff);
        MapManager::removeObject(puff);
    }
    run();
    EXPECT_EQ(MapManager::recyclePool->children().size(), 31u);
    EXPECT_FALSE(puffs.back());

    const Object& reused = MapManager::Inst(*loadTemplate("puff"), {3, 4, 0});
    EXPECT_EQ(&reused, &puffs.front()->object());
    EXPECT_TRUE(reused.isActive());
    EXPECT_EQ(reused.localScale(), Vec3(1));
    EXPECT_EQ(puffs.front()->alpha, 0.5f);
    EXPECT_EQ(puffs.front()->pos, Vec3(3, 4, 0));
}

class PathTest : public StageTest {
protected:
    PathTest() {
        define(R"(
drone: {components: {Character: {}}}
leader: {base: drone}
stage1:
  children:
    cameraBound0: {scale: [2, 1.5, 1], components: {CameraBound: {scrollSpeed: 60}}}
    cameraBound1: {position: [100, 0], components: {CameraBound: {scrollSpeed: 60, isCheckPoint: true}}}
    cameraBound2: {position: [100, 50], components: {CameraBound: {}}}
    wave: {position: [80, 5], components: {Spawner: {objSpawn: [leader, drone], spawnCount: 3}}}
    midboss: {position: [90, 0], components: {Spawner: {objSpawn: [leader], spawnCount: 1, isMidBoss: true}}}
)");
    }
};

TEST_F(PathTest, TheCameraFollowsTheBoundsAndRestsAtTheLast) {
    rebuildStage();
    EXPECT_EQ(Vec3(MapManager::camRangeX, MapManager::camRangeY, MapManager::camScale), Vec3(50, 21, 1.5f));
    EXPECT_EQ(GameUI::distanceTotal, 150);
    run(120);
    EXPECT_EQ(GameUI::checkPointID, 1);
    EXPECT_EQ(MapManager::scrollVel, axis::up);
    run(100);
    EXPECT_EQ(MapManager::scrollVel, Vec3(0));
    EXPECT_LE(distance(MapManager::targetCamPos, {100, 50, 0}), 2);
}

TEST_F(PathTest, ATriggerReleasesItsSeriesUnderIdsThatEveryPeerDerives) {
    rebuildStage();
    run(29);
    EXPECT_THAT(actorsNamed("leader"), testing::IsEmpty());
    run(41);
    std::vector<std::string> spawned;
    for (const auto& [id, actor] : MapManager::objectMap) spawned.push_back(id + " " + actor->name());
    EXPECT_THAT(spawned, ElementsAre("s80_5_0 leader", "s80_5_1 drone", "s80_5_2 drone", "s90_0_0 leader"));
    EXPECT_EQ(findObject("wave"), nullptr);
}

TEST_F(PathTest, ARestartAtACheckpointDropsTheWavesBehindItButNotTheMidBoss) {
    GameUI::checkPointID = 1;
    rebuildStage();
    run(5);
    EXPECT_NEAR(GameUI::distanceDone, 107, 0.01);
    ASSERT_EQ(MapManager::objectMap.size(), 1u);
    EXPECT_TRUE(MapManager::getObject("s90_0_0"));
}

TEST_F(StageTest, ACrateBreaksOnceForOneCoinAndIsGone) {
    define(R"(
crate: {layer: enemy, components: {Breakable: {}, BoxCollider: {size: 3, trigger: true}}}
bolt:
  layer: playerShot
  components: {Character: {teamID: 1, hp: 9}, Rigidbody: {kinematic: true}, SphereCollider: {radius: 1, trigger: true}}
)");
    const Ref<Object> crate = &place("crate", {10, 0, 0});
    for (int i = 0; i < 3; ++i) {
        place("bolt", {10, 0, 0});
        run();
    }
    EXPECT_FALSE(crate);
    EXPECT_EQ(actorsNamed("itemcoin10").size(), 1u);
}

TEST_F(StageTest, TheShipFliesAsFastOnADiagonalAndStaysInsideThePlayArea) {
    const Ref<Player> ship = launchShip({0, 0, -1});
    GameUI::joyX[0] = 50;
    GameUI::joyY[0] = -50;
    run(10);
    EXPECT_NEAR(distance(ship->object().position(), {0, 0, -1}), 7, 1e-3);
    run(200);
    EXPECT_LT(distance(ship->object().position(), {43.75f - 3, -24.5f + 1.75f * 3, -1}), 1e-3);
}

TEST_F(StageTest, EachGunFiresItsOwnKindsAndIsSilentWhileCharging) {
    struct Case {
        int charID, powLv, level;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {character::otis, 0, 7, {0}},
        {character::otis, 1, 5, {3}},
        {character::angelica, 4, 7, {14, 12, Weapon::weaponSurfer}},
        {character::ben, 4, 7, {20, 22}},
        {character::yoloCreed, 4, 5, {21, 18, Weapon::weaponBomb}},
        {character::jonathan, 2, 7, {10, 11}},
        {character::messenger, 1, 1, {Weapon::messengerShot1}},
    };
    const Ref<Player> ship = launchShip({});
    for (const auto& [charID, powLv, level, kinds] : cases) {
        ship->charID = charID;
        ship->powLv = powLv;
        ship->level = level;
        ship->stateFrame = 1;
        GameUI::kPressA = 0;
        std::set<int> fired;
        for (int tick = 0; tick < 60; ++tick) {
            run();
            for (Weapon* shot : MapManager::rootRoom->getAllInChildren<Weapon>()) {
                fired.insert(shot->weaponType);
                destroy(&shot->object());
            }
        }
        EXPECT_EQ(fired, kinds) << "character " << charID;
    }
    GameUI::kPressA = 5;
    run(60);
    EXPECT_EQ(MapManager::rootRoom->getInChildren<Weapon>(), nullptr);
}

TEST_F(StageTest, PickupsGiveWhatTheirNamesSay) {
    define("itempowup: {base: testpickup}\nitemheart: {base: testpickup}\nitemheartsmall: {base: testpickup}");
    const Ref<Player> ship = launchShip({0, 0, -1});
    const auto collect = [this](const std::string& name) {
        place(name, {5, 0, 0});
        run(20);
    };
    GameUI::myCoin = 0;
    collect("itemcoin100");
    EXPECT_EQ(GameUI::myCoin, 100);

    ship->hp = 10;
    collect("itemheart");
    EXPECT_EQ(ship->hp, 50);
    collect("itemheartsmall");
    EXPECT_EQ(ship->hp, 70);

    GameUI::powerLv = 4;
    collect("itempowup");
    EXPECT_EQ(ship->powLv, 5);
    collect("itempowup");
    EXPECT_EQ(GameUI::powerLv, 5);
    EXPECT_EQ(GameUI::myCoin, 150);
}

}  // namespace
