/*
 * Covers weapons that do more than fly and hit: those that cancel fire, launch others, circle,
 * heal, pulse or follow their owner as pets. Most of these effects depend on the owner, so the
 * tests change its level, hp or place and watch the weapon respond. countFired counts the shots as
 * they appear, which also catches those that are gone before the end. PetTest adds adopt, which
 * ties a pet to the ally and to a slot.
 */
#include <algorithm>

#include "weapon_test.h"

namespace game {
namespace {

TEST_F(WeaponTest, ClearingWeaponsCancelAllEnemyFireWithinTheirReach) {
    // The number is how many of the three bullets may remain. They hang 3, 11.9 and 12 units above
    // the ally, so a reach of just under 12 leaves one.
    const std::pair<int, size_t> survivors[] = {
        {Weapon::weaponRing, 1}, {Weapon::weaponClear, 0}, {Weapon::weaponHoming, 0}, {Weapon::weaponHeal, 0}};
    for (const auto& [kind, left] : survivors) {
        fire(ally, kind);
        const Ref<Weapon> own = fire(ally, Weapon::petLaserShot);
        for (const float away : {3.0f, 11.9f, 12.0f}) {
            // The bullet is moved before any tick, so the clearing weapon first meets it at this
            // distance.
            fire(foe, Weapon::weaponBullet)->placeAt(ally->pos + axis::up * away);
        }
        run();
        // This counts all bullets in play, so the one that the ring spares must also be gone by
        // the end of the next round.
        EXPECT_EQ(weaponsOfKind(Weapon::weaponBullet).size(), left) << "kind " << kind;
        // The ally's own shot must still be listed, and just once.
        EXPECT_EQ(std::count(Weapon::weaponList.begin(), Weapon::weaponList.end(), own.get()), 1) << "kind " << kind;
    }
}

TEST_F(WeaponTest, TheLauncherFiresMoreAndWeakerMissilesAtAHigherLevel) {
    ally->weaponLV = 5;
    fire(ally, Weapon::weaponHoming);
    run(2);
    const std::vector<GameObj*> missiles = weaponsOfKind(Weapon::weaponHomingShot);
    ASSERT_EQ(missiles.size(), 8u);
    // Level 5 trades strength for number: the shipped launcher hits for 3.75 at level 1 in
    // ArsenalTest.
    EXPECT_FLOAT_EQ(missiles[0]->damage, 2.75f);
    // The missiles fan out from 210 degrees in steps of 45. The angle isn't wrapped, so the last
    // one has 525.
    EXPECT_NEAR(missiles[7]->euler.x, 210 + 7 * 45, 0.01f);
}

TEST_F(WeaponTest, TwoRingsCircleTheirOwnerOppositeEachOther) {
    ally->weaponLV = 5;
    const Ref<Weapon> ring = fire(ally, Weapon::weaponRing);
    run(20);
    ASSERT_EQ(weaponsOfKind(Weapon::weaponRingClone).size(), 1u);
    EXPECT_NEAR(distance(ring->pos, ally->pos), 10, 0.01f);
    // Opposite places on a circle of radius 10 are 20 apart; the limit of 19 leaves some slack.
    EXPECT_GT(distance(ring->pos, weaponsOfKind(Weapon::weaponRingClone)[0]->pos), 19);
}

TEST_F(WeaponTest, AHealReachesShipsOnlyAndNeverOverfillsThem) {
    const Ref<Player> ship = launchShip({0, 0, 0});
    ship->maxHP = 50;
    ship->weaponLV = 2;
    // The heal is worth 12: 10 becomes 22, but 45 stops at the maximum of 50 instead of reaching
    // 57.
    for (const auto& [before, after] : {std::pair(10.0f, 22.0f), std::pair(45.0f, 50.0f)}) {
        ship->hp = before;
        outlive(fire(ally, Weapon::weaponHeal));
        EXPECT_FLOAT_EQ(ship->hp, after);
    }
    // The ally owns the aura and has room up to 100 hp, but it is no Player and gets nothing.
    EXPECT_EQ(ally->hp, 10);
}

TEST_F(WeaponTest, AHealEndsWithItsOwner) {
    const Ref<Weapon> aura = fire(ally, Weapon::weaponHealClone);
    MapManager::removeObject(ally);
    // Left alone, this kind lasts 241 ticks, so two show that losing the owner ended it.
    EXPECT_EQ(outlive(aura), 2);
}

TEST_F(WeaponTest, AnAirStrikeHurtsInPulsesOnceItsPlanesAttack) {
    // The base collider is taken away and the area attack starts inactive, so nothing can touch
    // the victim until the strike switches the area on.
    arm(Weapon::weaponAirStrike, R"(components: {SphereCollider: none}, children: {
        areaattack: {active: false, components: {BoxCollider: {size: 60, trigger: true}}}})");
    ally->weaponLV = 1;
    GameObj* victim = actor("victim", {10, 5, 0}, team::enemies);
    // The extra hp leaves room for a second pulse to show.
    victim->hp = 100;
    fire(ally, Weapon::weaponAirStrike);
    EXPECT_EQ(countFired(Weapon::weaponPlasmaShot, 60), 0);
    EXPECT_EQ(victim->hp, 100);
    EXPECT_EQ(countFired(Weapon::weaponPlasmaShot, 10), 12);
    const float afterOnePulse = victim->hp;
    EXPECT_LT(afterOnePulse, 100);
    run(1);
    EXPECT_LT(victim->hp, afterOnePulse);
}

TEST_F(WeaponTest, AnEmitterFiresInBurstsAndWaitsWhileItsOwnerIsDead) {
    const Ref<Weapon> emitter = fire(ally, Weapon::weaponPlasma);
    EXPECT_EQ(countFired(Weapon::weaponPlasmaShot, 60), 13);
    ally->hp = 0;
    // The emitter's lifetime of 110 ticks at level 1 passes during this wait, yet it stays in play
    // while its owner is dead. Once the owner lives again it ends on the next tick.
    EXPECT_EQ(countFired(Weapon::weaponPlasmaShot, 100), 0);
    ally->hp = 1;
    EXPECT_EQ(outlive(emitter), 1);
}

TEST_F(WeaponTest, ATurretFiresOnlyWithATarget) {
    define("nest: {components: {Weapon: {weaponType: 26, objSpawn: [puff]}}, children: {turret: {}}}");
    const Ref<Weapon> nest = place<Weapon>("nest", Vec3(0));
    // The dead foe comes first, so the puffs of the second round are counted from zero.
    for (const float foeHP : {0.0f, 10.0f}) {
        foe->hp = foeHP;
        // The frames are stepped by hand and doTurret is called directly, so no other part of the
        // stage moves.
        for (nest->stateFrame = 1; nest->stateFrame < 120; ++nest->stateFrame) nest->doTurret();
        ASSERT_EQ(actorsNamed("puff").size(), foeHP > 0 ? 2u : 0u);
    }
    EXPECT_LT(distance(actorsNamed("puff")[0]->object().position(), {1.5f, 1.3f, 0}), 0.01f);
}

TEST_F(WeaponTest, AShieldKeepsHurtingWhatItTouchesAndEndsWithItsOwner) {
    arm(Weapon::shieldTed, R"(components: {SphereCollider: none}, children: {
        areaattack: {components: {BoxCollider: {trigger: true}}}})");
    // The victim stands to the left of the ally, the side that this shield covers.
    GameObj* victim = actor("victim", {-24, 0, 0}, team::enemies);
    victim->hp = 100;
    const Ref<Weapon> shield = fire(ally, Weapon::shieldTed);
    run(5);
    const float before = victim->hp;
    EXPECT_LT(before, 100);
    run(1);
    EXPECT_LT(victim->hp, before);
    // The shield also enters itself in its owner's third pet slot.
    EXPECT_EQ(ally->objPet[2].get(), shield.get());
    ally->hp = 0;
    EXPECT_EQ(outlive(shield), 1);
}

TEST_F(WeaponTest, NapalmLandsAndSpreadsIntoSevenFlames) {
    arm(Weapon::weaponNapalm);
    place("wallslab", {0, -9, 0});
    ally->weaponLV = 1;
    outlive(fire(ally, Weapon::weaponNapalm));
    ASSERT_EQ(weaponsOfKind(Weapon::weaponNapalmExplode).size(), 1u);
    // The centre is read before the flames spread, while the explosion is certain to be there; it
    // lasts 40 ticks.
    const float middle = weaponsOfKind(Weapon::weaponNapalmExplode)[0]->object().position().x;
    run(32);
    std::vector<int> places;
    for (const GameObj* flame : weaponsOfKind(Weapon::weaponNapalmClone)) {
        places.push_back(roundToInt(flame->pos.x - middle));
        EXPECT_EQ(flame->damage, 10);
    }
    // The flames come in pairs, 3 units further out each time and the right one first. The
    // comparison covers that order too.
    EXPECT_EQ(places, (std::vector{0, 3, -3, 6, -6, 9, -9}));
}

TEST_F(WeaponTest, NapalmStopsWithItsOwner) {
    fire(foe, Weapon::weaponNapalmEnemyExplode);
    run(15);
    foe->hp = 0;
    run(20);
    // The 32 ticks of the test above were enough for seven flames. Here the owner dies after 15,
    // and two are all there are after 35.
    EXPECT_EQ(weaponsOfKind(Weapon::weaponNapalmClone).size(), 2u);

    arm(Weapon::weaponNapalm);
    place("wallslab", {0, -9, 0});
    const Ref<Weapon> bomb = fire(ally, Weapon::weaponNapalm);
    // The owner goes while the bomb is still falling, so the bomb must end without leaving an
    // explosion.
    MapManager::removeObject(ally);
    EXPECT_LT(outlive(bomb), 25);
    EXPECT_TRUE(weaponsOfKind(Weapon::weaponNapalmExplode).empty());
}

class PetTest : public WeaponTest {
protected:
    Ref<Weapon> adopt(const std::string& name, int slot = 0) {
        // Templates made here differ in nothing but their names, such as mypetfree, over the same
        // bare base.
        define("my" + name + ": {base: testweapon}");
        const Ref<Weapon> pet = place<Weapon>("my" + name, ally->pos);
        pet->targetObj = ally;
        pet->petSlotID = slot;
        return pet;
    }
};

TEST_F(PetTest, EachFiresItsOwnPatternAndEndsWithItsOwner) {
    const std::tuple<const char*, int, int> shotsASecond[] = {
        {"petfree", Weapon::petFreeShot, 4},         {"petlaser", Weapon::petLaserShot, 4},
        {"petbomber", Weapon::petBombShot, 2},       {"pethoming", Weapon::petHomingShot, 1},
        {"petspinning", Weapon::petSpinningShot, 6}, {"pettrail", Weapon::petTrailShot, 8},
        {"petrapid", Weapon::petRapidShot, 11},
    };
    for (const auto& [name, shot, count] : shotsASecond) {
        // The round before ended by killing the ally, so it has to be revived.
        ally->hp = 10;
        const Ref<Weapon> pet = adopt(name, 1);
        EXPECT_EQ(countFired(shot, 60), count) << name;
        EXPECT_EQ(ally->objPet[1].get(), pet.get()) << name;
        ally->hp = 0;
        EXPECT_EQ(outlive(pet), 1) << name;
    }
}

TEST_F(PetTest, TheNurseKeepsItsPlaceAndHealsEveryThreeSeconds) {
    const Ref<Weapon> pet = adopt("petregen");
    run(181);
    // Two heals of 3 fit into 181 ticks: one near the start and one three seconds later.
    EXPECT_EQ(ally->hp, 16);
    EXPECT_LT(distance(pet->pos, {-20, 4, 0}), 0.01f);
}

TEST_F(PetTest, TheSpinnerFiresFromItsCircle) {
    adopt("petspinning");
    run();
    int fired = 0;
    for (int tick = 1; tick < 60; ++tick) {
        run();
        for (const GameObj* shot : weaponsOfKind(Weapon::petSpinningShot)) {
            // Only shots fired in this very tick are measured, since older ones have already left
            // the circle.
            if (shot->spawnFrame != Common::FrameCount() + 1) continue;
            const Vec3 off = shot->object().position() - ally->pos;
            // Dividing by the half axes 6 and 5.5 turns the ellipse into a unit circle, so a shot
            // that starts on it gives 1.
            EXPECT_NEAR(std::hypot(off.x / 6, off.y / 5.5f), 1, 0.01f) << "tick " << tick;
            ++fired;
        }
    }
    // A full second has six shots, and the first falls in the tick before the loop.
    EXPECT_EQ(fired, 5);
}

TEST_F(PetTest, TheTrailerFollowsItsOwnersPath) {
    const Ref<Weapon> pet = adopt("pettrail");
    for (int i = 0; i < 12; ++i) {
        ally->placeAt(ally->pos + axis::up);
        run();
    }
    run(10);
    // The owner stops at y 12 and the pet at 4, eight steps back on the same path. Ten ticks of
    // rest don't bring it closer.
    EXPECT_LT(distance(pet->pos, {-20, 4, 0}), 0.01f);
}

}  // namespace
}  // namespace game
