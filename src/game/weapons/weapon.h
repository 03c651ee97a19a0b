#pragma once

#include "game/core/game_obj.h"

namespace game {

/// Every projectile, attached weapon, shield and pet. Its weaponType says which.
class Weapon : public GameObj {
public:
    /// Main shots are row * 8 + level, from 0 to 23.
    static constexpr int weaponShot = 0;
    static constexpr int weaponBullet = 24;
    static constexpr int weaponClear = 25;
    static constexpr int weaponLaserPink = 28;
    static constexpr int weaponLaser = 29;
    static constexpr int petFreeShot = 30;
    static constexpr int petLaserShot = 31;
    static constexpr int petBombShot = 32;
    static constexpr int petHomingShot = 33;
    static constexpr int petSpinningShot = 34;
    static constexpr int petTrailShot = 35;
    static constexpr int petRapidShot = 36;
    static constexpr int terrivoreBall = 37;
    static constexpr int crushinatorHoming = 38;
    static constexpr int weaponHomingShot = 39;
    static constexpr int weaponBomb = 40;
    static constexpr int weaponHoming = 41;
    static constexpr int weaponPlasma = 42;
    static constexpr int weaponPlasmaShot = 43;
    static constexpr int weaponRing = 44;
    static constexpr int weaponSurfer = 45;
    static constexpr int weaponDiagonal = 46;
    static constexpr int weaponDiagonalShot = 47;
    static constexpr int weaponCrawler = 48;
    static constexpr int weaponHeal = 49;
    static constexpr int weaponAirStrike = 50;
    static constexpr int weaponLaserGreen = 51;
    static constexpr int weaponRear = 52;
    static constexpr int weaponNapalm = 53;
    static constexpr int weaponRingClone = 54;
    static constexpr int weaponNapalmExplode = 55;
    static constexpr int weaponNapalmClone = 56;
    static constexpr int weaponHealClone = 57;
    static constexpr int shieldPaul = 58;
    static constexpr int shieldTed = 59;
    static constexpr int weaponCharge = 60;
    static constexpr int weaponCharge2 = 61;
    static constexpr int fxCharge = 62;
    static constexpr int fxCharge2 = 63;
    static constexpr int weaponNapalmEnemy = 64;
    static constexpr int weaponNapalmEnemyExplode = 65;
    static constexpr int weaponNapalmEnemyClone = 66;
    static constexpr int blackBirdBomb = 67;
    static constexpr int blackBirdHoming = 68;
    static constexpr int weaponChargeSmall = 69;
    static constexpr int skybreakerBomb = 70;
    static constexpr int halcyonBall = 71;
    static constexpr int insectBullet = 72;
    static constexpr int protoHydraBall = 73;
    static constexpr int maliceHoming = 74;
    static constexpr int swarmBall = 75;
    static constexpr int swarmSmoke = 76;
    static constexpr int gukiBall = 77;
    static constexpr int greatOneBall = 78;
    static constexpr int behemothBall = 79;
    static constexpr int behemothBall2 = 80;
    static constexpr int behemothBall3 = 81;
    static constexpr int missileBlack = 82;
    static constexpr int fortressLaser = 83;
    static constexpr int invidiousBall = 84;
    static constexpr int invidiousHoming = 85;
    static constexpr int jonathanShield = 86;
    static constexpr int messengerShot0 = 87;
    static constexpr int messengerShot1 = 88;
    static constexpr int messengerFlameSpawner = 89;
    static constexpr int messengerFlame = 90;
    static constexpr int messengerHoming = 91;
    static constexpr int schlurgleBall = 92;
    static constexpr int jonathanTurretShot = 93;
    static constexpr int petFree = 1001;
    static constexpr int petLaser = 1002;
    static constexpr int petBomb = 1003;
    static constexpr int petHoming = 1004;
    static constexpr int petRegen = 1005;
    static constexpr int petSpinning = 1006;
    static constexpr int petTrail = 1007;
    static constexpr int petRapid = 1008;

    /// The weapons in play, oldest first: what a clearing weapon can cancel.
    static inline std::vector<Ref<Weapon>> weaponList;

    ~Weapon() override { unlist(); }

    void describe(Fields& fields) override;
    void expose(Handlers& handlers) override;
    void start() override;
    void tick() override;
    void onAttack(GameObj& objProne, float damageDone) override;
    void onReuse() override { start(); }
    void onRemove() override { unlist(); }

    /// Takes it out of weaponList, beyond the reach of the clearing weapons.
    void unlist();

    bool hasHit() const { return attackFrame > 0; }
    /// In the last physics step it met anything that is not of its team; or a wall.
    bool wasTouched() const;
    bool hasCrashed() const;

    void setDamage(float amount) { damage = baseDamage = amount; }

    /// No kind runs these: they are there for the events of clips.
    void doFXBallHit();
    void doTurret();
    void doShieldFX();

    /// It places itself, and is not moved by its velocity.
    bool isSpecialMove = false;
    /// It starts by sliding along the line of sight onto the play plane.
    bool isAutoZ = true;
    /// The pet's slot, or which of a pair of crawlers it is.
    int petSlotID = 0;
    /// The pet number, or -1.
    int petType = -1;

private:
    void takeKindFromName();
    void enterPlayPlane();
    void doWeapon();
};

}  // namespace game
