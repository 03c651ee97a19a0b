/*
 * Places single enemies in a running stage, steps it tick by tick and checks what they became,
 * fired or left behind. The enemies are defined on the spot with little more than an Enemy
 * component, so their kind and strength have to come from the template's name. Ratios and the map
 * number are set before placing, because hit points and boss lists are checked straight
 * afterwards.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/geometry.h"
#include "game/enemies/enemy.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/tuning.h"
#include "game/stage/registry.h"
#include "game/weapons/weapon.h"
#include "support/stage_test.h"

using namespace game;

namespace {

class EnemyTest : public StageTest {
protected:
    Ref<Enemy> placeBare(const std::string& name, Vec3 position = {}, Vec3 angles = {}) {
        define(name + ": {components: {Enemy: {}}, children: {body: {}}}");
        return place<Enemy>(name, position, angles);
    }
};

TEST_F(EnemyTest, TheNameGivesKindHitPointsAndId) {
    GameUI::aiHPRatio = 2;
    GameUI::bossHPRatio = 3;
    const Ref<Enemy> turret = placeBare("enemyturret3way_b", {12.34f, -3.06f, 91.25f});
    EXPECT_EQ(turret->state, Enemy::ENEMYTURRET3WAY);
    EXPECT_EQ(turret->maxHP, 20);
    EXPECT_EQ(turret->coinCount, 20);
    // The id holds position and angle to one decimal: 12.34 gives 12.3 and -3.06 gives -3.1. 91.25
    // is exact in binary, so it is a true tie and goes to the even digit, 91.2.
    EXPECT_EQ(turret->objectID, "e12.3_-3.1_91.2");
    EXPECT_EQ(turret->rndID, 100);

    const Ref<Enemy> trash = placeBare("bossrecyclertrash4");
    EXPECT_EQ(trash->hp, 30);
    EXPECT_EQ(trash->walkSpeed, 0.28f);
}

TEST_F(EnemyTest, ABossReturnsInTheScrapyardAsAWeakerMidBoss) {
    GameUI::bossHPRatio = 1;
    GameUI::mapID = 8;
    const Ref<Enemy> rebuilt = placeBare("bosscrushinator");
    EXPECT_EQ(rebuilt->hp, 100);
    EXPECT_EQ(rebuilt->coinCount, 200);
    // On map 8 the boss has to be entered as a mid boss only. An entry in bossList as well would
    // make it count as the stage's own boss.
    EXPECT_EQ(GameUI::midBossList.size(), 1u);
    EXPECT_TRUE(GameUI::bossList.empty());
}

TEST_F(EnemyTest, ADeathPaysLargeCoinsFirstAndGivesExperience) {
    const Ref<Enemy> tower = placeBare("enemytower1", {20, 0, 0});
    tower->coinCount = 510;
    // Copied now, because the reference is empty once the death has been run.
    const float xp = tower->xp;
    tower->setState(GameObj::S_DIE);
    run();
    EXPECT_FALSE(tower);
    // 510 is paid as 250 + 100 + 5 x 25 + 4 x 10 = 515. The 160 left after the 100 goes into 25s
    // rather than a second 100, and the last 35 is rounded up to four tens.
    for (const auto& [coin, count] :
         {std::pair{"itemcoin250", 1u}, {"itemcoin100", 1u}, {"itemcoin25", 5u}, {"itemcoin10", 4u}}) {
        EXPECT_EQ(actorsNamed(coin).size(), count) << coin;
    }
    EXPECT_EQ(GameUI::charXP[0], xp);
}

TEST_F(EnemyTest, AtFastOnlySmallEnemiesLeaveTheirWreckBehind) {
    define(R"(
wreck: {components: {Corpse: {}, FX: {}}}
flash: {components: {FX: {}}}
)");
    struct Case {
        int quality;
        const char* leaves;
        int maxHP;
        bool isBoss;
        size_t wrecks;
    };
    // Only the first row loses its wreck. The others each change one thing about it: the quality,
    // one hit point more than 30, being a boss, or leaving an object without a Corpse component.
    const Case cases[] = {
        {0, "wreck", 30, false, 0}, {1, "wreck", 30, false, 1}, {2, "wreck", 30, false, 1},
        {0, "wreck", 31, false, 1}, {0, "wreck", 30, true, 1},  {0, "flash", 30, false, 1},
    };
    for (const Case& c : cases) {
        GameUI::qualityLevel = c.quality;
        const Ref<Enemy> tower = placeBare("enemytower1", {20, 0, 0});
        tower->objDie = loadTemplate(c.leaves);
        tower->maxHP = c.maxHP;
        tower->isBoss = c.isBoss;
        tower->setState(GameObj::S_DIE);
        run();
        EXPECT_EQ(actorsNamed(c.leaves).size(), c.wrecks)
            << "quality " << c.quality << ", " << c.leaves << ", most hit points " << c.maxHP << ", boss " << c.isBoss;
        // Wrecks are counted by name and five rows use the same one, so a wreck left lying would
        // be counted again in the next row.
        for (GameObj* left : actorsNamed(c.leaves)) destroy(&left->object());
        run();
    }
}

TEST_F(EnemyTest, EnemiesStillFireWhenDeathsHaveMadeTheShotPeriodFractional) {
    launchShip({-20, 10, 0});
    GameUI::deathCount = 1;
    GameUI::updateDiff();
    ASSERT_FLOAT_EQ(GameUI::aiShootFrequency, 42.4f);
    GameUI::aiShootPercent = 100;
    placeBare("enemyturretbullet", {0, -10, 0});
    size_t bullets = 0;
    // 100 ticks hold two whole periods of 42.4. The highest count is kept, since a bullet may be
    // gone again by the last tick.
    for (int tick = 0; tick < 100; ++tick) {
        run();
        bullets = std::max(bullets, weaponsOfKind(Weapon::weaponBullet).size());
    }
    EXPECT_GT(bullets, 0u);
}

TEST_F(EnemyTest, ATurretAimsInStepsAndNeverIntoItsOwnGround) {
    const Ref<Player> ship = launchShip({-20, 17, 0});
    const Ref<Enemy> turret = placeBare("enemyturretbullet");
    run(31);
    // The ship stands 20 to the left and 17 up, about 49.6 degrees left of upright, and the aim
    // settles on the step at 45. Left counts as negative.
    EXPECT_NEAR(toDegrees(turret->shootAngle), -45, 0.01);
    ship->placeAt({10, -15, 0});
    run(2);
    // The ship is now below the turret on the right, about 146 degrees from upright, so the aim
    // stops level with the ground at 90.
    EXPECT_NEAR(toDegrees(turret->shootAngle), 90, 0.01);
}

TEST_F(EnemyTest, APlaneDivesAtTheShipAndIsRemovedOnlyAfterThreeSeconds) {
    launchShip({-10, -15, 0});
    const Ref<Enemy> plane = placeBare("enemyplane1", {50, 15, 0}, {0, -90, 0});
    run(120);
    EXPECT_LT(plane->object().forward().y, -0.5f);
    // Each tick of the dive multiplies the speed by 0.984 * 1.02, about 1.0037; 39 of them bring
    // 0.45 to about 0.519.
    EXPECT_NEAR(plane->walkSpeed, 0.45 * std::pow(0.984 * 1.02, 39), 1e-4);
    plane->placeAt({0, 100, 0});
    // With the 120 ticks before, these 60 make 180, three seconds at 60 ticks a second. Far
    // outside, the plane must outlive them and go on the next tick.
    run(60);
    EXPECT_TRUE(plane);
    run();
    EXPECT_FALSE(plane);
}

TEST_F(EnemyTest, ATrooperFallsToTheGroundAndWalksAlongIt) {
    define(R"(
wall: {components: {BoxCollider: {size: [200, 2, 20]}}}
enemytrooper:
  layer: enemy
  components: {Enemy: {}, BoxCollider: {size: [2, 4, 2]}}
  children: {body: {}}
)");
    place("wall", {0, -11, 0});
    const Ref<Enemy> trooper = place<Enemy>("enemytrooper", {30, 0, 0}, {0, -90, 0});
    run(160);
    // The wall's top is at -11 + 1 = -10, and half the trooper's height of 4 puts its centre at
    // -8.
    EXPECT_NEAR(trooper->pos.y, -8, 0.2);
    EXPECT_LT(trooper->pos.x, 15);
}

TEST_F(EnemyTest, TheCrushinatorWaitsFiveSecondsAndThenPacesAndFiresVolleys) {
    define(R"(
bosscrushinator:
  components: {Enemy: {}}
  children:
    body:
      children:
        neck: {children: {head: {children: {beam: {children: {sprite: {}}}, ball: {}}}}}
        mid: {children: {top: {}}}
        missilespawner$i: {repeat: {count: 6, from: 1}}
)");
    const Ref<Enemy> boss = place<Enemy>("bosscrushinator", {20, -10, 0}, {0, -90, 0});
    run(180);
    EXPECT_EQ(boss->state, Enemy::BOSSCRUSHINATOR);
    // 180 + 119 is 299 ticks, one short of five seconds, so the boss must still stand exactly
    // where it was placed.
    run(119);
    EXPECT_EQ(boss->pos.x, 20);
    run(141);
    EXPECT_LT(boss->pos.x, 10);
    // One volley: a homing shot for each of the six spawners that the template repeats.
    EXPECT_EQ(weaponsOfKind(Weapon::crushinatorHoming).size(), 6u);

    const Object& beam = boss->object().child("body/neck/head/beam");
    // 440 ticks have gone by. The beam must still be off at 631 and be on at 991.
    run(191);
    EXPECT_FALSE(beam.isActive());
    run(360);
    EXPECT_TRUE(beam.isActive());
}

}  // namespace
