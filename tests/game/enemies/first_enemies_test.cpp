#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "script_test.h"

using namespace game;

namespace {

class FirstEnemiesTest : public ScriptTest {
protected:
    FirstEnemiesTest() { define("piece: {components: {Enemy: {}}}"); }

    /// Three segments that set off with that rotation.
    Ref<Enemy> serpent(const std::string& name, Vec3 angles) {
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
        const size_t before = actorsNamed("piece").size();
        const Ref<Enemy> whole = enemy(name, {10, 0, 0}, {}, "components: {Enemy: {objSpawn: [piece, piece]}}");
        run();
        for (int tick = 0; tick < 2; ++tick) {
            strike(*whole);
            run();
        }
        EXPECT_FALSE(whole) << name;
        EXPECT_EQ(actorsNamed("piece").size() - before, pieces) << name;
    }
}

TEST_F(FirstEnemiesTest, ASnakeFliesInFileAndFallsWithItsHead) {
    const Ref<Enemy> anchor = serpent("enemysnake1", facingLeft);
    const Ref<GameObj> head = &part(anchor, 0);
    const Ref<GameObj> second = &part(anchor, 1);
    run(60);
    EXPECT_EQ(head->hp, anchor->maxHP);
    EXPECT_EQ(second->hp, anchor->maxHP / 2);
    const Vec3 passed = head->pos;
    EXPECT_GT(passed.y, 3);
    run(12);
    EXPECT_LT(distance(second->pos, passed), 0.01f);

    strike(*head);
    run();
    EXPECT_FALSE(anchor);
    EXPECT_EQ(second->state, Enemy::ENEMYSNAKE1SPIN);
    run(200);
    EXPECT_FALSE(second);
}

TEST_F(FirstEnemiesTest, WormSegmentsThatAreFlungUpwardAreRemoved) {
    const Ref<Enemy> anchor = serpent("enemywormpurple", {-60, -90, 0});
    const Ref<GameObj> second = &part(anchor, 1);
    run(20);
    strike(part(anchor, 0));
    run(100);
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
    EXPECT_EQ(shotsDuring(360), (Shots{{Weapon::skybreakerBomb, 1}}));
    EXPECT_FALSE(beam.isActive());
    run(6);
    EXPECT_TRUE(beam.isActive());
    EXPECT_FLOAT_EQ(beam.localScale().y, 0.6f);

    strike(part(ship, 0));
    run(26);
    EXPECT_EQ(ship->state, GameObj::S_DIE);
    EXPECT_GT(ship->pos.z, 10);
    run();
    EXPECT_FALSE(ship);
}

TEST_F(FirstEnemiesTest, EachGunKeepsItsRhythm) {
    struct Case {
        const char* name;
        int ticks;
        int kind;
        int count;
    };
    constexpr Case cases[] = {
        {"enemymineship1", 399, Weapon::weaponLaserPink, 24},
        {"enemygouki", 102, Weapon::gukiBall, 3},
        {"enemyvulprawn", 240, Weapon::weaponLaserGreen, 10},
        {"enemywatcher1", 71 + 60, Weapon::weaponLaserGreen, 3},
        {"bossmalicehelper1", 180, Weapon::maliceHoming, 4},
        {"bossrecyclerbot", 1021 + 900, Weapon::weaponLaserPink, 3},
        {"enemybomber1", 60, Weapon::weaponNapalmEnemy, 1},
    };
    GameUI::difficulty = 1;
    for (const Case& each : cases) {
        const Ref<Enemy> gunner = enemy(each.name, {30, 0, 0}, facingLeft);
        EXPECT_EQ(shotsDuring(each.ticks), (Shots{{each.kind, each.count}})) << each.name;
        MapManager::removeObject(gunner);
        shotsDuring(1);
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
    for (const bool hasShip : {false, true}) {
        if (hasShip) launchShip({-20, 0, 0});
        for (const auto& [name, kind] : cases) {
            const Ref<Enemy> hunter = enemy(name, {5, 0, 0}, facingLeft);
            EXPECT_EQ(shotsDuring(600).contains(kind), hasShip) << name;
            MapManager::removeObject(hunter);
            shotsDuring(1);
        }
    }
}

TEST_F(FirstEnemiesTest, WhatCrossesTheScreenIsRemovedBeyondIt) {
    for (const char* name :
         {"enemyrock3", "enemyboulder2", "enemybaby", "enemyvulprawn", "enemywatcher1", "enemyplane3", "enemycruiser1",
          "enemyinsect1", "bossmalicehelper2", "bossrecyclertrain"}) {
        const Ref<Enemy> crosser = enemy(name, {30, 5, 0}, facingLeft);
        run(30);
        EXPECT_TRUE(crosser) << name;
        run(900);
        EXPECT_FALSE(crosser) << name;
    }
}

}  // namespace
