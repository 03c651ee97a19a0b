/*
 * Fires the shipped weapons and pets at a dummy or a ship and compares the damage or healing with
 * fixed numbers. The constructor puts the template lists on the stage before a test body runs, and
 * startOver then gives each table row a stage without leftovers from the row before. A row sets up
 * its victim, fires, and only then lets firstHitOn run the ticks and measure the loss.
 */
#include <set>

#include "game/flow/tuning.h"
#include "weapon_test.h"

namespace game {
namespace {

/// The weapons, ships and pets that the game ships with, in place of the stand-ins.
class ArsenalTest : public WeaponTest {
protected:
    ArsenalTest() {
        // With 1000 hp the dummy shows a hit of 16 in full, where a weaker victim could run out of
        // hp first.
        define(R"(
dummy:
  layer: enemy
  components:
    Character: {hp: 1000, invFrameHurt: 1}
    Rigidbody: {kinematic: true}
    BoxCollider: {size: [3, 6, 6], trigger: true}
)");
        instantiate(*loadTemplate("templatelists"));
        run();
    }

    /// An empty stage but for a ship in the middle, at weapon level 1.
    void startOver(int charID = 0) {
        rebuildStage();
        ship = launchShip({0, 0, -1}, charID);
    }

    /// What the first hit on it takes, or 0 if none comes.
    float firstHitOn(const GameObj& victim) {
        // The loop stops at the first tick that changes hp, so hits that land in the same tick are
        // added up. From 1000 to 998.96 gives 1.04. After 200 ticks without a change the
        // difference is 0.
        const float before = victim.hp;
        for (int tick = 0; tick < 200 && victim.hp == before; ++tick) run();
        return before - victim.hp;
    }

    GameObj& dummyAt(Vec2 spot) { return *actor("dummy", {spot, 0}, team::enemies); }

    Ref<Player> ship;
};

TEST_F(ArsenalTest, EveryKindHasATemplateOfItsOwn) {
    const std::set<int> neverSpawned{26, 27, Weapon::weaponRingClone, Weapon::weaponNapalmClone,
                                     Weapon::weaponNapalmEnemyClone};
    // The insert reports false for a name already in the set, so two kinds that share a template
    // fail here.
    std::set<std::string> poolNames;
    for (int kind = 0; kind <= Weapon::jonathanTurretShot; ++kind) {
        if (neverSpawned.contains(kind)) continue;
        // This assertion ends the whole test, so no weapon is fired from an empty entry.
        ASSERT_TRUE(MapManager::weaponList[kind]) << "kind " << kind;
        startOver();
        const Ref<Weapon> weapon = fire(ship, kind);
        ASSERT_TRUE(weapon) << "kind " << kind;
        EXPECT_TRUE(poolNames.insert(weapon->name()).second) << weapon->name();
    }
}

TEST_F(ArsenalTest, EveryWeaponOfThePlayersDoesItsDamage) {
    struct Row {
        int kind;
        float damage;
        // Straight shots meet a dummy 12 units to the right of the ship. The rows for other paths
        // override this, as the bomb does with a spot 12 units below.
        Vec2 target{12, 0};
    };
    std::vector<Row> rows = {
        {Weapon::messengerShot0, 1.04f},
        {Weapon::messengerShot1, 1.04f},
        {Weapon::weaponChargeSmall, 5},
        {Weapon::weaponCharge, 9},
        {Weapon::weaponCharge2, 16},
        {Weapon::weaponBomb, 3, {3, -12}},
        {Weapon::weaponSurfer, 3, {6, -12}},
        {Weapon::weaponCrawler, 0.8f, {6, 12}},
        {Weapon::weaponPlasma, 1},
        {Weapon::weaponRear, 1},
        {Weapon::jonathanTurretShot, 1.1f},
        {Weapon::messengerHoming, 2, {20, 10}},
        {Weapon::shieldPaul, 1.2f, {7, 0}},
        {Weapon::shieldTed, 1.2f, {-7, 0}},
        {Weapon::weaponHoming, 3.75f, {25, 10}},
        {Weapon::weaponRing, 1.3f, {10, 0}},
        {Weapon::weaponNapalm, 2.4f, {7, -12}},
        {Weapon::weaponNapalmExplode, 10},
        {Weapon::weaponHeal, 3.3f},
        {Weapon::weaponAirStrike, 1, {-38, -20}},
        {Weapon::weaponDiagonal, 1.3f, {12, 14}},
        {Weapon::jonathanShield, 1, {9, 0}},
        {Weapon::messengerFlameSpawner, 0.66f},
        {Weapon::weaponClear, 10 * GameUI::aiHPRatio, {40, 20}},
    };
    // Kinds 0 to 23 share one expectation, 0.72 against a dummy at the default spot.
    for (int mainShot = 0; mainShot < 24; ++mainShot) rows.push_back({mainShot, 0.72f});

    for (const Row& row : rows) {
        startOver();
        const GameObj& dummy = dummyAt(row.target);
        // Firing starts the weapon without a tick, so firstHitOn still reads the full hp before
        // anything can land.
        fire(ship, row.kind);
        // The tolerance is needed because floats near 1000 lie about 0.00006 apart, so 1000 - 1.04
        // can't be exact.
        EXPECT_NEAR(firstHitOn(dummy), row.damage, 0.001f) << "kind " << row.kind;
    }
}

TEST_F(ArsenalTest, EveryArmedPetDoesItsDamage) {
    struct Row {
        int pet;
        float damage;
        Vec2 target{12, 4};
    };
    const Row rows[] = {{0, 0.9f, {9, 4}},  {1, 0.9f}, {2, 10.5f, {3, -12}}, {3, 4.5f, {20, -10}}, {5, 0.9f, {20, 4}},
                        {6, 0.9f, {12, 0}}, {7, 0.9f}};
    for (const Row& row : rows) {
        startOver();
        const GameObj& dummy = dummyAt(row.target);
        ship->givePet(0, row.pet);
        EXPECT_NEAR(firstHitOn(dummy), row.damage, 0.001f) << "pet " << row.pet;
    }
}

TEST_F(ArsenalTest, TheHealAndTheRegeneristMendTheShip) {
    startOver();
    ship->hp = 50;
    outlive(fire(ship, Weapon::weaponHeal));
    EXPECT_FLOAT_EQ(ship->hp, 64.5f);
    ship->givePet(0, Weapon::petRegen - Weapon::petFree);
    // The subtraction turns a weapon kind into a pet number counted from petFree. Ten ticks hold a
    // single mending of 3, from 64.5 to 67.5.
    run(10);
    EXPECT_FLOAT_EQ(ship->hp, 67.5f);
}

TEST_F(ArsenalTest, EnemyFireHurtsEveryShip) {
    const int kinds[] = {
        Weapon::weaponBullet,      Weapon::insectBullet,    Weapon::weaponLaser,   Weapon::weaponLaserPink,
        Weapon::weaponLaserGreen,  Weapon::terrivoreBall,   Weapon::swarmBall,     Weapon::swarmSmoke,
        Weapon::gukiBall,          Weapon::behemothBall,    Weapon::behemothBall2, Weapon::behemothBall3,
        Weapon::invidiousBall,     Weapon::schlurgleBall,   Weapon::fortressLaser, Weapon::missileBlack,
        Weapon::crushinatorHoming, Weapon::blackBirdHoming, Weapon::maliceHoming,  Weapon::invidiousHoming,
        Weapon::halcyonBall,       Weapon::protoHydraBall,  Weapon::greatOneBall,  Weapon::weaponNapalmEnemyExplode};
    int turn = 0;
    for (const int kind : kinds) {
        // The 24 kinds go round the eight characters, so each character is hit by three of them;
        // character 0 gets the 1st, 9th and 17th.
        startOver(turn++ % 8);
        GameObj* gunner = actor("gunner", {8, 0, 0}, team::enemies);
        // Actors are placed facing right, so this one has to be turned left towards the ship at
        // the origin.
        gunner->object().setEulerAngles({0, -90, 0});
        fire(gunner, kind);
        EXPECT_FLOAT_EQ(firstHitOn(*ship), 1) << "kind " << kind;
    }
}

TEST_F(ArsenalTest, ShieldsStopBullets) {
    // The sign picks both the gunner's place and its heading: 1 puts it at x 12 facing left, -1 at
    // x -12 facing right, so the bullet comes from the side that the shield covers.
    for (const auto& [kind, side] :
         {std::pair(Weapon::shieldPaul, 1), std::pair(Weapon::shieldTed, -1), std::pair(Weapon::jonathanShield, 1)}) {
        startOver();
        GameObj* gunner = actor("gunner", {12 * side, 0, 0}, team::enemies);
        gunner->object().setEulerAngles({0, -90 * side, 0});
        fire(ship, kind);
        fire(gunner, Weapon::weaponBullet);
        // A result of 0 means that the ship's hp stayed the same for all 200 ticks.
        EXPECT_EQ(firstHitOn(*ship), 0) << "kind " << kind;
    }
}

}  // namespace
}  // namespace game
