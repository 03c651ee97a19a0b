/*
 * Steps enemies of the factory through their movement and compares positions and angles with
 * values worked out from their own walkSpeed or from fixed rates per tick. The tests place an
 * enemy at a known point, run a set number of ticks and allow for the step on which a limit or a
 * turning point is noticed. The ship matters only to the turret, which follows its height.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/flow/tuning.h"
#include "script_test.h"

using namespace game;

namespace {

using testing::FloatNear;

class FactoryTest : public ScriptTest {};

TEST_F(FactoryTest, AWallTurretFollowsTheShipOnlyAsFarAsItsTrackAndFansThreeLasers) {
    // The ship's height of 15 lies beyond the track's end at 5, so the turret must stop short of
    // it.
    const Ref<Player> ship = launchShip({-20, 15, 0});
    const Ref<Enemy> turret =
        enemy("enemywallturret1", {20, 0, 0}, facingLeft, "components: {Enemy: {valList: [-5, 5]}}");
    const float step = turret->walkSpeed;
    std::vector<float> headings;
    for (int tick = 0; tick < 300; ++tick) {
        run();
        // The limits hold it before it moves, so it may stand one step past them.
        ASSERT_LE(turret->pos.y, 5 + step + 1e-4f) << tick;
        const auto lasers = weaponsOfKind(Weapon::weaponLaserPink);
        // Only the first volley is kept, because later lasers would mix in headings from other
        // ticks.
        if (headings.empty() && !lasers.empty()) {
            for (const GameObj* laser : lasers) headings.push_back(headingOf(laser->object().forward()));
        }
    }
    EXPECT_THAT(turret->pos.y, FloatNear(5, step + 1e-4f));
    ASSERT_EQ(headings.size(), 3u);
    // Sorted so that the order in which the lasers were made does not matter. They spread by 0.8
    // about -pi/2, straight left: about -2.37, -1.57 and -0.77.
    std::sort(headings.begin(), headings.end());
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(headings[i], -pi / 2 + 0.8f * (static_cast<float>(i) - 1), 1e-3) << i;

    ship->object().setPosition({-20, -15, 0});
    run(200);
    EXPECT_THAT(turret->pos.y, FloatNear(-5, step + 1e-4f));
}

TEST_F(FactoryTest, ACrawlerDartsOutOfItsBoxAndThenShuttlesAcrossIt) {
    const Ref<Enemy> crawler = enemy("enemycrawler1", {}, facingLeft);
    const float speed = crawler->walkSpeed;
    const struct {
        int tick;
        // The dart covers one unit a tick to -9. Tick 10 is the first step back at walking speed,
        // tick 66 the 57th, and at 67 it has turned and is one step nearer again.
        float x;
    } moments[] = {{5, -5}, {9, -9}, {10, -9 + speed}, {66, -9 + 57 * speed}, {67, -9 + 56 * speed}};
    for (const auto& [tick, x] : moments) {
        // Uses the crawler's own counter, so the moments are ticks of its state and not of the
        // test.
        run(tick - crawler->stateFrame);
        EXPECT_THAT(crawler->pos.x, FloatNear(x, 1e-3f)) << tick;
        EXPECT_THAT(crawler->pos.y, FloatNear(0, 1e-4f)) << tick;
    }
}

TEST_F(FactoryTest, AWalkerFallsUntilItLandsAndThenWalksAheadOnTheFloor) {
    define("floor: {layer: terrain, components: {BoxCollider: {size: [200, 2, 20]}}}");
    place("floor", {0, -11, 0});
    const Ref<Enemy> walker = enemy("enemywalker1", {10, 0, 0}, facingLeft,
                                    "layer: enemy, components: {Enemy: {}, BoxCollider: {size: [2, 2, 2]}}");
    run(30);
    EXPECT_THAT(walker->pos.x, FloatNear(10, 0.01f));
    EXPECT_LT(walker->pos.y, -1);
    run(90);
    // The floor's top is at -11 plus 1, and half the walker's box is 1, so its centre rests at -9.
    EXPECT_THAT(walker->pos.y, FloatNear(-9, 0.2f));
    const float x = walker->pos.x;
    run(30);
    EXPECT_THAT(x - walker->pos.x, FloatNear(30 * walker->walkSpeed, 1));
}

TEST_F(FactoryTest, FreightGoesRoundItsRailInFrontOfThePointsAndComesBackToTheFirst) {
    define(R"(line:
      components: {Rail: {}}
      children:
        p0: {position: [10, 0, 5]}
        p1: {position: [10, 10, 5]}
        enemycargo: {components: {Enemy: {}}})");
    const Ref<Enemy> cargo = place("line", {}).get<Enemy>("enemycargo");
    run(2);
    ASSERT_TRUE(cargo->object().isActive());
    EXPECT_EQ(cargo->damage, GameUI::aiDamageRatio * 20 + 20);
    // A leg of 10 takes 25 ticks, give or take the tick on which the rail woke it.
    const int leg = static_cast<int>(10 / cargo->walkSpeed);
    // The cargo starts at the origin, 10 away from the first point. The three legs lead there, up
    // to the second and back. The points have a depth of 5, but the freight is expected at 0.
    for (const Vec3& point : {Vec3(10, 0, 0), Vec3(10, 10, 0), Vec3(10, 0, 0)}) {
        run(leg);
        EXPECT_LT(distance(cargo->pos, point), 3 * cargo->walkSpeed) << point.y;
    }
}

TEST_F(FactoryTest, TheTumblersDrumSpinsUpThroughTheEntranceAndThenTurnsADegreeATick) {
    const Ref<Enemy> hub = enemy("bosstumbler", {}, {},
                                 "components: {Enemy: {objLink: [drum, bosstumblerbot]}},"
                                 "children: {drum: {}, bosstumblerbot: {components: {Enemy: {}}}}");
    const Object& drum = hub->object().child("drum");
    // The last tick of the entrance spins it fast, and the first of the fight, in the same tick, once more.
    const struct {
        int tick;
        float angle;
    } moments[] = {{420, 0}, {540, 120 * 0.4f}, {660, 48 + 120 * 1.1f}, {661, 180 + 1.1f + 1}, {700, 182.1f + 39}};
    int ticks = 0;
    for (const auto& [tick, angle] : moments) {
        // exchange stores the new moment and returns the one before, so the table can hold
        // absolute ticks.
        run(tick - std::exchange(ticks, tick));
        ASSERT_TRUE(hub);
        EXPECT_NEAR(hub->angle, angle, 0.01f) << tick;
        // The remainder compares the angles within one turn, so 359.99 and 0 count as nearly
        // equal.
        EXPECT_NEAR(std::remainder(drum.localEulerAngles().z - angle, 360.0f), 0, 0.05f) << tick;
    }
}

}  // namespace
