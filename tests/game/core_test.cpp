/*
 * Checks the rules that the stages share: random draws, angles, sound gates, collision layers,
 * names and ids, contact damage and the life of effects. Much of the state is static, in Common,
 * GameUI and MapManager, so a test sets the values it depends on before it acts. The stage tests
 * define templates as YAML text, place instances of them and then advance the game with run, and a
 * template has to be defined before it is placed. Expected times are counts of ticks, so a change
 * in the order of work within a tick can shift them by one.
 */
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/base/missing.h"
#include "engine/base/share_folder.h"
#include "engine/content/layers.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/effects.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/flow/tuning.h"
#include "game/stage/camera.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "support/stage_test.h"

using namespace game;

namespace {

// The last row sets the shared index to 8 and its draw moves it to 9. The actor draws by its own
// index, which goes from -5 to 6, the magnitude plus one, and the shared index stays at 9.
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

// The first turn has only 0.05 to go, so it lands on the target and not a full step of 0.1 away.
// From 0.1 to 6.2 the short way leads down through zero, and 6.2 plus a step gives 6.3, not
// wrapped into one turn. eulerDiff brings 190 to -170 but leaves -190 as it is.
TEST(Angles, TurnTheShortWayButKeepALargeNegativeDifference) {
    EXPECT_FLOAT_EQ(Common::turnTo(0, 0.05f, 0.1f), 0.05f);
    EXPECT_FLOAT_EQ(Common::turnTo(0.1f, 6.2f, 0.1f), 0);
    EXPECT_FLOAT_EQ(Common::turnTo(6.2f, 0.1f, 0.1f), 6.3f);
    EXPECT_EQ(Common::eulerDiff(10, 200), -170);
    EXPECT_EQ(Common::eulerDiff(200, 10), -190);
}

// The offers run in order against the same gates, so a row depends on those before it. A plain
// sound blocks plain ones for 4 ticks, from 100 to 104, or for the number passed: 108 plus 30
// opens again at 138. Explosions block for 2 ticks, and the die sound at 100 passes although hit1
// has just closed the plain gate.
TEST(Sounds, EachGateDropsWhatComesBeforeItsBlockHasRunOut) {
    Audio sounds{(shareFolder() / "sounds").string()};
    std::string heard;
    sounds.onPlay = [&](const SoundClip& clip) { heard += clip.name; };
    GameObj ship, enemy;
    ship.teamID = team::players;
    enemy.teamID = team::enemies;
    ship.dieState = enemy.dieState = GameObj::S_DIE;
    ship.dieSound = enemy.dieSound = "laugh";

    // The empty name at 104 is not heard and takes no block either, since hit2 is heard in the
    // same tick. At 201 the enemy's second laugh is dropped while the player's ship is still
    // heard.
    const struct {
        int tick;
        std::function<void()> offer;
        std::string_view isHeard;
    } offers[] = {
        {100, [] { Common::PlaySound("hit1"); }, "hit1"},
        {100, [] { Common::PlaySound("hit2"); }, ""},
        {100, [] { Common::PlayDieSound("explode1"); }, "explode1"},
        {103, [] { Common::PlaySound("hit2"); }, ""},
        {104, [] { Common::PlaySound(""); }, ""},
        {104, [] { Common::PlaySound("hit2"); }, "hit2"},
        {108, [] { Common::PlaySound("hit3", 30); }, "hit3"},
        {137, [] { Common::PlaySound("hit1"); }, ""},
        {138, [] { Common::PlaySound("hit1"); }, "hit1"},
        {138, [] { Common::PlayExplodeSound("explode2"); }, "explode2"},
        {139, [] { Common::PlayExplodeSound("explode2"); }, ""},
        {140, [] { Common::PlayExplodeSound("explode2"); }, "explode2"},
        {200, [&] { enemy.setState(GameObj::S_DIE); }, "laugh"},
        {201, [&] { enemy.setState(GameObj::S_DIE); }, ""},
        {201, [&] { ship.setState(GameObj::S_DIE); }, "laugh"},
    };
    for (const auto& [tick, offer, isHeard] : offers) {
        Common::frameCount = tick;
        heard.clear();
        offer();
        EXPECT_EQ(heard, isHeard) << "at tick " << tick;
    }

    heard.clear();
    GameUI::hasSound = false;
    // Both calls fall in tick 300, so a block begun by hit1 would silence hit2.
    Common::frameCount = 300;
    Common::PlaySound("hit1");
    GameUI::hasSound = true;
    Common::PlaySound("hit2");
    EXPECT_EQ(heard, "hit2") << "a sound that is off moves no gate";
}

TEST(Sounds, AnEmptyNameIsLookedUpOnlyWhereNoGateStopsIt) {
    Audio sounds{(shareFolder() / "sounds").string()};
    // Throws away what was reported missing earlier, so that the checks below see only this test's
    // lookups.
    engine::takeMissing();
    Common::frameCount = 1000;
    Common::PlaySound("");
    EXPECT_THAT(engine::takeMissing(), testing::IsEmpty());
    // The forced call has no gate to turn an empty name away, so the lookup happens and is
    // reported with nothing after the word sound.
    Common::PlayForcedSound("");
    EXPECT_THAT(engine::takeMissing(), testing::ElementsAre("sound "));
}

TEST(Sounds, TheMusicFadesByHundredthsAndRestsOnItsTarget) {
    Common::music.setVolume(0.5f);
    Common::targetMusicVolume = 0;
    // After fifty steps from 0.5 a little volume is still left. Two more calls bring it to exactly
    // 0, so the fade settles on its target and does not swing round it.
    for (int tick = 0; tick < 50; ++tick) Common::fadeMusic();
    EXPECT_GT(Common::music.volume(), 0);
    Common::fadeMusic();
    Common::fadeMusic();
    EXPECT_EQ(Common::music.volume(), 0);

    GameUI::hasMusic = false;
    Common::PlayMusic("bgm1");
    // With music turned off, a request must leave both the volume and the target at the 0 they had
    // before.
    EXPECT_EQ(std::pair(Common::music.volume(), Common::targetMusicVolume), std::pair(0.0f, 0.0f));
}

TEST(Layers, ShotsPassBulletsButHitMissilesBlocksSpareSubmarinesAndSightSeesOnlyTerrain) {
    // Reads the shared layer table itself and not a copy made for the test, so an edit to that
    // content file can fail here.
    const auto table = engine::Node::parseFile((shareFolder() / "content" / "layers.yaml").string());
    engine::Layers layers;
    layers.add(table);
    const auto layer = [&](std::string_view name) { return layers.number(table.makeText(std::string(name))); };
    const auto bit = [&](std::string_view name) { return 1u << layer(name); };
    // Looks for the bit of b in the mask of a. An entry made for one side only would pass in one
    // direction, which is why the loop below asks each pair both ways.
    const auto meet = [&](std::string_view a, std::string_view b) { return (layers.mask(layer(a)) & bit(b)) != 0; };

    const std::tuple<std::string_view, std::string_view, bool> pairs[] = {
        {"playerShot", "enemyShot", false}, {"playerShot", "missile", true}, {"playerShot", "enemy", true},
        {"block", "submarine", false},      {"player", "block", true},       {"player", "enemyShot", true},
        {"player", "playerShot", false},    {"enemy", "enemyShot", false},   {"terrain", "player", true},
    };
    for (const auto& [a, b, meets] : pairs) {
        EXPECT_EQ(meet(a, b), meets) << a << " and " << b;
        EXPECT_EQ(meet(b, a), meets) << b << " and " << a;
    }
    for (const std::string_view actor : {"player", "playerShot", "enemy", "enemyShot", "missile", "pickup"}) {
        EXPECT_EQ(Common::layerMask & bit(actor), 0u) << actor << " hides the ground from sight rays";
    }
    EXPECT_NE(Common::layerMask & bit("terrain"), 0u);
}

using ActorTest = StageTest;

// A name is cut at its first underscore, space or opening bracket: "boss_b (1)" becomes "boss" at
// the underscore, and "(Clone)" becomes empty.
TEST_F(ActorTest, NamesAreCutToTheirKindAndSpawnsTakeIdsThatEveryPeerDerives) {
    define(R"x(
"enemyplane1(Clone)": {components: {Character: {}}}
coin10_big: {components: {Character: {}}}
"boss_b (1)": {components: {Character: {}}}
crate 2: {components: {Character: {}}}
"(Clone)": {components: {Character: {}}}
drone: {components: {Character: {}}}
hive: {components: {Character: {teamID: 2, damage: 3, baseDamage: 2, objSpawn: [drone, drone]}}}
)x");
    for (const auto& [made, kind] : {std::pair{"enemyplane1(Clone)", "enemyplane1"},
                                     {"coin10_big", "coin10"},
                                     {"boss_b (1)", "boss"},
                                     {"crate 2", "crate"},
                                     {"(Clone)", ""}}) {
        EXPECT_EQ(place<GameObj>(made, {})->name(), kind);
    }

    const Ref<GameObj> hive = place<GameObj>("hive", {5, 3, 0});
    hive->objectID = "e5_3_0";
    // A spawn's id is its parent's id, "_s" and a count that goes up with each spawn, even though
    // both calls ask for entry 0. The drone also takes over the hive's team, damage and base
    // damage.
    for (const std::string id : {"e5_3_0_s1", "e5_3_0_s2"}) {
        const GameObj* drone = hive->doSpawn(0);
        ASSERT_TRUE(drone);
        EXPECT_EQ(MapManager::getObject(id), drone);
        EXPECT_EQ(std::tuple(drone->teamID, drone->damage, drone->baseDamage, drone->objParent.get()),
                  std::tuple(2, 3.0f, 2.0f, hive.get()));
    }

    // A die state of 0 makes state 0 a death.
    const Ref<GameObj> drone = place<GameObj>("drone", {});
    drone->hp = 5;
    // The death empties the hit points and locks the state for the next 60 ticks.
    drone->setState(0);
    EXPECT_EQ(drone->hp, 0);
    EXPECT_EQ(drone->lockStateFrame, Common::FrameCount() + 60);
}

// Templates for hits between overlapping bodies. The spheres are kinematic triggers, so a touch is
// reported without the bodies being pushed apart, and two of them placed at one point touch in the
// first tick.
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
    // Both factors multiply the bolt's damage: 4 times 0.5 times 0.25 is 0.5, which leaves 9.5 of
    // 10. The resistance is tried on a bolt marked as a special weapon.
    EXPECT_EQ(afterHit({},
                       [](GameObj& target, GameObj& bolt) {
                           target.hurtRatio = 0.5f;
                           target.weaponResistance = 0.25f;
                           bolt.isSpecialWeapon = true;
                       }),
              9.5f);
    // Damage beyond what is left stops at 0 and does not go negative.
    EXPECT_EQ(afterHit({}, [](GameObj&, GameObj& bolt) { bolt.damage = 99; }), 0);

    // The edge of the area in which hits count lies between 45.5 and 46. The cases after it are
    // refused for another reason each: a bolt of another player, a bolt of the target's own team,
    // and a target whose invFrame is still ahead.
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
    // The mine keeps its hit points: the contact costs the ship only.
    EXPECT_EQ(mine->hp, mineHP);
    EXPECT_EQ(ship->flashFrame, 95);

    // This wall appears within the spell that the mine began. It takes nothing then, and nothing
    // 91 ticks later although it still stands there. Only a second wall, a new contact after the
    // spell, brings the next impact.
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
    // One hit point is less than the impact of the mine, so the first contact kills.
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
    // The ammunition was 0 before the death, so the 2 are granted by it and not left over.
    EXPECT_EQ(GameUI::myAmmo, 2);
}

using EffectTest = StageTest;

// Counts the ticks until an effect is destroyed or switched off. The first two templates hold the
// same component and differ in name only, yet last 50 and 17 ticks. A lifeSpan of 0.5 comes to 31
// ticks for the spark.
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
        // The reference turns false once the object is gone, and isActive catches effects that are
        // only switched off. The cap of 999 makes an endless effect fail instead of hanging the
        // test.
        for (; effect && effect->isActive() && ticks < 999; ++ticks) run();
        EXPECT_EQ(ticks, life) << name;
    }
}

TEST_F(EffectTest, EachPieceOfAWreckDrawsItsOwnSpread) {
    define(R"(
piece: {components: {Rigidbody: {}}}
still: {components: {Corpse: {rndVel: 0}}, children: {a: {base: piece}, b: {base: piece}}}
spread: {components: {Corpse: {}}, children: {a: {base: piece}, b: {base: piece}}}
boss: {components: {CorpseBoss: {}}, children: {a: {base: piece}, b: {base: piece}}}
)");
    for (const auto& [name, draws] : {std::pair{"still", 0}, {"spread", 6}, {"boss", 7}}) {
        // Each draw moves the index on by one, so from 0 the index counts the draws. Two pieces
        // take three draws each, which makes 6, and the boss takes one more. With rndVel at 0 none
        // is made.
        Common::setRndID(0);
        place(name, {});
        run();
        EXPECT_EQ(Common::rndID, draws) << name;
    }
}

TEST_F(EffectTest, ABossSpotEruptsAsOftenAsTheQualityAllows) {
    define(R"(
puff: {components: {FXRecycle: {duration: 99}}}
spot: {components: {BossBubbling: {duration: 0.4}}}
)");
    // With one entry in the list, an eruption can only be a puff. Its duration of 99 keeps it
    // alive while the spot is watched, so the count grows at each eruption.
    MapManager::fxList.entries = {loadTemplate("puff")};
    // The lowest quality erupts every 6 ticks and the next one every 3. Both begin in the first
    // tick and end with tick 19.
    for (const auto& [quality, eruptions] : {std::pair{0, std::vector{1, 7, 13, 19}}, {1, {1, 4, 7, 10, 13, 16, 19}}}) {
        GameUI::qualityLevel = quality;
        const Ref<Object> spot = &place("spot", {});
        std::vector<int> erupted;
        for (int tick = 1; spot && tick < 99; ++tick) {
            const size_t before = actorsNamed("puff").size();
            run();
            if (actorsNamed("puff").size() > before) erupted.push_back(tick);
        }
        EXPECT_EQ(erupted, eruptions) << "quality " << quality;
        // Clears the puffs away before the next quality is counted.
        for (GameObj* puff : actorsNamed("puff")) destroy(&puff->object());
        run();
    }
}

TEST_F(EffectTest, ACoverWaitsForTheLateSectionsOfTheStage) {
    define("cover: {components: {BossCover: {}}}");
    const Ref<Object> cover = &place("cover", {10, 0, 0});
    run(30);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->position(), Vec3(10, 0, 0));
    // Section 10 releases the cover, which has not moved in the 30 ticks before. It then travels
    // from 10 to below -7 in 180 ticks and is gone one tick later.
    GameUI::camBound->camBoundID = 10;
    run(180);
    ASSERT_TRUE(cover);
    EXPECT_LT(cover->position().x, -7);
    run();
    EXPECT_FALSE(cover);
}

TEST_F(EffectTest, DebrisGathersNoSpeedWhileTheGameIsPaused) {
    // Without random or forward velocity, only falling can move the piece.
    define("wreck: {components: {Corpse: {rndVel: 0, velZ: 0}}, children: {piece: {components: {Rigidbody: {}}}}}");
    const Object& piece = place("wreck", {}).child("piece");
    run();
    Scene::current().timeScale = 0;
    run(600);
    Scene::current().timeScale = 1;
    run(2);
    // Speed gathered over the 600 paused ticks would carry the piece far below -0.1 in the two
    // ticks after them.
    EXPECT_THAT(piece.position().y, testing::AllOf(testing::Lt(0), testing::Gt(-0.1)));
}

}  // namespace
