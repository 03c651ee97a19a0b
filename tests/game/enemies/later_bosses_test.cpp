/*
 * Plays the later boss fights in fast motion: entrance, attack cycle, the hits that count and the
 * hits that do not, and the end that expectBeaten confirms. Bosses are built from a short
 * description whose objLink order fixes the numbers by which part and link find their pieces. Tick
 * counts run on from one call to the next, so a changed run length shifts each later expectation
 * in the same test. Health is read from the shared GameUI total, which for bosses made of several
 * fighters is the sum of those still alive.
 */
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "script_test.h"

using namespace game;

namespace {

using testing::FloatNear;
using testing::IsEmpty;

class LaterBossesTest : public ScriptTest {
protected:
    // With the drum at index 0, the two bots are parts 1 and 2.
    Ref<Enemy> tumbler() {
        return enemy("bosstumbler", {}, {}, R"(
            components: {Enemy: {objLink: [drum, bosstumblerbot_a, bosstumblerbot_b]}},
            children: {drum: {},
                       bosstumblerbot_a: {position: [0, 9], components: {Enemy: {}}},
                       bosstumblerbot_b: {position: [0, -9], components: {Enemy: {}}}})");
    }
};

TEST_F(LaterBossesTest, TheTumblerLivesAndDiesByItsBots) {
    GameUI::difficulty = 0.5f;
    launchShip({-20, 0, 0});
    const Ref<Enemy> hub = tumbler();
    const float botHP = part(hub, 1).hp;
    EXPECT_THAT(shotsDuring(600), IsEmpty());
    // This hit comes at the end of the 600-tick entrance and costs nothing: 69 ticks later the
    // total is still that of two whole bots.
    strike(part(hub, 1));
    EXPECT_EQ(shotsDuring(68), (Shots{{Weapon::invidiousBall, 2}}));
    // The second pair of balls comes on exactly the 69th tick, which is why the run is split into
    // 68 and 1.
    EXPECT_EQ(shotsDuring(1), (Shots{{Weapon::invidiousBall, 2}}));
    EXPECT_EQ(GameUI::getBossHP(), 2 * botHP);

    for (int tick = 0; tick < 600; ++tick) {
        run();
        // The margins are negative, so the bot has to stay 1.9 units inside the limits on every
        // one of the 600 ticks.
        ASSERT_FALSE(MapManager::isOutside(part(hub, 1).pos, -1.9f, -1.9f));
    }
    strike(part(hub, 1));
    run(2);
    EXPECT_EQ(GameUI::getBossHP(), botHP);
    strike(part(hub, 2));
    run(3);
    expectBeaten(hub);
}

TEST_F(LaterBossesTest, TheTumblerStillEndsTheStageAfterHitsDuringItsEntrance) {
    const Ref<Enemy> hub = tumbler();
    // The hub itself is hit before the fight begins. It must neither vanish nor lose its ability
    // to end the stage when both bots fall later.
    strike(*hub);
    run(610);
    ASSERT_TRUE(hub);
    strike(part(hub, 1));
    strike(part(hub, 2));
    run(52);
    expectBeaten(hub);
}

TEST_F(LaterBossesTest, SchlurgleRisesAndAttacksByItsStationWithThePartsThatAreLeft) {
    define("minion: {components: {Character: {}}}");
    // The three dots fill indexes 0 to 2, so that core is 3, hatch 4, gun 5, sprayA 6 and sprayB
    // 7. The numbers used further down depend on this.
    const Ref<Enemy> boss = enemy("bossschlurgle", {10, 0, 0}, {}, R"(
        components: {Enemy: {objLink: [., ., ., core, hatch, gun, sprayA, sprayB], objSpawn: [minion, minion]}},
        children: {core: {components: {Enemy: {}}}, hatch: {}, gun: {}, sprayA: {}, sprayB: {}})");
    EXPECT_THAT(shotsDuring(540), IsEmpty());
    EXPECT_THAT(boss->pos.y, FloatNear(-2, 0.01f));
    strike(*boss);
    run();
    ASSERT_EQ(boss->state, Enemy::BOSSSCHLURGLE);

    // The boss is put back at x before each single tick, because its attack depends on where it is
    // and its own movement would otherwise carry it off. The shots of the 900 ticks are added up
    // by kind.
    const auto cycleAt = [&](float x) {
        Shots shots;
        for (int tick = 0; tick < 900; ++tick) {
            boss->placeAt({x, 0, 0});
            for (const auto& [kind, count] : shotsDuring(1)) shots[kind] += count;
        }
        return shots;
    };
    EXPECT_EQ(cycleAt(30), (Shots{{Weapon::schlurgleBall, 125 + 80}}));
    EXPECT_EQ(actorsNamed("minion").size(), 2u);
    EXPECT_EQ(cycleAt(-30), (Shots{{Weapon::invidiousBall, 150}, {Weapon::invidiousHoming, 7}}));
    // Removes the hatch, the gun and sprayA, so that the core and sprayB remain for the last
    // cycle.
    for (const size_t shotOff : {4, 5, 6}) destroy(boss->link(shotOff));
    shotsDuring(1);
    EXPECT_EQ(cycleAt(-10), (Shots{{Weapon::schlurgleBall, 80}}));
    EXPECT_EQ(actorsNamed("minion").size(), 4u);

    // A hit on the core leaves it with hp and does not end the fight; the hit on the boss itself
    // does.
    strike(part(boss, 3));
    EXPECT_GT(part(boss, 3).hp, 0);
    strike(*boss);
    run();
    expectBeaten(boss);
}

TEST_F(LaterBossesTest, ThePrinceRestsHisHeadAndThenSpitsWhileHisGunsKeepTheirOwnTime) {
    const Ref<Enemy> prince = enemy("bossinvidious", {30, 10, 0}, facingLeft, R"(
        components: {Enemy: {}},
        children: {gunlarge0: {position: [0, 11]}, gunlarge1: {position: [0, -11]}, gun0: {}, gun1: {},
                   body: {children: {neck: {children: {head: {children: {jaw: {}}}}}}}})");
    const Object& lowerGun = prince->object().child("gunlarge1");
    EXPECT_THAT(shotsDuring(121), IsEmpty());
    // By tick 271 the lower gun has slid from y = -11 to about -14, and 102 ticks later it is
    // back. The head's balls start after that.
    EXPECT_EQ(shotsDuring(150), (Shots{{Weapon::weaponLaserGreen, 2}, {Weapon::invidiousHoming, 4}}));
    EXPECT_THAT(lowerGun.localPosition().y, FloatNear(-14, 0.11f));
    EXPECT_EQ(shotsDuring(102).count(Weapon::invidiousBall), 0u);
    EXPECT_THAT(lowerGun.localPosition().y, FloatNear(-11, 0.11f));
    // 33 balls in 198 ticks is an average of one in 6.
    EXPECT_EQ(shotsDuring(198)[Weapon::invidiousBall], 33);
    EXPECT_THAT(prince->pos.x, FloatNear(12.5f, 7));
    EXPECT_THAT(prince->pos.y, FloatNear(0, 3));

    strike(*prince);
    run();
    expectBeaten(prince);
}

TEST_F(LaterBossesTest, TheAtomicBoysComeOutOneByOneAndTheLastEndsTheFight) {
    const Ref<Enemy> troop = enemy("bossatomicall", {20, -20, 0}, {}, R"(
        components: {Enemy: {}},
        children: {bossatomicboy_a: {position: [1, 0], rotation: [0, 90, 0], components: {Enemy: {}}},
                   bossatomicboy_b: {position: [-4, 0], rotation: [0, 90, 0], components: {Enemy: {}}}})");
    const Ref<GameObj> first = troop->objPet[1], second = troop->objPet[2];
    const float boyHP = first->hp;
    // After 320 ticks the first boy is on his way in while the second still waits, which shows
    // that they do not come out together.
    run(320);
    EXPECT_EQ(first->state, Enemy::BOSSATOMICBOY + Enemy::AI_INTRO);
    EXPECT_EQ(second->state, Enemy::BOSSATOMICBOY + Enemy::AI_IDLE);
    // Hits during the entrance must cost nothing, so the total 200 ticks later is still that of
    // two unhurt boys.
    for (GameObj* sheltered : troop->objPet) strike(*sheltered);
    run(200);
    ASSERT_EQ(GameUI::getBossHP(), 2 * boyHP);

    float travelled = 0;
    for (int tick = 0; tick < 1000; ++tick) {
        const Vec3 before = first->pos;
        run();
        // Adds up the path tick by tick, since start and end could lie close together after a long
        // flight. More than 200 units in 1000 ticks is over 0.2 a tick on average.
        travelled += distance(before, first->pos);
        ASSERT_EQ(first->state, Enemy::BOSSATOMICBOY);
        ASSERT_FALSE(MapManager::isOutside(first->pos, -2.9f, -1.9f));
    }
    EXPECT_GT(travelled, 200);

    strike(*first);
    run(2);
    EXPECT_EQ(GameUI::getBossHP(), boyHP);
    strike(*second);
    run(3);
    expectBeaten(troop);
}

TEST_F(LaterBossesTest, TheFortressFiresAndCanBeHurtOnlyWhileItsShutterIsDown) {
    launchShip({-20, 0, 0});
    const Ref<Enemy> fortress = enemy("bossfortress", {25, 0, 0}, {}, R"(
        components: {Enemy: {objLink: [shutter]}}, children: {shutter: {position: [0, 10]}})");
    run(99);
    // size counts kinds of weapon, not shots, so this says that tick 100 brings shots of a single
    // kind.
    EXPECT_EQ(shotsDuring(1).size(), 1u);
    EXPECT_EQ(shotsDuring(100), (Shots{{Weapon::missileBlack, 14}}));
    // Passes ticks 201 to 350 without judging them. The silence that follows covers ticks 351 to
    // 600.
    shotsDuring(150);
    EXPECT_THAT(shotsDuring(250), IsEmpty());
    // This hit falls while the shutter is up and is survived. The same hit 20 ticks later ends the
    // fight.
    strike(*fortress);
    run(20);
    ASSERT_TRUE(fortress);
    strike(*fortress);
    run();
    expectBeaten(fortress);
}

TEST_F(LaterBossesTest, TheFortressLaserTurnsToItsTargetAndFiresSixTimesACycle) {
    launchShip({20, 0, 0});
    // It faces left while the ship is 20 units to the right, so a forward x of 1 at the end proves
    // that it has turned right round.
    const Ref<Enemy> laser = enemy("bossfortresslaser", {0, 5, 0}, facingLeft);
    std::vector<int> ticks;
    while (laser->stateFrame < 600) {
        if (!shotsDuring(1).empty()) ticks.push_back(laser->stateFrame);
    }
    EXPECT_THAT(ticks, testing::ElementsAre(60, 90, 210, 300, 420, 450));
    EXPECT_THAT(laser->object().forward().x, FloatNear(1, 0.01f));
}

TEST_F(LaterBossesTest, AFortressTurretFiresUpUntilItFirstAimsAndThenNoFurtherThanARightAngleFromItsMount) {
    GameUI::aiShootFrame = 40;
    GameUI::aiShootFrameRange = 0;
    launchShip({-20, -20, 0});
    const Ref<Enemy> turret = enemy("bossfortressturret", {}, {}, "components: {Enemy: {}}, children: {body: {}}");
    const Vec3 body = turret->object().child("body").position();

    std::map<int, std::pair<Vec3, Vec3>> shots;
    while (turret->stateFrame < 130) {
        run();
        for (GameObj* ball : weaponsOfKind(Weapon::invidiousBall)) {
            EXPECT_THAT(ball->object().localScale().y, FloatNear(2.3f, 0.001f));
            shots[turret->stateFrame] = {ball->object().position() - body, ball->object().forward()};
            // Each ball is removed once noted, or it would be found again on the next tick and
            // entered under a later frame.
            destroy(&ball->object());
        }
    }
    // Must hold before the lookups below, since at throws for a frame that is missing.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots.begin()->first, 50);
    EXPECT_THAT(shots.at(75).first.y, FloatNear(6, 1));
    EXPECT_THAT(shots.at(75).second.y, FloatNear(1, 0.01f));
    // The ship is below and behind the mount, so the gun stops at the level.
    EXPECT_THAT(shots.at(125).first.x, FloatNear(-6, 1));
    // Straight aim at the ship from here would be about (-0.71, -0.71). A right angle from the
    // upward mount allows (-1, 0) at most, and the muzzle sits about 6 units out in that
    // direction.
    EXPECT_THAT(shots.at(125).second.x, FloatNear(-1, 0.01f));
}

TEST_F(LaterBossesTest, AFortressHatchSetsItsDefenderOnThePlayPlaneAndLetsItDriftClear) {
    define("enemysai: {components: {Enemy: {}}}");
    enemy("bossfortressspawner", {10, -15, 12}, {}, "components: {Enemy: {objSpawn: [enemysai]}}");
    run(151);
    const Ref<GameObj> defender = actorsNamed("enemysai").at(0);
    // The hatch is at z = 12, but its defender has to appear between -0.01 and 0.51, where it can
    // be fought.
    EXPECT_THAT(defender->pos.z, FloatNear(0.25f, 0.26f));
    strike(*defender);
    run(59);
    // The hit does not cut the drift short: 59 ticks later it is still in its intro, 6 units above
    // its spawn point, and the next tick hands over to its normal script.
    EXPECT_EQ(defender->state, Enemy::SPAWNEDINTRO);
    EXPECT_THAT(defender->pos.y - defender->spawnPos.y, FloatNear(6, 0.01f));
    run();
    EXPECT_EQ(defender->state, Enemy::ENEMYSAI);
}

}  // namespace
