/*
 * Checks the later enemies and the blocks that some of them lay, mostly by running to a given tick
 * and reading position, opacity, collider or shots there. Blocks live on a shared grid that
 * Mine::getMine looks up by position, so placing, striking and recycling one block can affect
 * another. Many tests look on both sides of a boundary, one tick before and one after, which ties
 * them to the exact tick at which a script changes what it does. Where an enemy has to leave the
 * stage, its Ref is expected to turn false.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/mine.h"
#include "game/flow/tuning.h"
#include "script_test.h"

using namespace game;

namespace {

using testing::FloatNear;

class LaterEnemiesTest : public ScriptTest {
protected:
    // The two templates differ in isRecyclable, and the tests of the grid use them against each
    // other.
    LaterEnemiesTest() {
        define("block: {components: {Mine: {isRecyclable: true}}}\nenemymine1: {components: {Mine: {}}}");
    }

    Ref<Enemy> submarine(const std::string& name, Vec3 position) {
        return enemy(name, position, facingLeft, "components: {Enemy: {objSpawn: [block]}}");
    }
};

TEST_F(LaterEnemiesTest, ABlockSnapsToItsCellAndTakesItOver) {
    // Cells are 5 units apart and both coordinates lie halfway between two of them: 12.5 goes to
    // 10 and -7.5 to -10.
    const Ref<Mine> first = place<Mine>("enemymine1", {12.5f, -7.5f, 0});
    EXPECT_EQ(first->object().position(), Vec3(10, -10, 0));
    strike(*first);
    run();
    // The lookup snaps as well and ignores z, so (9, -11, 30) finds the block at (10, -10). The
    // strike before it left this block standing.
    EXPECT_EQ(Mine::getMine({9, -11, 30}), first.get());

    // (8, -12) snaps to the same cell. The newcomer takes the cell, and the block that held it is
    // gone after a tick.
    const Ref<Mine> second = place<Mine>("block", {8, -12, 0});
    run();
    EXPECT_FALSE(first);
    EXPECT_EQ(Mine::getMine({10, -10, 0}), second.get());
    // Unlike the first block this one breaks: its cell becomes empty and one coin is left.
    strike(*second);
    run();
    EXPECT_EQ(Mine::getMine({10, -10, 0}), nullptr);
    EXPECT_EQ(actorsNamed("itemcoin10").size(), 1u);
}

TEST_F(LaterEnemiesTest, AReusedBlockIsNotRemovedForItsOldCell) {
    const Ref<Mine> block = place<Mine>("block", {});
    MapManager::removeObject(block);
    // The test means something only if the same object comes back, so that is asserted first. Its
    // new position of 21 snaps to cell 20.
    ASSERT_EQ(&MapManager::Inst(*loadTemplate("block"), {21, 0, 0}), &block->object());
    // Claims the cell at the origin, which the reused block held in its earlier life. If the grid
    // still listed it there, this newcomer would take the block at 20 away.
    place("enemymine1", {});
    EXPECT_TRUE(block->object().isActive());
    EXPECT_EQ(Mine::getMine({20, 0, 0}), block.get());
}

TEST_F(LaterEnemiesTest, BlocksLeftBehindGoWhenANewOneComesLongEnoughAfterTheLastSweep) {
    place("block", {});
    place("block", {-50, 0, 0});
    run(30);
    // This block comes too early for a sweep: with those at 0 and -50 it makes 3.
    place("block", {5, 0, 0});
    run();
    EXPECT_EQ(actorsNamed("block").size(), 3u);
    // One tick later the next block sets off the sweep as it is placed, before anything runs. The
    // one at -50 goes as this one arrives, so the count stays at 3.
    place("block", {10, 0, 0});
    EXPECT_EQ(actorsNamed("block").size(), 3u);
    EXPECT_EQ(Mine::getMine({-50, 0, 0}), nullptr);
}

TEST_F(LaterEnemiesTest, ASubmarineLaysOneBlockInEveryCellThatItEnters) {
    // Starting at (41, 6) puts it in the cell (40, 5), off the centre of its cells.
    const Ref<Enemy> straight = submarine("enemysubmarine1", {41, 6, 0});
    run();
    const Ref<Mine> firstLaid = Mine::getMine({40, 5, 0});
    run(99);
    // The cells from x = -20 to 40 in steps of 5 are 60 / 5 + 1 = 13, so none is skipped or filled
    // twice.
    EXPECT_EQ(actorsNamed("block").size(), 13u);
    for (int x = -20; x <= 40; x += 5) EXPECT_TRUE(Mine::getMine({x, 5, 0})) << x;
    // The submarine spends several ticks in a cell. Finding the very first block still there shows
    // that it was not replaced by another in the meantime.
    EXPECT_EQ(Mine::getMine({40, 5, 0}), firstLaid.get());
    run(45);
    EXPECT_FALSE(straight);
}

TEST_F(LaterEnemiesTest, AZigzagSubmarineTurnsByTheCornerThatItCameFrom) {
    const Ref<Enemy> high = submarine("enemysubmarine3", {40, 20, 0}), low = submarine("enemysubmarine4", {20, -20, 0});
    // These offsets are set before the first tick and tell each submarine its corner: the one from
    // above has to go down, the one from below up.
    high->spawnPosScreen = {50, 20, 0};
    low->spawnPosScreen = {50, -20, 0};
    run(79);
    // Each has covered 14.5 units on both axes, from 40 to 25.5 and from 20 to 5.5 for the high
    // one.
    EXPECT_LT(distance(high->pos, {25.5f, 5.5f, 0}), 0.01f);
    EXPECT_LT(distance(low->pos, {5.5f, -5.5f, 0}), 0.01f);
    EXPECT_THAT(low->object().forward().x, FloatNear(-1, 0.001f));
}

TEST_F(LaterEnemiesTest, ASewerRobotHuntsTheShipAndGoesOnlyOnceFarOutside) {
    launchShip({-20, 15, 0});
    const Ref<Enemy> hunter = enemy("enemysewerbot", {30, -15, 0}, facingLeft);
    const Ref<Enemy> stray = enemy("enemysewerbot", {-200, 0, 0}, facingLeft);
    // 180 ticks at x = -200 do not remove the stray, but 100 more do. The hunter, at first about
    // 58 units from the ship, has to come within 20 in the same time.
    run(180);
    EXPECT_TRUE(stray);
    run(100);
    EXPECT_FALSE(stray);
    ASSERT_TRUE(hunter);
    EXPECT_LT(distance(hunter->pos, {-20, 15, 0}), 20);
}

TEST_F(LaterEnemiesTest, FlotsamCannotBeShotAndFloatsStillUntilTheCurrentSweepsItOffTheLeftEdge) {
    const Ref<Enemy> junk = enemy("stage13debris1", {10, 12, 0}, facingLeft);
    run(100);
    strike(*junk);
    run();
    ASSERT_TRUE(junk);
    EXPECT_THAT(junk->pos.x, FloatNear(10, 1e-4f));
    EXPECT_THAT(junk->pos.y, FloatNear(12, 1e-4f));

    float lowest = junk->pos.y;
    int ticks = 0;
    // The Ref is tested before each reading, as the junk disappears during some run. The limit of
    // 1000 ends the loop if it never does.
    for (; junk && ticks < 1000; ++ticks) {
        lowest = std::min(lowest, junk->pos.y);
        run();
    }
    EXPECT_FALSE(junk);
    EXPECT_LT(ticks, 1000);
    EXPECT_LT(lowest, 5);
}

TEST_F(LaterEnemiesTest, SaiOutrunsTheScreenFasterFromBehindAndIsNeverRemoved) {
    const struct {
        float x;
        float step;
    } starts[] = {{-30, 0.09f}, {30, 0.06f}, {300, 0.06f}};
    for (const auto& [x, step] : starts) {
        const Ref<Enemy> sai = enemy("enemysai", {x, 0, 0}, {0, 90, 0});
        run(200);
        ASSERT_TRUE(sai) << x;
        // From behind, 200 ticks at 0.09 lead from -30 to -12; from the front at 0.06 they lead
        // from 30 to 42.
        EXPECT_THAT(sai->pos.x, FloatNear(x + 200 * step, 0.01f)) << x;
        // It does not leave by itself, even at x = 300, so it is taken out before the next start.
        MapManager::removeObject(sai);
    }
}

TEST_F(LaterEnemiesTest, AGhostIsNotSolidUntilItHasFadedIn) {
    const Ref<Enemy> ghost =
        enemy("enemyghost", {}, {}, "components: {Enemy: {}, BoxCollider: {}, SpriteRenderer: {}}");
    run(75);
    EXPECT_THAT(ghost->object().get<SpriteRenderer>()->color.a, FloatNear(0.5f, 0.01f));
    // Half opacity came at tick 75. At tick 151 the collider is still off, and the following tick
    // turns it on.
    run(76);
    EXPECT_FALSE(ghost->object().get<BoxCollider>()->isEnabled());
    run();
    EXPECT_TRUE(ghost->object().get<BoxCollider>()->isEnabled());
    // The remainder is the distance to the nearest multiple of an eighth of a turn, whichever side
    // the angle errs on.
    EXPECT_NEAR(std::remainder(ghost->angle, pi / 4), 0, 1e-5);
}

TEST_F(LaterEnemiesTest, AGhostWallFadesOpensAndComesBackInsideItsFrame) {
    const Ref<Enemy> wall = enemy("enemyghostwall", {}, {}, R"(
        components: {Enemy: {materials: [{blend: solid}, {blend: fade}]}},
        children: {wallframe: {components: {MeshRenderer: {}}}, panel: {components: {MeshRenderer: {}, BoxCollider: {}}}})");
    const MeshRenderer& panel = *wall->object().get<MeshRenderer>("panel");
    const MeshRenderer& frame = *wall->object().get<MeshRenderer>("wallframe");
    // Solidity and opacity change at different times: at tick 30 the panel stops being solid while
    // still at 0.8, and at 610 it is solid again at 0.74, well before it is opaque.
    const struct {
        int tick;
        bool isSolid;
        float opacity;
    } moments[] = {{29, true, 0.8f},   {30, false, 0.8f}, {200, false, 0},   {609, false, 0.73f},
                   {610, true, 0.74f}, {700, true, 1},    {930, false, 0.8f}};
    for (const auto& [tick, isSolid, opacity] : moments) {
        // Runs just the ticks still lacking, so the table holds absolute frames and must stay in
        // rising order.
        run(tick - wall->stateFrame);
        EXPECT_EQ(wall->object().get<BoxCollider>("panel")->isEnabled(), isSolid) << tick;
        // A renderer that is switched off counts as opacity 0.
        EXPECT_NEAR(panel.isEnabled() ? panel.tint().a : 0, opacity, 0.01) << tick;
        EXPECT_TRUE(frame.isEnabled() && frame.tint().a == 1) << tick;
    }
}

TEST_F(LaterEnemiesTest, AFanGoesRoundItsLoop) {
    define(R"(track:
      children:
        a: {position: [10, 0]}
        b: {position: [10, 10]}
        bosstumblerfan: {components: {Enemy: {objLink: [../a, ../b]}}})");
    const Ref<Enemy> fan = place("track", {}).get<Enemy>("bosstumblerfan");
    // From the origin by way of a to b is 20 units in about 100 ticks, or 0.2 a tick. The 10 units
    // back to a then take 50.
    run(102);
    EXPECT_LT(distance(fan->pos, {10, 10, 0}), 0.5f);
    run(50);
    EXPECT_LT(distance(fan->pos, {10, 0, 0}), 0.5f);
}

TEST_F(LaterEnemiesTest, AVerticalTurretWarnsBeforeItsBeamWidens) {
    const Ref<Enemy> turret = enemy("enemyturretvertical", {}, {},
                                    "components: {Enemy: {}}, children: {ball: {}, beam: {children: {sprite: {}}}}");
    const Object &beam = turret->object().child("beam"), &ball = turret->object().child("ball");
    run(160);
    // At tick 160 the ball alone is the warning. The beam follows by tick 170, and both go out
    // together on tick 351.
    EXPECT_TRUE(ball.isActive() && !beam.isActive());
    run(10);
    EXPECT_THAT(beam.localScale().y, FloatNear(0.4f, 0.001f));
    run(180);
    EXPECT_TRUE(beam.isActive());
    run();
    EXPECT_FALSE(ball.isActive() || beam.isActive());
}

TEST_F(LaterEnemiesTest, AMissileSiloFiresTwiceACycleStraightUpWithNoTargetAndLeavesOnlyAcrossTheScreen) {
    GameUI::aiShootFrame = 40;
    GameUI::aiShootFrameRange = 0;
    // 19 units past the right limit and 50 below the bottom, yet the silo stays and fires. Moving
    // it 2 units further right removes it, so the distance across decides and the depth does not.
    const Vec3 farBelow{MapManager::camRangeX + 19, -MapManager::camRangeY - 50, 0};
    const Ref<Enemy> silo = enemy("enemymissilesilo1", farBelow);
    std::vector<int> ticks;
    while (silo && silo->stateFrame < 100) {
        run();
        for (GameObj* missile : weaponsOfKind(Weapon::missileBlack)) {
            EXPECT_EQ(missile->removeRangeX, 0);
            EXPECT_THAT(missile->object().forward().y, FloatNear(1, 0.001f));
            ticks.push_back(silo->stateFrame);
            // Removed once noted, so that a missile is not recorded again on the next tick.
            destroy(&missile->object());
        }
    }
    EXPECT_THAT(ticks, testing::ElementsAre(20, 40));
    ASSERT_TRUE(silo);
    silo->placeAt(farBelow + Vec3(2, 0, 0));
    run();
    EXPECT_FALSE(silo);
}

TEST_F(LaterEnemiesTest, ABeamRobotFansItsBallsTwiceAndThenGlowsAndFiresItsBeam) {
    launchShip({-25, 0, 0});
    const Ref<Enemy> robot = enemy("enemyminerrobot2", {15, 5, 0}, facingLeft,
                                   "components: {Enemy: {}}, children: {ball: {}, beam: {children: {sprite: {}}}}");
    Object &beam = robot->object().child("beam"), &ball = robot->object().child("ball");
    EXPECT_EQ(shotsDuring(130), (Shots{{Weapon::invidiousBall, 7}}));
    EXPECT_FALSE(ball.isActive() || beam.isActive());
    // The second fan falls between ticks 130 and 170, after which the ball glows. The beam is lit
    // by tick 201, still there at 290 and out at 291.
    EXPECT_EQ(shotsDuring(40), (Shots{{Weapon::invidiousBall, 7}}));
    EXPECT_TRUE(ball.isActive() && !beam.isActive());
    run(31);
    EXPECT_TRUE(beam.isActive());
    EXPECT_FLOAT_EQ(beam.localScale().y, 0.6f);
    EXPECT_EQ(beam.child("sprite").localScale(), Vec3(6, 4, 4));
    run(89);
    EXPECT_TRUE(beam.isActive());
    run();
    EXPECT_FALSE(ball.isActive() || beam.isActive());
}

TEST_F(LaterEnemiesTest, ABeamRobotThatHasLostAPartOfItsBeamNeitherFiresNorLeaves) {
    launchShip({-25, 0, 0});
    const Ref<Enemy> whole = enemy("enemyminerrobot2", {90, 0, 0}, facingLeft,
                                   "components: {Enemy: {}}, children: {ball: {}, beam: {children: {sprite: {}}}}");
    // Its beam lacks the sprite child that the whole robot has.
    const Ref<Enemy> broken =
        enemy("enemyminerrobot3", {90, 10, 0}, facingLeft, "components: {Enemy: {}}, children: {ball: {}, beam: {}}");
    // Two fans of 7 from the whole robot account for the 14, which leaves none for the broken one.
    EXPECT_EQ(shotsDuring(180), (Shots{{Weapon::invidiousBall, 14}}));
    EXPECT_TRUE(whole);
    run();
    EXPECT_FALSE(whole);
    // The whole robot leaves on tick 181. The broken one is still there 300 ticks later and has
    // not fired.
    EXPECT_TRUE(shotsDuring(300).empty());
    EXPECT_TRUE(broken);
}

}  // namespace
