/*
 * Decides when a ship's main gun fires, and which shots. fireMainGun times the local ship's
 * volleys and showMainGun the sparser ones of copies; both take a level from gunLevel and spawn
 * their shots through fire. doSuper fires the character's super from a table and sets the time
 * until the next.
 */
#include "game/core/clock.h"
#include "game/core/sound.h"
#include "game/flow/controls.h"
#include "game/stage/characters.h"
#include "game/stage/guns.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// The first kinds of the three rows of main shots; each row has eight levels.
constexpr int twinRow = 0;
constexpr int spreadRow = 8;
constexpr int streamRow = 16;

enum class Aim { ahead, low, high, reversed };

// The kind picks the template, a row's start plus a level from 0 to 7; powLv is handed on to the
// spawned shot.
struct Shot {
    int kind;
    int powLv;
    float height = 1;
    Aim aim = Aim::ahead;
    /// Along the ship's up axis.
    float lift = 0;
};

// Up to the third power-up the gun uses half the ship's level, rounded up, and after that the full
// level. Level 5 gives 3 with two power-ups and 5 with four. The cap of 7 keeps the kind inside
// its row of eight.
int gunLevel(const Player& ship) {
    if (ship.powLv == 0) return 0;
    return std::min(ship.powLv <= 3 ? (ship.level + 1) / 2 : ship.level, 7);
}

// Ratios here stay below 1, so a share cannot leave the row either: 0.8 of level 7 is 5.6, which
// becomes 6.
int share(int level, float ratio) {
    return roundToInt(static_cast<float>(level) * ratio);
}

void fire(Player& ship, const Shot& shot) {
    const Object& hull = ship.object();
    // Low and high shots leave one unit below or above the hull, the others two units ahead of it.
    const Vec3 muzzle = shot.aim == Aim::low ? -hull.up() : shot.aim == Aim::high ? hull.up() : hull.forward() * 2.0f;
    GameObj* fired =
        MapManager::spawnWeapon(&ship, ship.pos + muzzle + MapManager::scrollVel + hull.up() * shot.lift, shot.kind);
    if (!fired) return;

    fired->powLv = shot.powLv;
    Object& bolt = fired->object();
    // Only the height is scaled, on top of the template's own scale.
    bolt.setLocalScale(bolt.localScale() * Vec3(1, shot.height, 1));
    // Adding a unit down to a unit forward aims a level bolt 45 degrees below its course; the high
    // shot mirrors this.
    if (shot.aim == Aim::low) bolt.lookAt(bolt.position() + bolt.forward() + axis::down);
    if (shot.aim == Aim::high) bolt.lookAt(bolt.position() + bolt.forward() + axis::up);
    // Negating the angles turns a yaw of 90 into -90, the opposite heading.
    if (shot.aim == Aim::reversed) bolt.setEulerAngles(-hull.eulerAngles());
}

/// The second shot comes with the first power-up.
void fire(Player& ship, const Shot& first, const Shot& second) {
    fire(ship, first);
    if (ship.powLv > 0) fire(ship, second);
}

void fireVolley(Player& ship, int a) {
    switch (ship.charID) {
        case character::otis:
        case character::bigTed:
            // The pair moves apart as the level rises, from 0.3 on either side at level 0 to 1.84
            // at level 7. Both fire even without a power-up.
            for (const float side : {1.0f, -1.0f}) {
                fire(ship, {.kind = twinRow + a, .powLv = a, .lift = side * (static_cast<float>(a) * 0.22f + 0.3f)});
            }
            return;
        // At level 7 the first shot is kind 14 with power 6, and the low one kind 12 with power 5.
        case character::angelica:
            return fire(ship, {spreadRow + share(a, 0.8f), share(a, 0.9f), 0.9f},
                        {spreadRow + share(a, 0.6f), share(a, 0.7f), 0.8f, Aim::low});
        case character::paul: return fire(ship, {spreadRow + a, a, 1.1f});
        case character::jonathan:
            return fire(ship, {spreadRow + share(a, 0.5f), share(a, 0.7f), 0.8f},
                        {spreadRow + share(a, 0.8f), share(a, 0.8f), 1, Aim::reversed});
        case character::ben:
            return fire(ship, {streamRow + share(a, 0.6f), share(a, 0.7f), 0.8f},
                        {streamRow + share(a, 0.8f), share(a, 0.9f), 1, Aim::reversed});
        case character::yoloCreed:
            return fire(ship, {streamRow + a, ship.powLv},
                        {streamRow + share(a, 0.5f), share(ship.powLv, 0.6f), 0.8f, Aim::high});
        case character::messenger: return fire(ship, {a == 0 ? Weapon::messengerShot0 : Weapon::messengerShot1, a});
    }
}

/// Every gun fires in bursts, with a pause at the start of each cycle.
bool isInBurst(const Player& ship) {
    // The three groups fire during 24 of 40, 29 of 40 and 44 of 50 ticks. fireMainGun takes every
    // third of those, so the first group gets eight volleys a cycle.
    switch (ship.charID) {
        case character::otis:
        case character::bigTed: return ship.stateFrame % 40 >= 16;
        case character::angelica:
        case character::paul:
        case character::jonathan: return ship.stateFrame % 40 >= 11;
        default: return ship.stateFrame % 50 >= 6;
    }
}

struct Super {
    int kind;
    int blockTicks;
};

// Indexed by charID, so the order of the rows must match the character numbers.
constexpr Super supers[] = {
    {Weapon::weaponHoming, 30},     {Weapon::weaponRing, 60},
    {Weapon::weaponNapalm, 50},     {Weapon::weaponHeal, 60},
    {Weapon::weaponAirStrike, 300}, {Weapon::weaponDiagonal, 420},
    {Weapon::jonathanShield, 250},  {Weapon::messengerFlameSpawner, 420},
};

}  // namespace

void fireMainGun(Player& ship) {
    // The gun rests while the button is held, and for 20 frames after a charge is released.
    const bool isCharging = GameUI::kPressA >= 1 || Common::FrameCount() <= GameUI::releaseChargeFrame[0] + 20;
    if (isCharging) return;
    // The sound keeps its own beat of 40 ticks, even for guns that cycle in 50.
    if (ship.stateFrame % 40 == 10) Common::PlaySound("gun1");
    if (ship.stateFrame % 3 == 1 && isInBurst(ship)) fireVolley(ship, gunLevel(ship));
}

void showMainGun(Player& copy) {
    const int a = gunLevel(copy), half = share(a, 0.5f), t = copy.stateFrame;
    // Copies fire on every fifth tick rather than every third, which keeps the number of spawned
    // shots down.
    const auto isDue = [](int tick, int cycle, int pause) { return tick % 5 == 1 && tick % cycle >= pause; };
    switch (copy.charID) {
        case character::otis:
        case character::bigTed:
            // The global frame count keeps this rhythm steady when a message restarts the copy's
            // state and its stateFrame.
            if (isDue(Common::FrameCount(), 40, 11) && !copy.objCharge) fire(copy, {twinRow + a, a});
            return;
        case character::angelica:
            if (isDue(t, 40, 21)) fire(copy, {spreadRow + a, a, 0.9f}, {spreadRow + half, half, 0.8f, Aim::low});
            return;
        case character::paul:
            if (isDue(t, 40, 21)) fire(copy, {spreadRow + a, a, 1.1f});
            return;
        case character::ben:
            if (isDue(t, 50, 21)) fire(copy, {streamRow + a, a}, {streamRow + half, half, 0.8f, Aim::reversed});
            return;
        case character::yoloCreed:
            if (!isDue(t, 50, 21)) return;
            fire(copy, {streamRow + a, copy.powLv}, {streamRow + half, share(copy.powLv, 0.6f), 0.8f, Aim::high});
            return;
    }
}

void Player::doSuper() {
    if (charID < 0 || charID >= std::ssize(supers)) return;
    // Angelica's napalm makes its own noise.
    if (charID != character::angelica) Common::PlayForcedSound(name() + "super");
    // fireSuperOnTap waits until this frame has passed: a block of 30 set on frame 100 allows the
    // next super on frame 131.
    blockBFrame = Common::FrameCount() + supers[charID].blockTicks;
    MapManager::spawnWeapon(this, pos + MapManager::scrollVel, supers[charID].kind);
}

}  // namespace game
