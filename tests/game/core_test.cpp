#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/effects.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/flow/tuning.h"
#include "game/stage/spawning.h"
#include "support/stage_test.h"

using namespace game;

namespace {

TEST(RandomTable, DrawsAdvanceFirstAndTruncateInDoublePrecision) {
    for (const auto& [index, roll] : {std::pair{0, 85}, {1, 5}, {999, 72}, {8, 57}}) {
        Common::setRndID(index);
        EXPECT_EQ(Common::Rnd(100), roll);
    }
    GameObj actor;
    actor.rndID = -5;
    EXPECT_FLOAT_EQ(Common::Rnd(1.0f, actor), 0.79f);
    EXPECT_EQ(actor.rndID, 6);
    EXPECT_EQ(Common::rndID, 9);
}

TEST(Angles, TurnTheShortWayButKeepALargeNegativeDifference) {
    EXPECT_FLOAT_EQ(Common::turnTo(0, 0.05f, 0.1f), 0.05f);
    EXPECT_FLOAT_EQ(Common::turnTo(0.1f, 6.2f, 0.1f), 0);
    EXPECT_FLOAT_EQ(Common::turnTo(6.2f, 0.1f, 0.1f), 6.3f);
    EXPECT_EQ(Common::eulerDiff(10, 200), -170);
    EXPECT_EQ(Common::eulerDiff(200, 10), -190);
}

class ContactTest : public StageTest {
protected:
    ContactTest() {
        define(R"(
body: {components: {Rigidbody: {kinematic: true}, SphereCollider: {radius: 1, trigger: true}}}
target: {base: body, layer: enemy, components: {Character: {teamID: 2, hp: 10, invFrameHurt: 1}}}
bolt: {base: body, layer: playerShot, components: {Character: {teamID: 1, hp: 9, damage: 4, baseDamage: 4}}}
mine: {base: body, layer: enemy, components: {Enemy: {}}}
wall: {components: {BoxCollider: {size: 4}}}
)");
    }

    /// The hit points that a target has left after a bolt has touched it.
    float afterHit(Vec3 where, const std::function<void(GameObj& target, GameObj& bolt)>& arrange) {
        GameObj &target = *place<GameObj>("target", where), &bolt = *place<GameObj>("bolt", where);
        arrange(target, bolt);
        run();
        const float left = target.hp;
        destroy(&target.object());
        destroy(&bolt.object());
        run();
        return left;
    }
};

TEST_F(ContactTest, DamageFollowsTheRatiosAndEveryRefusal) {
    const auto asItIs = [](GameObj&, GameObj&) {};
    EXPECT_EQ(afterHit({}, asItIs), 6);
    EXPECT_EQ(GameUI::damageDone, 4);
    EXPECT_EQ(afterHit({},
                       [](GameObj& target, GameObj& bolt) {
                           target.hurtRatio = 0.5f;
                           target.weaponResistance = 0.25f;
                           bolt.isSpecialWeapon = true;
                       }),
              9.5f);
    EXPECT_EQ(afterHit({}, [](GameObj&, GameObj& bolt) { bolt.damage = 99; }), 0);

    EXPECT_EQ(afterHit({45.5f, 0, 0}, asItIs), 6);
    EXPECT_EQ(afterHit({46, 0, 0}, asItIs), 10);
    EXPECT_EQ(afterHit({}, [](GameObj&, GameObj& bolt) { bolt.isOtherPlayer = true; }), 10);
    EXPECT_EQ(afterHit({}, [](GameObj&, GameObj& bolt) { bolt.teamID = 2; }), 10);
    EXPECT_EQ(afterHit({}, [](GameObj& target, GameObj&) { target.invFrame = Common::FrameCount() + 1; }), 10);
}

TEST_F(ContactTest, AShipIsHurtByBodiesAndWallsOncePerSpellAndHurtsNothingItself) {
    const Ref<Player> ship = launchShip({0, 0, -1});
    const float impact = GameUI::aiDamageRatio * 20;
    const Ref<GameObj> mine = place<GameObj>("mine", {0, 0, -1});
    const float mineHP = mine->hp;
    run();
    EXPECT_FLOAT_EQ(ship->hp, 100 - impact);
    EXPECT_EQ(mine->hp, mineHP);
    EXPECT_EQ(ship->flashFrame, 95);

    place("wall", {0, 0, 0});
    run(91);
    EXPECT_FLOAT_EQ(ship->hp, 100 - impact);
    place("wall", {0, 0, 0});
    run();
    EXPECT_FLOAT_EQ(ship->hp, 100 - 2 * impact);
    EXPECT_FLOAT_EQ(GameUI::damageTaken, 2 * impact);
}

TEST_F(ContactTest, ADeadShipLosesItsPowerAndItsHitBoxAndKeepsSomeAmmunition) {
    const Ref<Player> ship = launchShip({0, 0, -1});
    ship->hp = 1;
    GameUI::powerLv = 4;
    GameUI::myAmmo = 0;
    place("mine", {0, 0, -1});
    run(30);
    EXPECT_EQ(ship->state, GameObj::S_DIE);
    EXPECT_FALSE(ship->object().child("areaprone").isActive());
    EXPECT_LT(ship->pos.y, -1);
    EXPECT_EQ(GameUI::deathCount, 1);
    EXPECT_EQ(GameUI::powerLv, 0);
    EXPECT_EQ(GameUI::myAmmo, 2);
}

using EffectTest = StageTest;

TEST_F(EffectTest, EachEffectLastsItsTime) {
    define(R"(
puff: {components: {FX: {}}}
fxsmoke: {components: {FX: {}}}
blast: {components: {FXRecycle: {}}}
spark: {components: {SelfDestructer: {lifeSpan: 0.5}}}
sign: {components: {LevelUp: {}}}
wreck: {components: {Corpse: {lifeSpan: 1}}}
)");
    for (const auto& [name, life] :
         {std::pair{"puff", 50}, {"fxsmoke", 17}, {"blast", 31}, {"spark", 31}, {"sign", 121}, {"wreck", 62}}) {
        const Ref<Object> effect = &place(name, {});
        int ticks = 0;
        for (; effect && effect->isActive() && ticks < 999; ++ticks) run();
        EXPECT_EQ(ticks, life) << name;
    }
}

TEST_F(EffectTest, DebrisGathersNoSpeedWhileTheGameIsPaused) {
    define("wreck: {components: {Corpse: {rndVel: 0, velZ: 0}}, children: {piece: {components: {Rigidbody: {}}}}}");
    const Object& piece = place("wreck", {}).child("piece");
    run();
    Scene::current().timeScale = 0;
    run(600);
    Scene::current().timeScale = 1;
    run(2);
    EXPECT_THAT(piece.position().y, testing::AllOf(testing::Lt(0), testing::Gt(-0.1)));
}

}  // namespace
