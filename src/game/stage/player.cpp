/*
 * Drives a ship through a state machine: tick() copies position and angles from the object, counts
 * stateFrame and calls the method of the current state, which moves the ship and picks the next
 * state. start() prepares the body, health bar and defaults, then enters S_FLYIN; the fly-in and
 * the U-turn both end in defaultState. setMyPlayer() adds the profile's stats to the local ship
 * and hands out its shield and pets through setPowLv(). onCrash() turns wall contact into damage
 * and sends the resulting state to the peers.
 */
#include "game/stage/player.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/handlers.h"
#include "game/core/clock.h"
#include "game/core/sound.h"
#include "game/enemies/enemy.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/tuning.h"
#include "game/stage/characters.h"
#include "game/stage/hp_bar.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "game/weapons/weapon.h"

namespace game {

void Player::expose(Handlers& handlers) {
    GameObj::expose(handlers);
    handlers("playSound", [](const std::string& soundName) { Common::PlayForcedSound(soundName); });
}

void Player::setHumanPlayer() {
    GameObj::start();
    isHuman = true;
}

void Player::setMyPlayer() {
    setHumanPlayer();
    player = this;
    // setPowLv() gives only what its own level adds, so the levels are replayed from 0. At power
    // level 5 this passes level 1 (a shield for some characters), 2 (first pet) and 5 (second
    // pet).
    for (int lv = 0; lv <= GameUI::powerLv; ++lv) setPowLv(lv);
    weaponLV = GameUI::stat[charID][GameUI::statWeapon];
    powLv = GameUI::powerLv;
    // A health stat of 3 gives 3 * 10 + 90 = 120 points.
    GameUI::hpTotal = hp = maxHP = static_cast<float>(GameUI::stat[charID][GameUI::statHealth] * 10 + 90);
}

void Player::start() {
    GameObj::start();
    rigidbody = &object().getOrAdd<Rigidbody>();
    rigidbody->freezeRotation = true;
    rigidbody->useGravity = false;
    invFrameHurt = 90;
    if (objAttach) posLocal = object().localPosition();
    objHPBar = HPBar::makeFor(*this);
    initFlash();

    dieSound = name() + "death";
    weaponType = 0;
    walkSpeed = defaultWalkSpeed = 0.7f;
    state = defaultState = S_FLY;
    introState = S_FLYIN;
    dieState = S_DIE;
    teamID = team::players;
    level = std::max(level, 1);
    // A larger hp is kept; anything below 100 is raised, together with maxHP.
    if (hp < 100) hp = maxHP = 100;
    setState(introState);
}

void Player::tick() {
    if (flashFrame > 0) updateFlash();
    pos = object().position();
    euler = object().eulerAngles();
    ++stateFrame;
    switch (state) {
        case S_FLYIN: doFlyIn(); break;
        case S_FLY: doFly(); break;
        case S_FLYTO: doFlyTo(); break;
        case S_UTURN: doUTurn(); break;
        case S_HURT: doHurt(); break;
        case S_ATTACK: doAttack(); break;
        case S_DIE: doDie(); break;
    }
    oldPos = pos;
}

// The ship starts camRangeX to the left of the camera point. Its own speed begins at 0.8 and loses
// 4% a tick, which adds up to about 18 units in 60 ticks, on top of the scroll.
void Player::doFlyIn() {
    if (stateFrame == 1) {
        lockStateFrame = Common::FrameCount() + 70;
        pos = MapManager::targetCamPos + axis::left * MapManager::camRangeX;
        vel = object().forward() * 0.8f;
    }
    // Renewed on each tick, so onCrash() stays without effect until 60 ticks after the fly-in
    // ends.
    invFrame = Common::FrameCount() + 60;
    placeAt(pos + (vel + MapManager::scrollVel));
    vel *= 0.96f;
    if (stateFrame == 60) setState(defaultState);
}

void Player::doUTurn() {
    if (stateFrame == 1) {
        lockStateFrame = Common::FrameCount() + 100;
        Common::PlayForcedSound("turn");
    }
    // 90 ticks of 2 degrees make the half turn, while the roll rises for 45 ticks and falls for
    // 45, ending where it began.
    euler.y -= MapManager::scrollVel.x > 0 ? 2 : -2;
    euler.z += stateFrame <= 45 ? 1 : -1;
    object().setEulerAngles(euler);
    pos.x += object().forward().x * 0.1f;
    placeAt(pos + MapManager::scrollVel);
    invFrame = Common::FrameCount() + 60;
    if (stateFrame >= 90) setState(defaultState);
}

// Ships of other peers take no crash damage here. A wall that belongs to an enemy costs that
// enemy's damage, any other wall 20 times aiDamageRatio.
void Player::onCrash(Object& objWall) {
    if (Common::FrameCount() < invFrame || isOtherPlayer) return;
    const auto* owner = objWall.getInParent<Enemy>();
    const float impact = owner ? owner->damage : GameUI::aiDamageRatio * 20;
    hp -= impact;
    if (this == GetMyPlayer()) GameUI::damageTaken += impact;
    if (hp > 0) {
        startHurtSpell();
        Common::PlaySound("hit1");
    }
    const int next = hp > 0 ? hurtState : dieState;
    // A state of 0 or less means there is no reaction to enter; the hp is lost all the same.
    if (next <= 0) return;
    setState(next);
    sendAction();
}

void Player::onAnimComplete() {
    setState(defaultState);
    if (rigidbody) vel = rigidbody->velocity;
    velY = 0;
}

void Player::setPowLv(int lv) {
    if (lv == 1 && (charID == character::bigTed || charID == character::jonathan))
        giveShield(Weapon::shieldTed, object().position());
    if (lv == 1 && charID == character::paul) giveShield(Weapon::shieldPaul, object().position());
    if (lv == 2) givePet(0, GameUI::myPetID[0]);
    if (lv == 5) givePet(1, GameUI::myPetID[1]);
}

void Player::givePet(int slot, int petID) {
    const Object* made = MapManager::spawnOnStage(MapManager::petList[petID], object().position(), object().rotation());
    auto* pet = made ? made->get<Weapon>() : nullptr;
    // Without a Weapon on the new object the slot keeps what it held.
    if (!pet) return;
    pet->targetObj = this;
    pet->petSlotID = slot;
    pet->petType = petID;
    pet->isOtherPlayer = isOtherPlayer;
    objPet[slot] = pet;
}

int Player::petIn(int slot) const {
    // The cast turns both an empty slot and an actor that is no Weapon into null, hence -1.
    const auto* pet = dynamic_cast<const Weapon*>(objPet[slot].get());
    return pet ? pet->petType : -1;
}

void Player::removeGlow() {
    // objCharge is emptied before the removal, and removeObject() accepts null, so a call without
    // a glow does nothing.
    MapManager::removeObject(std::exchange(objCharge, nullptr).get());
}

void Player::giveShield(int kind, Vec3 at) {
    GameObj* shield = MapManager::spawnWeapon(this, at, kind);
    if (!shield) return;
    shield->targetObj = this;
    objPet[shieldSlot] = shield;
}

}  // namespace game
