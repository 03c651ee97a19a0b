/*
 * Gives every weapon its common life: start settles the kind and registers it, tick runs the
 * kind's function and applies velocity, and onAttack wears it down. The kind is a number in
 * weaponType, looked up on each tick in one table that all weapon families fill, so a weapon can
 * change behaviour in flight by changing that number. weaponList must hold just the weapons in
 * play, hence unlist on both removal and destruction.
 */
#include "game/weapons/weapon.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/handlers.h"
#include "game/core/clock.h"
#include "game/core/sound.h"
#include "game/flow/tuning.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/weapons/kinds.h"

namespace game {
namespace {

/// The endings of the pets' names, by pet number.
constexpr std::string_view petNames[] = {"petfree",  "petlaser",    "petbomber", "pethoming",
                                         "petregen", "petspinning", "pettrail",  "petrapid"};

/// These spend their hit points by the damage that they do; all others by one a hit.
constexpr int piercingKinds[] = {Weapon::weaponChargeSmall, Weapon::weaponCharge, Weapon::weaponCharge2,
                                 Weapon::weaponHomingShot,  Weapon::weaponRing,   Weapon::weaponRingClone};

WeaponKinds allKinds() {
    WeaponKinds kinds;
    // Families write into the same table, so each kind should belong to one family; a later plain
    // assignment replaces an earlier one.
    for (const auto addFamily : {addPlayerShots, addEnemyShots, addGroundWeapons, addMissiles, addShields, addEmitters,
                                 addNapalm, addSupers, addPets, addBossShots}) {
        addFamily(kinds);
    }
    return kinds;
}

}  // namespace

void Weapon::describe(Fields& fields) {
    GameObj::describe(fields);
    fields("isSpecialMove", isSpecialMove);
    fields("isAutoZ", isAutoZ);
}

void Weapon::expose(Handlers& handlers) {
    GameObj::expose(handlers);
    handlers("doFXBallHit", &Weapon::doFXBallHit, this);
    handlers("doTurret", &Weapon::doTurret, this);
    handlers("doShieldFX", &Weapon::doShieldFX, this);
}

void Weapon::start() {
    GameObj::start();
    weaponList.emplace_back(this);
    petType = -1;
    velDamp = Vec3(1);
    if (hp == 0) hp = 1;
    if (walkSpeed == 0) walkSpeed = 0.3f;
    if (teamID == team::enemies) walkSpeed *= GameUI::aiBulletSpeedRatio;
    // Only kind 0 is looked up by name. This must come before setUpMainShot, which would treat a
    // still unnamed pet as a main shot, and before the isAutoZ test, since a petFree clears that
    // flag.
    if (weaponType == weaponShot) takeKindFromName();
    setUpMainShot(*this);
    state = weaponType;
    if (isAutoZ) enterPlayPlane();
    rigidbody = object().get<Rigidbody>();
}

// For the weapons that are instantiated rather than fired.
void Weapon::takeKindFromName() {
    if (name() == "weaponclear") {
        setDamage(10);
        weaponType = weaponClear;
        teamID = team::players;
    }
    if (name().ends_with("crawler")) weaponType = weaponCrawler;
    // The position in petNames is the offset from petFree: a name ending in "petbomber" has index
    // 2 and becomes 1003, petBomb. The order of names and constants must agree.
    for (int pet = 0; pet < std::ssize(petNames); ++pet) {
        if (!name().ends_with(petNames[pet])) continue;
        petType = pet;
        weaponType = petFree + pet;
    }
    if (weaponType == petFree) isAutoZ = false;
}

// A boss's gun may stand far behind the play plane; its shot must still start where the player sees the muzzle.
void Weapon::enterPlayPlane() {
    const Vec3 point = object().position();
    if (point.z == MapManager::targetCamPos.z) return;
    placeAt(MapManager::stepOntoPlayPlane(point, normalized(MyCamera::position() - point) * 0.5f, 100));
}

void Weapon::tick() {
    // A negative stateFrame delays the weapon: from -5 it idles for five ticks and acts on the
    // sixth. Gravity and damping work on the velocity even then.
    if (++stateFrame >= 1) {
        doWeapon();
        if (!isSpecialMove) object().moveBy(vel);
    }
    pos = object().position();
    vel.y += grav.y;
    vel *= velDamp;
}

void Weapon::doWeapon() {
    // Built once, on the first call, and shared by all weapons. A kind with no entry just moves by
    // its velocity.
    static const WeaponKinds kinds = allKinds();
    if (const auto kind = kinds.find(weaponType); kind != kinds.end()) kind->second(*this);
}

void Weapon::onAttack(GameObj& objProne, float damageDone) {
    GameObj::onAttack(objProne, damageDone);
    // A piercing shot with 9 hit points that deals 5 keeps 4. Any other weapon loses one a hit,
    // and at zero its damage goes too, so it stops hurting before its kind's function removes it.
    if (std::ranges::count(piercingKinds, weaponType) > 0) {
        hp = std::max(hp - damageDone, 0.0f);
    } else if (hp > 0) {
        hp -= 1;
        if (hp <= 0) damage = 0;
    }
    if (!attackSound.empty()) Common::PlaySound(attackSound);
}

void Weapon::unlist() {
    std::erase(weaponList, this);
}

bool Weapon::wasTouched() const {
    // Holds only during the frame of the contact, unlike hasHit, which stays true afterwards.
    return colFrame == Common::FrameCount();
}

bool Weapon::hasCrashed() const {
    return crashFrame == Common::FrameCount();
}

}  // namespace game
