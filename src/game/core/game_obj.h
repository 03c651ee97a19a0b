#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class CharacterController;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

/// Damage passes only between different teams.
namespace team {
inline constexpr int harmless = -1;
inline constexpr int players = 1;
inline constexpr int enemies = 2;
inline constexpr int blocks = 3;
inline constexpr int props = 20;
}  // namespace team

/// What every actor in play has: identity, team, hit points, a state machine, motion and links to others.
/// Durations are ticks, and a field called ...Frame that is not a counter holds a value of Common::FrameCount().
class GameObj : public Component {
public:
    static constexpr int S_WALKTO = 1;
    static constexpr int S_JUMP = 2;
    static constexpr int S_ATTACK = 3;
    static constexpr int S_DROP = 4;
    static constexpr int S_HURT = 5;
    static constexpr int S_STAND = 9;
    static constexpr int S_SHOOT = 10;
    static constexpr int S_DIE = 11;
    static constexpr int S_ACTIVATE = 12;
    static constexpr int S_MAGIC = 13;
    static constexpr int S_FALL = 14;
    static constexpr int S_DUMMY = 15;
    static constexpr int S_FLY = 16;
    static constexpr int S_FLYTO = 17;
    static constexpr int S_UTURN = 18;
    static constexpr int S_FLYIN = 19;
    static constexpr int S_CRATE = 100;
    static constexpr int S_CRATEDIE = 101;

    void describe(Fields& fields) override;
    void expose(Handlers& handlers) override;
    /// Cuts the object's name down to its kind, and notes where it stands.
    void start() override;
    void onTrigger(Collider& col) override;
    void onCollision(Collider& col) override;

    /// It has touched an object whose name begins with "wall".
    virtual void onCrash(Object& objWall);
    virtual void onHurt(GameObj& objAttack);
    /// The attacker's side of a hurt.
    virtual void onAttack(GameObj& objProne, float damageDone);
    /// The pool has put it back into play.
    virtual void onReuse() {}
    /// MapManager::removeObject is taking it out of play.
    virtual void onRemove() {}

    /// Also stops it, and restarts the state tick. Entering the die state empties its hit points.
    void setState(int newState);

    const std::string& name() const { return object().name(); }
    /// Puts the object at `pos`.
    void place() { object().setPosition(pos); }
    void placeAt(Vec3 point) {
        pos = point;
        place();
    }
    /// An entry of objLink, or none if it is gone or was never there.
    Object* link(size_t index) const { return index < objLink.size() ? objLink[index].get() : nullptr; }

    /// Speed 1 is the clip's own pace, and 0 holds it.
    void doAnim(std::string_view anim, float speed = 1);
    void setAnimSpeed(std::string_view anim, float speed);
    void setAnimTime(std::string_view anim, float time);
    /// Events at the ends of clips: back to the default state.
    virtual void onAnimComplete();
    void onCycleComplete();

    /// It tried to fall and did not.
    bool isGroundedFast() const;
    bool isGrounded();
    bool isBlocked(Vec3 newPos);
    bool canSee(Vec3 point) const;
    /// As canSee(), from two units above itself.
    bool canSeeChar(Vec3 point) const;

    /// Makes and registers an entry of objSpawn where it stands; none if that carries no actor.
    GameObj* doSpawn(int spawnType);

    /// Tell the peers; nothing outside co-op.
    void sendAction() { sendAction(state); }
    void sendAction(int s);
    void sendPos();

    void initFlash();
    void updateFlash();
    /// What any hurt that it survives starts: a spell of invulnerability, and blinking for as long.
    void startHurtSpell();

    /// The states in which a ship moves under its rigid body.
    void doHurt();
    void doAttack();
    void doDie();

    // Identity
    std::string objectID;
    /// The player whose peer drives it.
    std::string ownerID;
    std::string targetID;
    int teamID = 0;
    int rndID = 0;
    /// How many actors it has spawned.
    int spawnID = 0;
    bool isBoss = false;
    bool isAI = false;
    bool isTargetable = true;
    bool isFireball = false;
    bool isSpawn = false;
    bool isRecyclable = false;
    /// Another peer's ship, or one of its weapons: it neither hurts nor is hurt here.
    bool isOtherPlayer = false;

    // Links
    Template objDie = nullptr;
    Template fxDie = nullptr;
    std::vector<Template> objSpawn;
    std::vector<Ref<Object>> objLink;
    Ref<GameObj> objParent;
    Ref<GameObj> objAttach;
    Ref<GameObj> targetObj;
    Ref<Object> objCorpse;
    /// On a ship the pets of both slots and then the shield; on some bosses their parts.
    std::vector<Ref<GameObj>> objPet = std::vector<Ref<GameObj>>(3);
    Ref<Rigidbody> rigidbody;
    Ref<CharacterController> control;
    std::vector<Material> materials;

    // Damage
    float hp = 0;
    float maxHP = 0;
    float damage = 0;
    float baseDamage = 0;
    float hurtRatio = 1;
    /// The share that it takes of a special weapon's damage.
    float weaponResistance = 1;
    /// Taken since the peers were last told.
    float myDamage = 0;
    bool isSpecialWeapon = false;
    bool hitOwnWalls = false;
    int invFrame = 0;
    /// How long a hurt leaves it invulnerable.
    int invFrameHurt = 0;
    int hurtTime = 10;
    int flashFrame = 0;
    /// Where its last attacker stood.
    Vec3 hurtPos;
    std::string hitSound;
    std::string dieSound;
    std::string attackSound;

    // Contacts come after the tick, so each of these holds the tick that follows the last one of its kind.
    int attackFrame = 0;
    int hurtFrame = 0;
    int colFrame = 0;
    int crashFrame = 0;

    // State
    int state = 0;
    int prevState = 0;
    int defaultState = 0;
    int introState = 0;
    int hurtState = 0;
    int dieState = 0;
    /// Ticks spent in the state: 1 on the first.
    int stateFrame = 0;
    /// The peers' state changes are ignored up to this tick.
    int lockStateFrame = 0;
    int spawnFrame = 0;
    int endFrame = 0;
    int shootFrame = 0;
    int phaseFrame = 0;
    int animID = 0;

    // Motion, in units a tick. Euler angles are in degrees, but angle, targetAngle and startAngle are headings in
    // radians: 0 is up, pi/2 right.
    Vec3 pos;
    Vec3 posLocal;
    Vec3 oldPos;
    Vec3 oldPos2;
    Vec3 targetPos;
    Vec3 vel;
    Vec3 velDamp;
    Vec3 grav;
    Vec3 euler;
    Vec3 spin;
    Vec3 grow;
    float velY = 0;
    float walkSpeed = 0;
    float defaultWalkSpeed = 0;
    float angle = 0;
    float targetAngle = 0;
    float removeRangeX = 10;
    std::vector<Vec3> trailList;
    std::vector<float> valList;

    // How it began
    Vec3 spawnPos;
    /// Where its spawn trigger stood, from the camera point.
    Vec3 spawnPosScreen;
    Vec3 startDir;
    Vec3 startScale;
    float startAngle = 0;
    float startEulerZ = 0;

    // Looks
    float scale = 0;
    float alpha = 1;
    float fadeSpeed = 0;
    Vec3 coinPos;
    std::string walkAnim;

    // Ships and their weapons
    int charID = 0;
    int level = 0;
    int powLv = 0;
    int weaponLV = 0;
    int weaponType = 0;
    /// Given to the turret emitter's shells; nothing reads it.
    int fallDamage = 0;
    int controllerID = 0;
    int rank = 0;
    int rating = 0;
    std::string nickName;
    std::string country;

private:
    bool crashesInto(const Object& touched, const GameObj* other) const;
    bool refusesHurt(const GameObj& objAttack) const;
    void strike(GameObj& victim);
    void die();
    bool sweep(Vec3 headStart, Vec3 direction, float distance);

    std::vector<Ref<MeshRenderer>> render;
    std::vector<Color> colorList;
};

/// An actor with no behaviour of its own.
class Character : public GameObj {};

/// Nothing hurts it for so many ticks.
void protect(GameObj& actor, int ticks);

}  // namespace game
