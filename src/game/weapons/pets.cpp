#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

/// It fires every `period` ticks during the first `salvoTicks` of every thirty.
struct Gun {
    int shot;
    int period;
    int salvoTicks = 30;
    float muzzle = 0;
};

void fire(Weapon& pet, const Gun& gun) {
    if (pet.stateFrame % gun.period != 1 || pet.stateFrame % 30 >= gun.salvoTicks) return;
    if (GameObj* shot = MapManager::spawnWeapon(&pet, ahead(pet, gun.muzzle), gun.shot)) shot->damage = 0.9f;
}

/// The pet's ship; none if that is dead or gone, which is the end of the pet.
GameObj* attend(Weapon& pet) {
    GameObj* owner = pet.targetObj;
    if (!isAlive(owner)) {
        if (owner || pet.stateFrame > 60) MapManager::removeObject(&pet);
        return nullptr;
    }
    owner->objPet[pet.petSlotID] = &pet;
    faceLike(pet, *owner);
    pet.setDamage(1.5f);
    pet.teamID = team::players;
    return owner;
}

void markStation(Weapon& pet, const GameObj& owner) {
    pet.targetPos = owner.object().position() + axis::up * (pet.petSlotID == 0 ? 4.0f : -4.0f);
}

void keepStation(Weapon& pet, const GameObj& owner) {
    markStation(pet, owner);
    pet.object().setPosition(lerp(pet.object().position(), pet.targetPos, 0.3f));
}

struct Escort {
    int kind;
    Gun gun;
};

constexpr Escort escorts[] = {
    {Weapon::petFree, {Weapon::petFreeShot, 6, 12}},      {Weapon::petLaser, {Weapon::petLaserShot, 6, 12}},
    {Weapon::petBomb, {Weapon::petBombShot, 30}},         {Weapon::petHoming, {Weapon::petHomingShot, 60}},
    {Weapon::petRapid, {Weapon::petRapidShot, 4, 22, 1}},
};

void escort(Weapon& pet, const Escort& row) {
    const GameObj* owner = attend(pet);
    if (!owner) return;
    keepStation(pet, *owner);
    fire(pet, row.gun);
}

void nurse(Weapon& pet) {
    GameObj* owner = attend(pet);
    if (!owner) return;
    keepStation(pet, *owner);
    const int beat = pet.stateFrame % 180;
    if (beat == 1 || beat == 10) spawnEffect(fxHealSparkle, pet.object().position());
    if (beat == 1) heal(*owner, 3);
}

// By the clock rather than its own age, so that two of them stay opposite each other. It fires from where it
// circled to last, not from a step toward its station.
void orbit(Weapon& pet) {
    const GameObj* owner = attend(pet);
    if (!owner) return;
    markStation(pet, *owner);
    fire(pet, {Weapon::petSpinningShot, 6, 18});
    pet.angle = 0.15f * static_cast<float>(Common::FrameCount()) + pi * static_cast<float>(pet.petSlotID);
    pet.object().setPosition(owner->object().position() + directionOf(pet.angle) * Vec3(6, 5.5f, 0));
}

// The path is kept as seen on the screen, so the pet stays put while its ship only rides the scroll.
void trail(Weapon& pet) {
    const GameObj* owner = attend(pet);
    if (!owner) return;
    fire(pet, {Weapon::petTrailShot, 5, 18, 1});
    std::vector<Vec3>& path = pet.trailList;
    const Vec3 onScreen = owner->object().position() - MapManager::targetCamPos;
    if (path.empty()) path.assign(20, onScreen * -4.0f);
    if (Common::getDist3(onScreen, path.back()) > 0.3f) {
        path.erase(path.begin());
        path.push_back(onScreen);
    }
    pet.object().setPosition(path[pet.petSlotID == 0 ? 11 : 2] + MapManager::targetCamPos);
}

}  // namespace

void addPets(WeaponKinds& kinds) {
    kinds[Weapon::petRegen] = nurse;
    kinds[Weapon::petSpinning] = orbit;
    kinds[Weapon::petTrail] = trail;
    addRows(kinds, escorts, escort);
}

}  // namespace game
