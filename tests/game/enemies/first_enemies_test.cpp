/*
 * Puts early enemies into a bare stage, advances the game tick by tick and compares what a player
 * would see with exact numbers. A test places an enemy by name, sets the GameUI tuning and the
 * ship that its script reads, and then runs either a plain number of ticks or a helper that also
 * tallies the shots fired meanwhile. Results are read through Refs, which turn false once their
 * object is gone, so removal is checked by testing the Ref itself. Because ticks add up through a
 * test, the order and length of the runs are part of what is being checked.
 */
#include "game/core/clock.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "script_test.h"

using namespace game;
using testing::IsEmpty;

namespace {

class FirstEnemiesTest : public ScriptTest {
protected:
    FirstEnemiesTest() { define("piece: {components: {Enemy: {}}}"); }

    /// Three segments that set off with that rotation.
    Ref<Enemy> serpent(const std::string& name, Vec3 angles) {
        // The order of objLink decides the numbering: segment0 is what part(anchor, 0) returns,
        // and the tests treat it as the head. The anchor is a separate enemy that carries the
        // segments as children.
        return enemy(name, {}, angles, R"(
            components: {Enemy: {objLink: [segment0, segment1, segment2], valList: [0, 90]}},
            children: {segment$i: {repeat: {count: 3, step: [0, 0, -1]}, components: {Enemy: {}}}})");
    }
};

TEST_F(FirstEnemiesTest, WhatBreaksUpDoesSoOnceHoweverOftenItIsHit) {
    for (const auto& [name, pieces] : {std::pair{"enemyrock1", 7u},
                                       {"enemyrock2", 4u},
                                       {"enemyboulder1", 4u},
                                       {"enemybubble1", 3u},
                                       {"enemybubble3", 4u}}) {
        // Pieces of earlier rows may still be in the stage, so each row counts just the pieces
        // added since this point.
        const size_t before = actorsNamed("piece").size();
        const Ref<Enemy> whole = enemy(name, {10, 0, 0}, {}, "components: {Enemy: {objSpawn: [piece, piece]}}");
        run();
        // The second pass dereferences whole again, so the enemy has to outlast its first hit by a
        // tick. A break-up that ran once per hit would then show as a count above the one in the
        // table.
        for (int tick = 0; tick < 2; ++tick) {
            strike(*whole);
            run();
        }
        EXPECT_FALSE(whole) << name;
        EXPECT_EQ(actorsNamed("piece").size() - before, pieces) << name;
    }
}

TEST_F(FirstEnemiesTest, ARockShotAsItRollsOutOfPlayGoesWhole) {
    // The rock stands 5 units to the right of -camRangeX. The same kind that leaves 7 pieces at x
    // = 10 has to leave none here, although its objSpawn list is the same.
    const Ref<Enemy> rock =
        enemy("enemyrock1", {5 - MapManager::camRangeX, 0, 0}, {}, "components: {Enemy: {objSpawn: [piece, piece]}}");
    strike(*rock);
    run();
    EXPECT_FALSE(rock);
    EXPECT_THAT(actorsNamed("piece"), IsEmpty());
}

TEST_F(FirstEnemiesTest, ASnakeFliesInFileAndFallsWithItsHead) {
    const Ref<Enemy> anchor = serpent("enemysnake1", facingLeft);
    const Ref<GameObj> head = &part(anchor, 0);
    const Ref<GameObj> second = &part(anchor, 1);
    run(60);
    EXPECT_EQ(head->hp, anchor->maxHP);
    EXPECT_EQ(second->hp, anchor->maxHP / 2);
    // The head's position is kept and compared with the second segment's 12 ticks later. Agreement
    // within 0.01 means that the follower passes through the very points where the head has been.
    const Vec3 passed = head->pos;
    EXPECT_GT(passed.y, 3);
    run(12);
    EXPECT_LT(distance(second->pos, passed), 0.01f);

    // Hitting the head takes the anchor away within one tick. The second segment, though built as
    // a child of that anchor, has to live on in its spinning state before it goes too.
    strike(*head);
    run();
    EXPECT_FALSE(anchor);
    EXPECT_EQ(second->state, Enemy::ENEMYSNAKE1SPIN);
    run(200);
    EXPECT_FALSE(second);
}

TEST_F(FirstEnemiesTest, WormSegmentsThatAreFlungUpwardAreRemoved) {
    // The pitch of -60 sends the worm upward, so that its loose segment leaves by the top.
    const Ref<Enemy> anchor = serpent("enemywormpurple", {-60, -90, 0});
    const Ref<GameObj> second = &part(anchor, 1);
    run(20);
    strike(part(anchor, 0));
    run(100);
    // Crossing camRangeY does not remove the segment at once: 100 ticks after the hit it is still
    // there above the limit, and 100 ticks later it is gone. The assertion guards the dereference
    // that follows.
    ASSERT_TRUE(second);
    EXPECT_GT(second->pos.y, MapManager::camRangeY);
    run(100);
    EXPECT_FALSE(second);
}

TEST_F(FirstEnemiesTest, ASkyBreakerGoesDownWithItsLastTurret) {
    launchShip({-20, 0, 0});
    const Ref<Enemy> ship = enemy("enemyskybreaker", {60, 0, 0}, facingLeft, R"(
        components: {Enemy: {objLink: [enemyskybreakerturret]}},
        children: {enemyskybreakerturret: {position: [0, 5, 20], components: {Enemy: {}},
                                           children: {ball: {}, beam: {children: {sprite: {}}}}}})");
    const Object& beam = ship->link(0)->child("beam");
    // Exactly one bomb falls in the first 360 ticks while the beam is dark, and by tick 366 the
    // beam is lit at a height of 0.6.
    EXPECT_EQ(shotsDuring(360), (Shots{{Weapon::skybreakerBomb, 1}}));
    EXPECT_FALSE(beam.isActive());
    run(6);
    EXPECT_TRUE(beam.isActive());
    EXPECT_FLOAT_EQ(beam.localScale().y, 0.6f);

    // The hit goes to the turret, not the ship. The ship answers by dying: after 26 ticks it has
    // moved from z = 0 to beyond 10, and the tick after that removes it.
    strike(part(ship, 0));
    run(26);
    EXPECT_EQ(ship->state, GameObj::S_DIE);
    EXPECT_GT(ship->pos.z, 10);
    run();
    EXPECT_FALSE(ship);
}

TEST_F(FirstEnemiesTest, EachGunKeepsItsRhythm) {
    const std::tuple<const char*, int, Shots> cases[] = {
        {"enemymineship1", 399, {{Weapon::weaponLaserPink, 24}}},
        {"enemygouki", 102, {{Weapon::gukiBall, 3}}},
        {"enemyvulprawn", 240, {{Weapon::weaponLaserGreen, 10}}},
        {"enemywatcher1", 71 + 60, {{Weapon::weaponLaserGreen, 3}}},
        {"bossmalicehelper1", 180, {{Weapon::maliceHoming, 4}}},
        {"bossrecyclerbot", 1021 + 900, {{Weapon::weaponLaserPink, 3}}},
        {"enemybomber1", 60, {{Weapon::weaponNapalmEnemy, 1}}},
    };
    GameUI::difficulty = 1;
    for (const auto& [name, ticks, shots] : cases) {
        // Whole tallies are compared, so a wrong count fails and so does a shot of a kind that the
        // row does not list. No ship has been launched, so these guns keep their rhythm without a
        // target.
        EXPECT_EQ(shotsOfAlone(enemy(name, {30, 0, 0}, facingLeft), ticks), shots) << name;
    }
}

TEST_F(FirstEnemiesTest, EveryHunterFiresAtAShipAndHoldsItsFireWithoutOne) {
    constexpr std::pair<const char*, int> cases[] = {
        {"enemyminerrobot1", Weapon::weaponBullet}, {"enemyhunter1", Weapon::insectBullet},
        {"enemyhunterblack", Weapon::weaponBullet}, {"enemycruiser1", Weapon::weaponLaserGreen},
        {"enemyinsect1", Weapon::insectBullet},     {"enemysmallworm1", Weapon::insectBullet},
        {"enemybrain", Weapon::terrivoreBall},      {"enemyswarmbig", Weapon::swarmSmoke},
    };
    GameUI::aiShootPercent = 200;
    // The pass without a ship has to come first, because a ship that has been launched stays for
    // the rest of the test.
    for (const bool hasShip : {false, true}) {
        if (hasShip) launchShip({-20, 0, 0});
        for (const auto& [name, kind] : cases) {
            // What counts is whether the kind turns up at all within 600 ticks, not how often or
            // when.
            EXPECT_EQ(shotsOfAlone(enemy(name, {5, 0, 0}, facingLeft), 600).contains(kind), hasShip) << name;
        }
    }
}

TEST_F(FirstEnemiesTest, EveryTurretFiresOnItsOwnTimetable) {
    struct Case {
        const char* name;
        float difficulty;
        int ticks;
        Shots shots;
    };
    // Kinds listed twice show what difficulty changes: turretcrushinator stays silent at 0 and
    // fires 4 lasers at 1, and enemyturrettower goes from 3 shots to 6 in the same 300 ticks. An
    // empty tally demands silence.
    const Case cases[] = {
        {"enemyturretbullet", 0, 200, {{Weapon::weaponBullet, 3}}},
        {"enemyturret3way", 0, 200, {{Weapon::weaponBullet, 6}}},
        {"enemyturretlaser", 0, 300, {{Weapon::weaponLaser, 6}}},
        {"enemyturretring", 0, 200, {{Weapon::weaponBullet, 3}}},
        {"turretcrushinator", 0, 510, {}},
        {"turretcrushinator", 1, 510, {{Weapon::weaponLaser, 4}}},
        {"enemyturrettower", 0, 300, {{Weapon::weaponLaserGreen, 3}}},
        {"enemyturrettower", 1, 300, {{Weapon::weaponLaserGreen, 6}}},
        {"behemothturretsmall", 0, 220, {{Weapon::insectBullet, 4}}},
        {"behemothturretlarge", 0, 180, {{Weapon::behemothBall2, 2}}},
        {"behemothturretmissile", 0, 200, {{Weapon::behemothBall, 6}}},
    };
    launchShip({-20, 0, 0});
    // The counts in the table hold for these settings, with no spread in the firing frame. Other
    // values would shift the shots across the end of a row's ticks.
    GameUI::aiShootFrame = 20;
    GameUI::aiShootFrameRange = 0;
    GameUI::aiShootPercent = 200;
    for (const Case& each : cases) {
        GameUI::difficulty = each.difficulty;
        // So that each has its target from its first tick.
        while ((Common::FrameCount() + 1) % 30 != 0) run();
        // The loop above stops at a frame count such as 29 or 59, so the next frame is a multiple
        // of 30.
        const Ref<Enemy> gun =
            enemy(each.name, {10, 0, 0}, {}, "components: {Enemy: {}}, children: {body: {}, turret: {}}");
        EXPECT_EQ(shotsOfAlone(gun, each.ticks), each.shots) << each.name << " on " << each.difficulty;
    }
}

TEST_F(FirstEnemiesTest, EveryAimedShooterOpensFireOnItsOwnTick) {
    struct Case {
        const char* name;
        Vec3 spawnerOffset;
        Shots shots;
    };
    const Case cases[] = {
        {"enemyplane1", {}, {{Weapon::weaponBullet, 3}}},
        // A plane that comes from behind holds its fire for longer.
        {"enemyplane1", {-10, 0, 0}, {{Weapon::weaponBullet, 2}}},
        {"enemyplane2", {}, {{Weapon::weaponBullet, 3}}},
        {"enemychopper", {}, {{Weapon::weaponBullet, 2}}},
        {"enemytrail1", {}, {{Weapon::weaponBullet, 2}}},
        {"enemytrooper", {}, {{Weapon::weaponBullet, 3}}},
        {"enemytank1", {}, {{Weapon::crushinatorHoming, 3}}},
    };
    launchShip({-40, -20, 0});
    GameUI::aiShootFrame = 20;
    GameUI::aiShootFrameRange = 0;
    GameUI::aiShootPercent = 200;
    for (const Case& each : cases) {
        while ((Common::FrameCount() + 1) % 30 != 0) run();
        const Ref<Enemy> shooter = enemy(each.name, {30, 20, 0}, facingLeft);
        // Set after placing but before the first tick. For enemyplane1 an offset of -10 in x is
        // what marks it as coming from behind, and costs it one of its 3 shots.
        shooter->spawnPosScreen = each.spawnerOffset;
        EXPECT_EQ(shotsOfAlone(shooter, 120), each.shots) << each.name;
    }

    // Too close for a trailer to bother.
    const Ref<Enemy> trailer = enemy("enemytrail1", {-40, -12, 0}, facingLeft);
    // The trailer is 8 units above the ship at (-40, -20). Without speed it keeps that distance
    // for all 120 ticks.
    trailer->walkSpeed = 0;
    EXPECT_THAT(shotsDuring(120), IsEmpty());
}

TEST_F(FirstEnemiesTest, ARingCannotBeHurtAndNeverLeaves) {
    const Ref<Enemy> ring = enemy("enemyring1", {10, 0, 0});
    const Ref<Enemy> farRing = enemy("enemyring2", {200, 0, 0});
    run();
    // Read after a tick has run, so the comparison is with the hp that the ring has in play.
    const float hp = ring->hp;
    strike(*ring);
    run(600);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->hp, hp);
    // One tick before the strike and 600 after it make 601 turns of 0.7 degrees, about 420.7. The
    // angle is expected to run on past 360 without wrapping.
    EXPECT_NEAR(ring->euler.z, 0.7f * 601, 0.5f);
    EXPECT_TRUE(farRing);
}

TEST_F(FirstEnemiesTest, WhatCrossesTheScreenIsRemovedBeyondIt) {
    for (const char* name :
         {"enemyrock3", "enemyboulder2", "enemybaby", "enemyvulprawn", "enemywatcher1", "enemyplane3", "enemycruiser1",
          "enemyinsect1", "bossmalicehelper2", "bossrecyclertrain"}) {
        const Ref<Enemy> crosser = enemy(name, {30, 5, 0}, facingLeft);
        // Two checks bracket the removal: after 30 ticks the enemy must still be there, so it did
        // not vanish on the spot, and by tick 930 it must be gone.
        run(30);
        EXPECT_TRUE(crosser) << name;
        run(900);
        EXPECT_FALSE(crosser) << name;
    }
}

}  // namespace
