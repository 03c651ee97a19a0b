/*
 * Runs a real engine tick by tick and checks what happens on the stage: ids and pooling, the
 * camera's path and its triggers, the ship's flight and guns, and pickups. StageTest builds a
 * stage that stands still, on which tests place objects by template name; PathTest defines one
 * that scrolls. Inputs such as joyX and kPressA are written straight into GameUI and stay as
 * written until a test changes them. Objects are held by Ref where they may be destroyed, since a
 * Ref then turns null.
 */
#include "support/stage_test.h"

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/flow/bosses.h"
#include "game/flow/controls.h"
#include "game/flow/display.h"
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
    // 0.25 is 2.5 tenths and goes to the even 2, while 0.35 goes to 4. A small negative value must
    // lose its sign, because "-0" and "0" would be two ids for one place.
    for (const auto& [value, text] :
         {std::pair{0.25f, "0.2"}, {0.35f, "0.4"}, {-12.0f, "-12"}, {-0.01f, "0"}, {12345.67f, "12345.7"}}) {
        EXPECT_EQ(tenthsText(value), text);
    }
}

TEST_F(StageTest, AnIdStaysWithItsFirstHolderUntilThatIsGone) {
    define("thing: {components: {Character: {}}}");
    const auto first = place<GameObj>("thing", {1.5f, -4.2f, 0.3f}), second = place<GameObj>("thing", {});
    MapManager::addObjectID("id", *first);
    // The second object carries the id in its own field without holding it in the map. Removing it
    // must not take away the entry of the first.
    second->objectID = "id";
    MapManager::addObjectID("id", *second);
    MapManager::removeObject(second);
    EXPECT_EQ(MapManager::getObject("id"), first.get());
    EXPECT_EQ(first->rndID, 2);

    destroy(&first->object());
    // The destruction takes effect in a tick, and after that the id is free for the third object.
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
        // The second removal must do nothing, or one object would be in the pool twice and be
        // handed out to two users.
        MapManager::removeObject(puff);
    }
    run();
    EXPECT_EQ(MapManager::recyclePool->children().size(), 31u);
    // 32 are returned and 31 kept, so the last one to come back is destroyed.
    EXPECT_FALSE(puffs.back());

    const Object& reused = MapManager::Inst(*loadTemplate("puff"), {3, 4, 0});
    EXPECT_EQ(&reused, &puffs.front()->object());
    // A reused object has to look new: active, at full scale, with its starting alpha and at the
    // place asked for.
    EXPECT_TRUE(reused.isActive());
    EXPECT_EQ(reused.localScale(), Vec3(1));
    EXPECT_EQ(puffs.front()->alpha, 0.5f);
    EXPECT_EQ(puffs.front()->pos, Vec3(3, 4, 0));
}

// Defines a stage whose camera goes 100 to the right and then 50 up, with a wave at x = 80 and a
// mid-boss at x = 90, both before the checkpoint at 100.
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
    // The view reaches 25 by 14 for each unit of scale, so a scale of 2 by 1.5 gives 50 by 21.
    // camScale takes the vertical 1.5.
    EXPECT_EQ(Vec3(MapManager::camRangeX, MapManager::camRangeY, MapManager::camScale), Vec3(50, 21, 1.5f));
    EXPECT_EQ(GameUI::distanceTotal, 150);
    // Long enough to pass the corner at 100 but not to reach the end at 150. The camera is then on
    // its way up.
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
    // An id is made of the trigger's position and the number in the series, so it does not depend
    // on the order in which things appear. The series of three has two names, and the last is
    // repeated: leader, drone, drone.
    EXPECT_THAT(spawned, ElementsAre("s80_5_0 leader", "s80_5_1 drone", "s80_5_2 drone", "s90_0_0 leader"));
    EXPECT_EQ(findObject("wave"), nullptr);
}

TEST_F(PathTest, ARestartAtACheckpointDropsTheWavesBehindItButNotTheMidBoss) {
    GameUI::checkPointID = 1;
    rebuildStage();
    run(5);
    // The checkpoint lies at 100 and each scroll adds 1: one from doScroll in rebuildStage, one
    // from its tick and five from here.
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
    // The bolts keep coming in successive ticks, so a crate that is already breaking is hit again
    // and must not give a second coin.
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
    // Ten ticks at 0.7 make 7 in any direction. Adding full speed on both axes would give about
    // 9.9.
    EXPECT_NEAR(distance(ship->object().position(), {0, 0, -1}), 7, 1e-3);
    run(200);
    // The range is 25 x 1.75 = 43.75 by 14 x 1.75 = 24.5. The margin is 3 at the side, and at the
    // bottom 3 times the scale.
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
        // Each character starts at the same point of its firing cycle, whatever the one before it
        // left.
        ship->stateFrame = 1;
        GameUI::kPressA = 0;
        std::set<int> fired;
        for (int tick = 0; tick < 60; ++tick) {
            run();
            for (Weapon* shot : MapManager::rootRoom->getAllInChildren<Weapon>()) {
                fired.insert(shot->weaponType);
                // Shots are destroyed as soon as they are noted, so none is left to be counted for
                // the next character.
                destroy(&shot->object());
            }
        }
        EXPECT_EQ(fired, kinds) << "character " << charID;
    }
    // A positive kPressA is a button held down, which charges and keeps the gun quiet.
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
    // The level is already at its top of 5, so this one pays 50 coins instead: 100 + 50 = 150.
    collect("itempowup");
    EXPECT_EQ(GameUI::powerLv, 5);
    EXPECT_EQ(GameUI::myCoin, 150);
}

TEST_F(StageTest, AShipGlidesInFromTheLeftEdgeAndTurnsRoundToFaceTheScroll) {
    GameUI::kPressA = 1;
    const Ref<Player> ship = static_cast<Player*>(GameUI::spawnMyPlayer());
    run(60);
    EXPECT_EQ(ship->state, GameObj::S_FLY);
    // Each tick closes 4% of the gap to a point 20 inside the left edge. After 60 ticks that is
    // about 18.27 of the 20, so x is near -25.48.
    EXPECT_NEAR(ship->object().position().x, -MapManager::camRangeX + 20 * (1 - std::pow(0.96f, 60.0f)), 1e-3);
    EXPECT_EQ(ship->invFrame, Common::FrameCount() + 60);

    // The stage stands still, which counts as scrolling right.
    ship->object().setEulerAngles({0, -90, 0});
    run();
    EXPECT_EQ(ship->state, GameObj::S_UTURN);
    // The half turn takes 90 ticks at 2 degrees each, so 45 ticks bring it to the middle.
    run(45);
    // Halfway round, banked, and heading into the screen.
    EXPECT_NEAR(ship->object().eulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(ship->object().forward().z, 1, 1e-4);
    run(45);
    EXPECT_EQ(ship->state, GameObj::S_FLY);
    EXPECT_NEAR(ship->object().forward().x, 1, 1e-4);
    EXPECT_NEAR(ship->object().eulerAngles().z, 0, 1e-3);
}

TEST_F(StageTest, ANarrowScreenKeepsTheShipFurtherFromItsSides) {
    const Ref<Player> ship = launchShip({0, 0, -1});
    GameUI::joyX[0] = 1;
    // 1400 by 1000 comes out a little under 1.4.
    for (const auto& [ratio, margin] : {std::pair{1.39f, 7.0f}, {1400.0f / 1000, 7.0f}, {1.5f, 5.0f}, {1.51f, 3.0f}}) {
        GameUI::aspectRatio = ratio;
        run(100);
        EXPECT_FLOAT_EQ(ship->object().position().x, MapManager::camRangeX - margin) << ratio;
    }
}

TEST_F(StageTest, SideWeaponsComeInMoreAndLargerWithTheWeaponStat) {
    struct Case {
        int weaponLV;
        std::vector<float> bombs;
        float crawlerSize;
        /// In every 70 ticks, on average.
        int crawlerPairs;
    };
    const Case cases[] = {
        {1, {1}, 0.9f, 2},
        {2, {0.9f, 0.9f}, 1, 3},
        {3, {1.2f, 1.2f}, 1.1f, 4},
        {4, {0.9f, 0.9f, 0.9f}, 1.2f, 5},
        {5, {1.2f, 1.2f, 1.2f}, 1.3f, 6},
    };
    GameUI::powerLv = 3;
    const Ref<Player> ship = launchShip({0, 0, -1});
    // The sizes of what the ship fires in so many ticks of its flight.
    const auto sizesFired = [&](int charID, int kind, int ticks) {
        ship->charID = charID;
        // Starts the firing cycle again, so that the count does not depend on the run before.
        ship->stateFrame = 0;
        std::vector<float> sizes;
        for (int tick = 0; tick < ticks; ++tick) {
            run();
            for (GameObj* weapon : weaponsOfKind(kind)) {
                // Counts what was spawned in this tick; everything found is then destroyed, so
                // nothing is counted twice.
                if (weapon->spawnFrame == Common::FrameCount() + 1) sizes.push_back(weapon->object().localScale().y);
                destroy(&weapon->object());
            }
        }
        return sizes;
    };
    for (const auto& [weaponLV, bombs, crawlerSize, crawlerPairs] : cases) {
        ship->weaponLV = weaponLV;
        EXPECT_EQ(sizesFired(character::otis, Weapon::weaponBomb, 50), bombs) << "weapon level " << weaponLV;
        // Their beat of 3 meets the cycle of 70 afresh only every 210 ticks.
        const std::vector<float> crawlers = sizesFired(character::bigTed, Weapon::weaponCrawler, 210);
        // 210 ticks hold three cycles of 70, and each pair is two crawlers. Weapon level 1
        // therefore gives 3 x 2 x 2 = 12.
        EXPECT_EQ(crawlers, std::vector<float>(3 * 2 * crawlerPairs, crawlerSize)) << "weapon level " << weaponLV;
    }
}

TEST_F(StageTest, ATapFiresTheSuperOnceInItsBlockAndNeverWithoutAmmunition) {
    const Ref<Player> ship = launchShip({0, 0, -1});
    // A tap on every tick.
    GameUI::kPressA = -1;
    for (const auto& [charID, kind, block] : {std::tuple{character::otis, Weapon::weaponHoming, 30},
                                              {character::yoloCreed, Weapon::weaponAirStrike, 300}}) {
        ship->charID = charID;
        GameUI::myAmmo = 3;
        int fired = 0;
        const auto play = [&](int ticks) {
            for (; ticks > 0; --ticks) {
                run();
                for (GameObj* super : weaponsOfKind(kind)) {
                    fired += super->spawnFrame == Common::FrameCount() + 1;
                    destroy(&super->object());
                }
            }
        };
        // With a block of 30, the first 31 ticks hold one shot and tick 32 brings the second.
        play(block + 1);
        EXPECT_EQ(fired, 1) << "character " << charID;
        play(1);
        EXPECT_EQ(fired, 2) << "character " << charID;
        EXPECT_EQ(GameUI::myAmmo, 1);
        GameUI::myAmmo = 0;
        // Long enough for another shot if there were ammunition; the stock must also not fall
        // below 0.
        play(block + 2);
        EXPECT_EQ(fired, 2) << "character " << charID;
        EXPECT_EQ(GameUI::myAmmo, 0);
    }
}

TEST_F(StageTest, APickupLeftBehindTheCameraPointNeverStarts) {
    define("itempowup: {base: testpickup}");
    const Ref<Object> behind = &place("itempowup", {-5.5f, 3, 0});
    const Ref<Object> near = &place("itempowup", {-4.9f, 3, 0});
    run();
    // The camera point is at 0, so the limit lies between 4.9 and 5.5 behind it. The pickup beyond
    // it never gets an id.
    EXPECT_FALSE(behind);
    EXPECT_EQ(MapManager::getObject("p-5.5_3"), nullptr);
    EXPECT_EQ(MapManager::getObject("p-4.9_3"), near->get<GameObj>());
}

TEST_F(StageTest, ACapsuleLeftAloneWaitsLongerForABossThenDriftsInAndRevivesItsPlayer) {
    define("itemrespawn: {base: testpickup}\nboss: {components: {Character: {hp: 50}}}");
    // Its death has run its course, far below and out of reach of the capsule.
    const Ref<Player> dead = launchShip({});
    dead->setState(0);
    dead->placeAt({0, -1000, -1});
    const auto placeCapsule = [this] {
        const Ref<Pickup> capsule = place<Pickup>("itemrespawn", {MapManager::camRangeX + 10, 0, 0});
        capsule->targetID = Common::getMyPlayerID();
        return capsule;
    };
    const Ref<GameObj> boss = place<GameObj>("boss", {});
    for (const auto& [bosses, wait] : {std::pair{1, 1200}, {0, 780}}) {
        // Assigning 0 copies empties the list, which shortens the wait from 1200 ticks to 780.
        GameUI::bossList.assign(bosses, boss);
        const Ref<Pickup> capsule = placeCapsule();
        run(wait);
        EXPECT_FLOAT_EQ(capsule->object().position().x, MapManager::camRangeX + 10) << bosses << " bosses";
        run();
        // The first tick after the wait moves the capsule by 0.1, from 10 outside the edge to 9.9.
        EXPECT_NEAR(capsule->object().position().x, MapManager::camRangeX + 9.9f, 1e-4) << bosses << " bosses";
        MapManager::removeObject(capsule.get());
    }

    const Ref<Pickup> capsule = placeCapsule();
    // After 780 ticks of waiting, the 53.75 to the middle take about 540 more at 0.1 a tick, so
    // 2000 is ample. The limit ends the loop if the capsule never arrives.
    for (int tick = 0; capsule && tick < 2000; ++tick) run();
    EXPECT_FALSE(capsule);
    EXPECT_FALSE(dead);
    const Player* revived = Player::GetMyPlayer();
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->state, GameObj::S_FLYIN);
    EXPECT_EQ(revived->hp, 100);
}

}  // namespace
