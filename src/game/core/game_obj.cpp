/*
 * Holds what all actors share. start() notes how the actor began, setState() moves it from state
 * to state with a fresh tick count, and the end events of clips lead back to the default state.
 * The ground and wall tests shift the body for an instant and put it back. doSpawn() makes
 * children that inherit team and damage and registers them by id.
 */
#include "game/core/game_obj.h"

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/base/missing.h"
#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/handlers.h"
#include "game/core/clock.h"
#include "game/core/geometry.h"
#include "game/core/sound.h"
#include "game/net/messages.h"
#include "game/stage/registry.h"

namespace game {
namespace {

// A missing component or clip is logged and reported, and the callers then do nothing, so a wrong
// clip name costs only the animation.
Animation* animationWith(const GameObj& actor, std::string_view clip) {
    auto* animation = actor.object().get<Animation>();
    if (animation && animation->has(clip)) return animation;
    log("anim not found {}", clip);
    reportMissing("clip", clip);
    return nullptr;
}

bool isClear(Vec3 from, Vec3 along) {
    // The ray is as long as the way to the point, so what stands behind the point does not block
    // it.
    return !raycast(from, normalized(along), Common::getDist3(along), Common::layerMask);
}

}  // namespace

void GameObj::describe(Fields& fields) {
    fields("objDie", objDie);
    fields("fxDie", fxDie);
    fields("objSpawn", objSpawn);
    fields("objLink", objLink);
    fields("objParent", objParent);
    fields("objAttach", objAttach);
    fields("materials", materials);
    fields("valList", valList);

    fields("teamID", teamID);
    fields("hp", hp);
    fields("maxHP", maxHP);
    fields("damage", damage);
    fields("baseDamage", baseDamage);
    fields("hurtRatio", hurtRatio);
    fields("weaponResistance", weaponResistance);
    fields("invFrame", invFrame);
    fields("invFrameHurt", invFrameHurt);
    fields("hitSound", hitSound);
    fields("attackSound", attackSound);

    fields("isAI", isAI);
    fields("isFireball", isFireball);
    fields("isRecyclable", isRecyclable);
    fields("isSpecialWeapon", isSpecialWeapon);
    fields("hitOwnWalls", hitOwnWalls);

    fields("defaultState", defaultState);
    fields("introState", introState);
    fields("hurtState", hurtState);
    fields("shootFrame", shootFrame);
    fields("weaponType", weaponType);
    fields("controllerID", controllerID);

    fields("walkSpeed", walkSpeed);
    fields("vel", vel);
    fields("grav", grav);
    fields("removeRangeX", removeRangeX);
    fields("scale", scale);
}

void GameObj::expose(Handlers& handlers) {
    handlers("onAnimComplete", &GameObj::onAnimComplete, this);
    handlers("onCycleComplete", &GameObj::onCycleComplete, this);
}

void GameObj::start() {
    Object& self = object();
    isTargetable = true;
    control = self.get<CharacterController>();
    // The kind ends at the first bracket, underscore or space: "fxsmoke_2 (1)" becomes "fxsmoke".
    // Code that looks things up by name relies on this.
    self.setName(name().substr(0, name().find_first_of("(_ ")));
    startDir = self.forward();
    spawnPos = self.position();
    startScale = self.localScale();
    pos = self.localPosition();
    // A baseDamage of 0 counts as not set, and then damage is overwritten with 1 as well.
    if (baseDamage == 0) damage = baseDamage = 1;
    spawnFrame = Common::FrameCount() + 1;

    const Object* areaAttack = self.find("areaattack");
    if (auto* marker = areaAttack ? areaAttack->get<MeshRenderer>() : nullptr) marker->setEnabled(false);
}

void GameObj::setState(int newState) {
    prevState = state;
    state = newState;
    stateFrame = 0;
    // Motion for the new state must be set after this call, or it is lost. A velDamp of 1 means no
    // damping.
    vel = grav = Vec3(0);
    velDamp = Vec3(1);
    if (state != dieState) return;

    // For the next 60 ticks a late message from a peer cannot pull it out of the die state.
    lockStateFrame = Common::FrameCount() + 60;
    if (teamID == team::players) {
        Common::PlayForcedSound(dieSound);
    } else {
        Common::PlayDieSound(dieSound);
    }
    // Covers a death that did not come through onHurt(), where hit points may be left.
    hp = 0;
}

void GameObj::doAnim(std::string_view anim, float speed) {
    if (anim.empty()) return;
    if (Animation* animation = animationWith(*this, anim)) {
        animation->play(anim);
        animation->setSpeed(anim, speed);
    }
}

void GameObj::setAnimSpeed(std::string_view anim, float speed) {
    if (Animation* animation = animationWith(*this, anim)) animation->setSpeed(anim, speed);
}

void GameObj::setAnimTime(std::string_view anim, float time) {
    if (Animation* animation = animationWith(*this, anim)) animation->setNormalizedTime(anim, time);
}

void GameObj::onAnimComplete() {
    setState(defaultState);
}

void GameObj::onCycleComplete() {
    setState(defaultState);
}

bool GameObj::isGroundedFast() const {
    // Judges by motion alone, without a physics query, so oldPos2 has to be kept current. Falling
    // from a height of 5, it counts as grounded while still above 4.99.
    return vel.y < -0.01f && object().position().y > oldPos2.y - 0.01f;
}

bool GameObj::isGrounded() {
    // Starts 0.98 up and sweeps 1 down, so it finds ground up to 0.02 below the body.
    return sweep(axis::up * 0.98f, axis::down, 1);
}

bool GameObj::isBlocked(Vec3 newPos) {
    const Vec3 direction = normalized(newPos - object().position());
    // Backs off 0.1 and sweeps 0.12, so it looks just 0.02 ahead. newPos gives the direction, not
    // the distance.
    return sweep(direction * -0.1f, direction, 0.12f);
}

// From a little way back, because a sweep does not see what the body already touches.
bool GameObj::sweep(Vec3 headStart, Vec3 direction, float distance) {
    // Without a rigid body nothing is hit, so isGrounded() and isBlocked() both answer false.
    // start() does not fill this link in.
    if (!rigidbody) return false;
    const Vec3 home = object().localPosition();
    object().moveBy(headStart);
    const bool isHit = static_cast<bool>(rigidbody->sweepTest(direction, distance));
    object().setLocalPosition(home);
    return isHit;
}

bool GameObj::canSee(Vec3 point) const {
    return isClear(object().position(), point - object().position());
}

bool GameObj::canSeeChar(Vec3 point) const {
    // The direction is still taken from the unraised position, so the whole ray is lifted and ends
    // two units off the point too.
    return isClear(object().position() + object().up() * 2.0f, point - object().position());
}

GameObj* GameObj::doSpawn(int spawnType) {
    if (spawnType < 0 || spawnType >= std::ssize(objSpawn) || !objSpawn[spawnType]) {
        reportMissing("template", fmt::format("{} objSpawn {}", name(), spawnType));
        return nullptr;
    }
    Object& made = instantiate(*objSpawn[spawnType], pos, object().rotation());
    made.setParent(object().parent());
    auto* child = made.get<GameObj>();
    // The new object stays in the scene even so, but gets no id and uses up no number.
    if (!child) return nullptr;

    child->pos = pos;
    child->objParent = this;
    child->isSpawn = true;
    // The second child of "p1" is "p1_s2". Peers that make the same spawns in the same order
    // arrive at the same ids.
    child->objectID = fmt::format("{}_s{}", objectID, ++spawnID);
    child->teamID = teamID;
    child->baseDamage = baseDamage;
    child->damage = damage;
    MapManager::addObjectID(child->objectID, *child);
    return child;
}

void GameObj::sendAction(int s) {
    Common::sendAction(this, s);
}

void GameObj::sendPos() {
    Common::sendPos(this);
}

void protect(GameObj& actor, int ticks) {
    // Replaces a longer spell too: at tick 100, 30 ticks give 130 even if invFrame stood at 200.
    actor.invFrame = Common::FrameCount() + ticks;
}

}  // namespace game
