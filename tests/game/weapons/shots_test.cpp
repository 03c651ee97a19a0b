/*
 * Checks how single shots live, fly, hit and end, using the small templates of WeaponTest. Tests
 * that look for a hit or a death effect call arm first, since it supplies the collider and the
 * puff that they count. Settings such as level, heading or slot are written between fire and the
 * first run, because fire starts a weapon without ticking it. The lifetimes come from outlive,
 * which does the ticking itself.
 */
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/camera.h"
#include "weapon_test.h"

namespace game {
namespace {

TEST_F(WeaponTest, EveryKindEndsInItsTime) {
    const std::pair<int, int> lives[] = {
        {Weapon::weaponShot + 9, 21},
        {Weapon::petFreeShot, 11},
        {Weapon::weaponRear, 12},
        {Weapon::petRapidShot, 31},
        {Weapon::jonathanTurretShot, 31},
        {Weapon::messengerFlame, 31},
        {Weapon::missileBlack, 101},
        {Weapon::weaponHomingShot, 301},
        {Weapon::weaponPlasma, 110},
        {Weapon::weaponDiagonal, 390},
        {Weapon::messengerFlameSpawner, 390},
        {Weapon::jonathanShield, 331},
        {Weapon::weaponClear, 16},
        {Weapon::weaponHoming, 1},
        {Weapon::weaponRing, 56},
        {Weapon::weaponHealClone, 241},
        {Weapon::weaponAirStrike, 181},
        {Weapon::weaponNapalmExplode, 40},
        {Weapon::skybreakerBomb, 105},
        {Weapon::blackBirdBomb, 60},
        {Weapon::greatOneBall, 2001},
    };
    // The lifetimes in the table hold for level 1, so the level has to be set before the first
    // shot. The longest, 2001 ticks, stays below the 3000 at which outlive gives up.
    ally->weaponLV = 1;
    for (const auto& [kind, ticks] : lives) EXPECT_EQ(outlive(fire(ally, kind)), ticks) << "kind " << kind;
}

TEST_F(WeaponTest, EnemyShotsKeepPaceWithTheDifficulty) {
    // The expected speeds are those at a ratio of 2, which must be in place before the shots are
    // fired.
    GameUI::aiBulletSpeedRatio = 2;
    const std::pair<int, float> speeds[] = {
        {Weapon::weaponBullet, 0.6f},     {Weapon::insectBullet, 0.5f},
        {Weapon::weaponLaser, 0.55f},     {Weapon::gukiBall, 1},
        {Weapon::fortressLaser, 0.4f},    {Weapon::schlurgleBall, 0.6f * 0.4344f},
        {Weapon::invidiousHoming, 0.24f}, {Weapon::behemothBall3, 0.37f},
    };
    for (const auto& [kind, speed] : speeds) {
        const Ref<Weapon> shot = fire(foe, kind);
        run(12);
        // The length of the velocity is compared, so the heading of a shot doesn't matter.
        EXPECT_NEAR(length(shot->vel), speed, 1e-3f) << "kind " << kind;
    }
}

TEST_F(WeaponTest, AShotFromFarBehindStartsOnThePlayPlaneAtTheSamePlaceOnScreen) {
    const Vec3 muzzle(20, 10, 30);
    // The owner is moved first because fire takes the muzzle from its position.
    foe->placeAt(muzzle);
    const Vec3 start = fire(foe, Weapon::weaponBullet)->object().position();
    EXPECT_NEAR(start.z, 0, 0.5f);
    // Two points in the same direction from the camera cover the same spot on screen, whatever
    // their depth.
    EXPECT_LT(distance(normalized(start - MyCamera::position()), normalized(muzzle - MyCamera::position())), 1e-4f);
}

TEST_F(WeaponTest, AMainShotHurtsOnceWhetherItIsNewOrOlderThanItsVictim) {
    arm(Weapon::weaponShot);
    Ref<Weapon> first;
    // Its first life goes by the level and the character; out of the pool it keeps its owner's damage.
    for (const float damage : {0.8f * 0.9f, 1.0f}) {
        GameObj* victim = actor("victim", {-10, 0, 0}, team::enemies);
        const Ref<Weapon> shot = fire(ally, Weapon::weaponShot);
        if (!first) first = shot;
        EXPECT_EQ(shot.get(), first.get());
        // Ending in under ten ticks shows that the hit stopped the shot, not its lifetime.
        EXPECT_LT(outlive(shot), 10);
        EXPECT_FLOAT_EQ(victim->hp, 10 - damage);
        // The victim has to go before the next round, or two would stand on the same spot.
        MapManager::removeObject(victim);
        run();
    }
    // A shot that goes back to the pool must also leave the list of live weapons.
    EXPECT_TRUE(Weapon::weaponList.empty());
}

TEST_F(WeaponTest, TheLocalShipsShotsOutlastTheOthers) {
    EXPECT_EQ(outlive(fire(launchShip({-40, 0, 0}), Weapon::weaponShot)), 51);
}

TEST_F(WeaponTest, AChargeShotPiercesUntilItHasDealtItsDamage) {
    arm(Weapon::weaponCharge2);
    // The victims stand in the order in which a shot from x -20 meets them. The first two lose all
    // their 10 hp and the third loses nothing, so the shot ends between the second and the third.
    const GameObj* victims[] = {actor("victim", {-10, 0, 0}, team::enemies), actor("victim", {0, 0, 0}, team::enemies),
                                actor("victim", {10, 0, 0}, team::enemies)};
    outlive(fire(ally, Weapon::weaponCharge2));
    EXPECT_EQ(victims[0]->hp, 0);
    EXPECT_EQ(victims[1]->hp, 0);
    EXPECT_EQ(victims[2]->hp, 10);
    // The victim template names no death effect, so the one puff belongs to the shot.
    EXPECT_EQ(actorsNamed("puff").size(), 1u);
}

TEST_F(WeaponTest, ARearShotBurstsAtItsEndOnlyAboveFast) {
    arm(Weapon::weaponRear);
    // The first pair spells out its type, and the bare braces after it take theirs from it.
    for (const auto& [quality, bursts] : {std::pair{0, 0u}, {1, 1u}, {2, 1u}}) {
        GameUI::qualityLevel = quality;
        outlive(fire(ally, Weapon::weaponRear));
        EXPECT_EQ(actorsNamed("puff").size(), bursts) << "quality " << quality;
        // Each round must count its own burst, so the puffs of the last one are cleared and a tick
        // is run.
        for (GameObj* puff : actorsNamed("puff")) destroy(&puff->object());
        run();
    }
}

TEST_F(WeaponTest, ALaserSurvivesTheWallThatItLeavesButNotTheNext) {
    arm(Weapon::weaponLaserPink, "layer: enemyShot");
    // The foe fires from y 0, inside this slab, which reaches from y -1 to 1. The next one begins
    // at y 9.
    place("wallslab", {0, 0, 0});
    place("wallslab", {0, 10, 0});
    const Ref<Weapon> laser = fire(foe, Weapon::weaponLaserPink);
    // A pitch of -90 points the laser straight up.
    laser->object().setEulerAngles({-90, 90, 0});
    outlive(laser);
    ASSERT_EQ(actorsNamed("puff").size(), 1u);
    // A sphere of radius 0.6 touches the slab's underside when its centre is at 9 - 0.6 = 8.4,
    // which lies within the tolerance.
    EXPECT_NEAR(actorsNamed("puff")[0]->object().position().y, 8.6f, 0.6f);
}

TEST_F(WeaponTest, MissilesTurnRoundToTheNearestFoeAndFindAnotherWhenItIsGone) {
    // This one is 15 units from the ally and the victim about 18, so it must be chosen first. A
    // gunner has no collider, so the missile can't end on it before it is removed.
    const Ref<GameObj> nearer = actor("gunner", {-20, -15, 0}, team::enemies);
    const GameObj* victim = actor("victim", {-30, 15, 0}, team::enemies);
    arm(Weapon::petHomingShot, "components: {Weapon: {isSpecialMove: true}}");
    const Ref<Weapon> missile = fire(ally, Weapon::petHomingShot);
    run(3);
    EXPECT_EQ(missile->targetObj.get(), nearer.get());
    EXPECT_LT(missile->vel.y, 0);
    MapManager::removeObject(nearer);
    outlive(missile);
    EXPECT_EQ(victim->hp, 7);
}

TEST_F(WeaponTest, ASurferSettlesThreeUnitsAboveTheGround) {
    place("wallslab", {0, -9, 0});
    const Ref<Weapon> surfer = fire(ally, Weapon::weaponSurfer);
    run(45);
    // The slab is 2 units thick around y -9, so its top is at -8 and three units above that is -5.
    EXPECT_NEAR(surfer->pos.y, -5, 0.01f);
    EXPECT_GT(surfer->pos.x, 0);
}

TEST_F(WeaponTest, CrawlersCreepAlongCeilingAndFloorAndEndWithTheirOwner) {
    arm(Weapon::weaponCrawler, "components: {CharacterController: {radius: 0.4}}");
    place("wallslab", {0, 7, 0});
    place("wallslab", {0, -7, 0});
    const Ref<Weapon> upper = fire(ally, Weapon::weaponCrawler), lower = fire(ally, Weapon::weaponCrawler);
    // The slot decides the surface: the crawler left at its default takes the ceiling, and slot 1
    // takes the floor. Their inner faces are at y 6 and -6, and both crawlers keep about one unit
    // away.
    lower->petSlotID = 1;
    run(30);
    ASSERT_TRUE(upper && lower);
    EXPECT_NEAR(upper->pos.y, 5, 0.7f);
    EXPECT_NEAR(lower->pos.y, -5, 0.7f);
    EXPECT_GT(std::min(upper->pos.x, lower->pos.x), 0);
    MapManager::removeObject(ally);
    run(2);
    EXPECT_FALSE(upper || lower);
}

TEST_F(WeaponTest, TheBehemothsBallsComeInThreesAndStayInTheirBox) {
    Object& box = createObject("box", MapManager::rootRoom);
    box.setLocalScale({50, 20, 1});
    const Ref<Weapon> ball = fire(foe, Weapon::behemothBall3);
    // The link to the box is set before the first tick, so the ball is bounded from the start. A
    // scale of 50 by 20 gives limits of 25 and 10 on either side of the centre.
    ball->objLink = {nullptr, &box};
    ball->object().setEulerAngles({-140, 90, 0});
    for (int tick = 0; tick < 500; ++tick) {
        run();
        for (const GameObj* each : weaponsOfKind(Weapon::behemothBall3)) {
            ASSERT_TRUE(std::abs(each->pos.x) <= 25 && std::abs(each->pos.y) <= 10) << tick;
        }
    }
    EXPECT_EQ(weaponsOfKind(Weapon::behemothBall3).size(), 3u);
    // The three balls are in play and yet absent from the list of live weapons.
    EXPECT_TRUE(Weapon::weaponList.empty());
    run(600);
    EXPECT_TRUE(weaponsOfKind(Weapon::behemothBall3).empty());
}

TEST_F(WeaponTest, TheGreatOnesBallLeavesASideAtFortyFiveDegrees) {
    const Ref<Weapon> ball = fire(foe, Weapon::greatOneBall);
    // A positive pitch points downwards, so the ball sets out to the right and 10 degrees down.
    ball->object().setEulerAngles({10, 90, 0});
    run(90);
    EXPECT_LT(ball->vel.x, 0);
    // Equal components that are both negative mean a course down and to the left at 45 degrees.
    EXPECT_NEAR(ball->vel.y, ball->vel.x, 1e-4f);
}

TEST_F(WeaponTest, TheProtohydrasBallWeavesByItsPattern) {
    const Ref<Weapon> ball = fire(foe, Weapon::protoHydraBall);
    ball->spawnID = 20;
    ball->isSpecialMove = true;
    run(240);
    // The turns add up to 396 - 360 + 4 = 40 degrees, from 220 steps within the 240 ticks.
    EXPECT_EQ(ball->euler.x, 99 * 4 - 120 * 3 + 4);
}

TEST_F(WeaponTest, BossBombsBurstIntoRingsOfEight) {
    foe->placeAt(Vec3(0));
    for (const auto& [bomb, shot] : {std::pair(Weapon::skybreakerBomb, Weapon::weaponLaserPink),
                                     std::pair(Weapon::blackBirdBomb, Weapon::blackBirdHoming)}) {
        outlive(fire(foe, bomb));
        std::vector<float> angles;
        for (const GameObj* each : weaponsOfKind(shot)) angles.push_back(each->euler.x);
        // Eight shots 45 degrees apart fill the circle. Comparing whole vectors checks the order
        // of the shots as well as their angles. The two bombs leave different kinds, so the first
        // ring can't be counted with the second.
        EXPECT_EQ(angles, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315}));
    }
}

}  // namespace
}  // namespace game
