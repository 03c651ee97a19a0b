/*
 * Plays boss fights from entrance to defeat with a ship waiting on the left. A test builds its
 * boss with the child objects that the script looks for, runs through the entrance and then checks
 * states, parts and the shots fired in a span of ticks. The helpers strike to show that a boss is
 * still shielded or that one hit now ends it. Shot counts cover exact spans, and counting advances
 * the game, so the order and the lengths of the runs belong to the expectations.
 */
#include "engine/render/sprite_renderer.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "script_test.h"

using namespace game;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirstBossesTest : public ScriptTest {
protected:
    FirstBossesTest() {
        // Defined first, because the recycler's templates use it as their base and other bosses
        // spawn it.
        define("minion: {components: {Enemy: {}}}");
        launchShip({-20, 0, 0});
    }

    // The repeat makes ten segments, terrivorep0 to terrivorep9, and the tests reach them by these
    // names. Each has a flesh child whose visibility tells whether the segment is whole.
    Ref<Enemy> terrivore() {
        return enemy("bossterrivore", {20, 0, 0}, facingLeft, R"(
            components: {Enemy: {}},
            children: {head: {children: {modelParent: {}}},
                       terrivorep$i: {repeat: {count: 10}, components: {Enemy: {maxHP: 8}}, children: {flesh: {}}}})");
    }

    // The order of the lists matters: the core is link 4, behind the four hatches, and the train
    // is the fifth entry to spawn, behind four pieces of trash.
    Ref<Enemy> recycler() {
        define("bossrecyclertrash1: {base: minion}\nbossrecyclertrain: {base: minion}");
        return enemy("bossrecycler", {0, 20, 0}, {}, R"(
            components: {Enemy: {objLink: [hatch0, hatch1, hatch2, hatch3, bossrecyclercore],
                                 objSpawn: [bossrecyclertrash1, bossrecyclertrash1, bossrecyclertrash1,
                                            bossrecyclertrash1, bossrecyclertrain]}},
            children: {hatch$i: {repeat: {count: 4, step: [5, 0]}}, bossrecyclercore: {base: minion, position: [0, -3]}})");
    }

    /// Whether the condition came true within so many ticks.
    template <class Condition>
    bool runUntil(int mostTicks, Condition isMet) {
        // The condition is tested before a tick is run, so one that already holds costs no time.
        // It is asked once more at the end, which lets it come true in the last tick allowed. It
        // must therefore bear being called repeatedly.
        for (int tick = 0; tick < mostTicks && !isMet(); ++tick) run();
        return isMet();
    }

    void expectOneHitToEnd(const Ref<Enemy>& boss) {
        strike(*boss);
        run(2);
        expectBeaten(boss);
    }

    // Uses the same strike that ends an unshielded boss, so hit points above 0 mean that the hit
    // was held back.
    static void expectShielded(GameObj& actor) {
        strike(actor);
        EXPECT_GT(actor.hp, 0);
    }
};

TEST_F(FirstBossesTest, TheTerrivoreBreaksOutBurrowsAndLeaps) {
    Object& hole = createObject("stage2hole", MapManager::objMap);
    // Starts hidden so that the test can see the boss open it, somewhere between ticks 149 and
    // 570.
    hole.setActive(false);
    const Ref<Enemy> head = terrivore();
    run(149);
    EXPECT_FALSE(hole.isActive());
    run(421);
    EXPECT_TRUE(hole.isActive());
    EXPECT_EQ(head->state, Enemy::BOSSTERRIVORE);

    run(720);
    // Seven steps of 0.6 between neighbours, less on a bend.
    Object& body = head->object();
    // Seven times 0.6 is 4.2, and the tolerance round 4.1 leaves room for the bend.
    EXPECT_NEAR(distance(body.child("terrivorep3").position(), body.child("terrivorep4").position()), 4.1f, 0.15f);
    // Called for its one tick, with the result left unused. The leap starts in that tick.
    shotsDuring(1);
    EXPECT_EQ(head->state, Enemy::BOSSTERRIVORE + Enemy::AI_ATTACK0);
    run(600);
    ASSERT_TRUE(runUntil(300, [&] { return head->state == Enemy::BOSSTERRIVORE; }));
    EXPECT_LT(head->pos.y, -40);
    // The head is below -40 here, so the test waits until it is back within the borders before it
    // strikes.
    ASSERT_TRUE(runUntil(300, [&] { return !MapManager::isOutside(head->pos, 0, 0); }));
    expectOneHitToEnd(head);
}

TEST_F(FirstBossesTest, ATerrivoreThatAPeerSetsLeapingHasABodyThatBurstsAndRegrows) {
    const Ref<Enemy> head = terrivore();
    // Skips the entrance by setting the leap directly, as a state from a peer would.
    head->setState(Enemy::BOSSTERRIVORE + Enemy::AI_ATTACK0);
    EXPECT_EQ(shotsDuring(20), (Shots{{Weapon::terrivoreBall, 6}}));

    GameObj& segment = *head->object().get<GameObj>("terrivorep0");
    const float full = head->hp;
    // The first burst costs the head 4. The second round sets the same segment dying again and
    // expects the same total, so a segment that has burst is not charged twice.
    for (int hit = 0; hit < 2; ++hit) {
        segment.setState(segment.dieState);
        run();
        EXPECT_EQ(head->hp, full - 4);
    }
    EXPECT_FALSE(segment.object().child("flesh").isActive());

    // With 2 left, another burst takes only 1: losing segments cannot kill the head.
    head->hp = 2;
    GameObj& next = *head->object().get<GameObj>("terrivorep1");
    next.setState(next.dieState);
    run();
    EXPECT_EQ(head->hp, 1);

    // The segment gets its hit points and its flesh back once the leap is over and the head has
    // returned to its base state.
    ASSERT_TRUE(runUntil(1000, [&] { return segment.hp > 0; }));
    EXPECT_EQ(head->state, Enemy::BOSSTERRIVORE);
    EXPECT_TRUE(segment.object().child("flesh").isActive());
}

TEST_F(FirstBossesTest, TheBlackBirdFadesInBombsAndComesBack) {
    // The clip reports its end to onAnimComplete after a length of 2, so the entrance can go on
    // only with this animation in place.
    const Ref<Enemy> bird = enemy("bossblackbird", {20, 0, 0}, facingLeft, R"(
        components: {Enemy: {}, Animation: {clips: {bossblackbirdintro: {length: 2, events: {end: onAnimComplete}}}}},
        children: {real: {}, morph: {children: {model: {}}}})");
    const auto isFighting = [&] { return bird->state == Enemy::BOSSBLACKBIRD; };
    ASSERT_TRUE(runUntil(310, isFighting));
    EXPECT_GE(bird->alpha, 1);
    EXPECT_EQ(shotsDuring(840), (Shots{{Weapon::blackBirdBomb, 6}, {Weapon::weaponNapalmEnemy, 5}}));
    EXPECT_TRUE(MapManager::isOutsideX(bird->pos, 50));
    run();
    // The visible body is off while the bird is out of view, and is on again one tick after the
    // fight resumes.
    EXPECT_FALSE(bird->object().child("real").isActive());

    ASSERT_TRUE(runUntil(250, isFighting));
    run();
    EXPECT_TRUE(bird->object().child("real").isActive());
    expectOneHitToEnd(bird);
}

TEST_F(FirstBossesTest, HalcyonThrowsItsBirdsAndTakesThemWithIt) {
    const Ref<Enemy> boss = enemy("bosskojorius", {15, 0, 0}, {}, R"(
        components: {Enemy: {}},
        children: {enemykojoriusbird_a: {position: [-6, 0], components: {Enemy: {}}},
                   enemykojoriusbird_b: {position: [6, 0], components: {Enemy: {}}}})");
    // The birds are reached through the boss's list of pets, though the template names them only
    // as children.
    const Ref<GameObj> bird = boss->objPet[1];
    run(300);
    expectShielded(*boss);
    expectShielded(*bird);
    EXPECT_NEAR(boss->pos.y, 0, 5);

    run(106);
    // The bird rests through tick 406 and is thrown in tick 407, so one tick less or more in the
    // wait would fail.
    EXPECT_EQ(bird->state, Enemy::BOSSKOJORIUSPART);
    run();
    EXPECT_EQ(bird->state, Enemy::BOSSKOJORIUSPART + Enemy::AI_ATTACK0);
    ASSERT_TRUE(runUntil(600, [&] { return bird->state == Enemy::BOSSKOJORIUSPART; }));

    expectOneHitToEnd(boss);
    // Names are cut at the underscore, so this finds both birds, a and b. They must be gone with
    // the boss although only the boss was struck.
    EXPECT_THAT(actorsNamed("enemykojoriusbird"), IsEmpty());
}

TEST_F(FirstBossesTest, CycloniusSendsItsSquidsInTurnAndDiesWithTheLast) {
    const Ref<Enemy> boss = enemy("bosshalcyon", {40, 0, 0}, {}, R"(
        components: {Enemy: {objLink: [bosshalcyonsquid0, bosshalcyonsquid1, bosshalcyonsquid2, bosshalcyonsquid3]}},
        children: {path: {children: {p1: {position: [-15, 0]}, p2: {position: [-15, 12]}, p0: {position: [0, 4]}}},
                   bosshalcyonsquid$i: {repeat: {count: 4, step: [0, 1]}, rotation: [0, -90, 0],
                                        components: {Enemy: {objLink: [../path]}}}})");
    run(720 + 299);
    // Shot in the very tick of its launch, it stays dead and the next one goes.
    strike(part(boss, 0));
    run();
    EXPECT_FALSE(boss->link(0));
    const GameObj& squid = part(boss, 1);
    // The boss's hit points are the sum of its squids': with one of four dead, three times the
    // share of one is left.
    EXPECT_EQ(boss->hp, 3 * squid.hp);

    std::vector<int> nodes;
    for (int tick = 0; tick < 300 && squid.state != squid.defaultState; ++tick) {
        // Notes a node only when it changes, which turns many ticks on one node into a single
        // entry. The squid visits 1, 2 and 0 before it returns to its default state.
        if (nodes.empty() || nodes.back() != squid.animID) nodes.push_back(squid.animID);
        run();
    }
    EXPECT_THAT(nodes, ElementsAre(1, 2, 0));
    EXPECT_EQ(squid.state, squid.defaultState);

    // The boss itself is never struck. Losing its last three squids ends it.
    for (const size_t index : {1, 2, 3}) strike(part(boss, index));
    run(2);
    expectBeaten(boss);
}

TEST_F(FirstBossesTest, TheProtohydraSpitsAnotherPatternInEachCycle) {
    const Ref<Enemy> boss = enemy("bossprotohydra", {30, 0, 0}, {}, R"(
        components: {Enemy: {objLink: [p0, p1, p2, p3, p4, p5, p6, p7, p8], objSpawn: [minion]}},
        children: {p$i: {repeat: {count: 9}}})");
    run(241);
    expectShielded(*boss);
    // A cycle takes 700 ticks, 20 before the pattern is read and 680 in which shots are counted.
    // The number on the ball goes up by 10 each time, and one minion is left per cycle.
    for (const int pattern : {0, 10, 20}) {
        run(20);
        EXPECT_EQ(weaponsOfKind(Weapon::protoHydraBall).at(0)->spawnID, pattern);
        EXPECT_EQ(shotsDuring(680), (Shots{{Weapon::protoHydraBall, 1}, {Weapon::terrivoreBall, 5}}));
    }
    EXPECT_EQ(actorsNamed("minion").size(), 3u);
    expectOneHitToEnd(boss);
}

TEST_F(FirstBossesTest, MaliceChargesItsBeamsInTurnAndTakesItsSidePartsWithIt) {
    const Ref<Enemy> boss = enemy("bossmalice", {0, 10, 0}, {}, R"(
        components: {Enemy: {objLink: [left, right], objSpawn: [minion, minion]}},
        children: {left: {components: {Character: {}}}, right: {components: {Character: {}}},
                   beam$i: {repeat: {count: 4}, children: {sprite: {}}}, ball$i: {repeat: {count: 4}, active: false}})");
    // Held as a reference so that the last line can tell that the side part was destroyed along
    // with the boss.
    const Ref<Object> side = boss->link(1);
    run(241);
    expectShielded(*boss);
    EXPECT_EQ(side->position().x, MapManager::camRangeX - 1);

    // Each beam takes 100 ticks. Its ball is still off halfway and on at the end, and the order is
    // 1, 0, 2 and not that of the children.
    for (const char* ball : {"ball1", "ball0", "ball2"}) {
        run(50);
        EXPECT_FALSE(boss->object().child(ball).isActive()) << ball;
        run(50);
        EXPECT_TRUE(boss->object().child(ball).isActive()) << ball;
    }
    run(300);
    // A minion may enter from either side, so only its distance from the middle is checked.
    EXPECT_EQ(std::abs(actorsNamed("minion").at(0)->pos.x), MapManager::camRangeX - 1);
    expectOneHitToEnd(boss);
    EXPECT_FALSE(side);
}

TEST_F(FirstBossesTest, TheRecyclerSendsTrashAndTrainsUntilItsCoreIsOut) {
    const Ref<Enemy> boss = recycler();
    run(239);
    EXPECT_THAT(GameUI::bossList, IsEmpty());
    run(242 + 550);
    // The bar shows the core's hit points, not those of the body round it, and the boss is not on
    // the list until its entrance is over.
    EXPECT_EQ(GameUI::getBossHP(), part(boss, 4).hp);
    // A whole core fills the bar.
    EXPECT_EQ(part(boss, 4).hp, boss->maxHP);
    EXPECT_EQ(actorsNamed("bossrecyclertrain").size(), 10u);

    const std::vector<GameObj*> trash = actorsNamed("bossrecyclertrash1");
    ASSERT_FALSE(trash.empty());
    // Trash has to stay within 20 of the upper and lower borders.
    for (const GameObj* piece : trash) EXPECT_FALSE(MapManager::isOutsideY(piece->pos, 20));

    strike(part(boss, 4));
    run(2);
    expectBeaten(boss);
}

TEST_F(FirstBossesTest, ARecyclerThatLostItsCoreEarlyAndItsEntranceToAPeerStillEndsTheStage) {
    const Ref<Enemy> boss = recycler();
    run(10);
    // The core dies before the entrance is over. The state set afterwards skips the rest of that
    // entrance, and the boss must still notice the loss and end within two ticks.
    strike(part(boss, 4));
    run(10);
    boss->setState(Enemy::BOSSRECYCLER);
    run(2);
    expectBeaten(boss);
}

TEST_F(FirstBossesTest, TheGreatOneCanBeHurtOnlyWhileItsFiringPointShows) {
    const Ref<Enemy> boss = enemy("bossgreatone", {30, 0, 0}, {}, R"(
        components: {Enemy: {objLink: [p0, p1, p2, p3, p4, p5], objSpawn: [minion, minion]}},
        children: {p$i: {repeat: {count: 6}, components: {SpriteRenderer: {}}}})");
    // Covers the entrance and the wait before the first shot. Link 2 has faded in fully by then,
    // but link 5 is still hidden and the hit is held back.
    EXPECT_THAT(shotsDuring(601 + 279), IsEmpty());
    expectShielded(*boss);
    EXPECT_FALSE(boss->link(5)->isActive());
    EXPECT_NEAR(boss->link(2)->get<SpriteRenderer>()->color.a, 1, 0.01f);

    EXPECT_EQ(shotsDuring(21), (Shots{{Weapon::greatOneBall, 1}}));
    EXPECT_TRUE(boss->link(5)->isActive());
    EXPECT_EQ(actorsNamed("minion").size(), 5u);
    // The same strike that failed 21 ticks earlier now ends the boss, because link 5 is showing.
    expectOneHitToEnd(boss);
}

TEST_F(FirstBossesTest, TheBehemothWakesPieceByPieceAsTheCameraGoesRoundIt) {
    const Ref<Enemy> monster = enemy("bossbehemothmonster", {30, 0, 0});
    enemy("behemothspawner", {10, -10, 20}, {}, "components: {Enemy: {objSpawn: [minion]}}");
    // Nothing may wake before its section of the stage, so 400 ticks pass without a minion.
    run(400);
    EXPECT_THAT(actorsNamed("minion"), IsEmpty());

    // Section 7 wakes the spawner alone: it makes five minions, while the monster neither fires
    // nor appears on the boss list.
    GameUI::camBound->camBoundID = 7;
    EXPECT_THAT(shotsDuring(2400), IsEmpty());
    ASSERT_EQ(actorsNamed("minion").size(), 5u);
    // The spawner stands at a depth of 20, but its minion has to reach the plane of play at 0.
    EXPECT_NEAR(actorsNamed("minion")[0]->pos.z, 0, 0.5f);
    EXPECT_THAT(GameUI::bossList, IsEmpty());

    // Section 12 starts the monster's own entrance. It is still shielded after 242 ticks and can
    // be beaten after the 300 that follow.
    GameUI::camBound->camBoundID = 12;
    EXPECT_THAT(shotsDuring(242), IsEmpty());
    expectShielded(*monster);
    EXPECT_EQ(shotsDuring(300), (Shots{{Weapon::behemothBall3, 2}}));
    expectOneHitToEnd(monster);
}

}  // namespace
