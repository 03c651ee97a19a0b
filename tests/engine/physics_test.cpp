/*
 * Steps a whole Engine over a few placed objects and checks which contacts are reported, where
 * bodies end up, and what rays, box overlaps and sweeps find. The fixture registers a listening
 * component, three layers and the templates, from which place() makes objects by name. What the
 * listeners hear goes into one list shared by all tests; the fixture empties it at the start, and
 * step() hands it over and empties it again. Tests that call engine.step() directly let the list
 * pile up instead.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

/// Notes its contacts; one named "mine" is spent by the first.
struct Ear : Component {
    void onTrigger(Collider& other) override {
        heard.push_back(object().name() + " meets " + other.object().name());
        if (object().name() == "mine") object().setActive(false);
    }
    void onCollision(Collider& other) override { heard.push_back(object().name() + " bumps " + other.object().name()); }
};

// The floor's top lies at its own y 0, since the box is 2 high and centred at -1. A walker is 2 on
// a side, so it rests with its centre at 1. The valley's flat ground runs from x -10 to 10, with
// extra points at 0 and 3 that make seams, and ends in a sheer cliff 8 high.
constexpr const char* templates = R"(
wall: {components: {BoxCollider: {size: [0.2, 10, 10]}}}
floor: {components: {BoxCollider: {size: [400, 2, 20], center: [0, -1, 0]}}}
valley:
  components:
    PrismCollider: {points: [[-20, 10], [-10, 0], [0, 0], [3, 0], [10, 0], [10, 8], [20, 8]], floor: -5}
shot:
  layer: shot
  components: {Ear: {}, Rigidbody: {kinematic: true}, SphereCollider: {radius: 0.2, trigger: true}}
mine: {base: shot}
sensor: {layer: shot, components: {Ear: {}, BoxCollider: {trigger: true}}}
walker: {layer: actor, components: {Ear: {}, Rigidbody: {freezeRotation: true}, BoxCollider: {size: 2}}}
chip: {layer: actor, components: {Rigidbody: {gravity: true}, BoxCollider: {size: 0.4}}}
crawler: {layer: shot, components: {CharacterController: {}}}
boss:
  layer: actor
  components: {Ear: {}, Rigidbody: {kinematic: true}}
  children:
    arm: {position: [0, 5], components: {Ear: {}, CapsuleCollider: {height: 6, axis: x}}}
    armour: {position: [0, -5], components: {Ear: {}, Rigidbody: {kinematic: true}, BoxCollider: {}}}
)";

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        heard.clear();
        engine.library.addComponent<Ear>("Ear");
        // A pair of layers is named on one side: ground lists shot and actor, shot lists actor. No
        // layer lists itself, so two shots or two actors never report each other.
        engine.library.layers.add(Node::parse(
            "{ground: {number: 0, meets: [shot, actor]}, shot: {number: 1, meets: [actor]}, actor: {number: 2}}", "l"));
        engine.library.addTemplates(templates);
    }

    Object& place(std::string_view name, Vec3 position = Vec3(0)) { return instantiate(*loadTemplate(name), position); }

    std::vector<std::string> step(int count = 1) {
        while (count-- > 0) engine.step();
        return std::exchange(heard, {});
    }

    static float rayLength(Vec3 origin, Vec3 direction, uint32_t layers = allLayers) {
        const auto hit = raycast(origin, direction, 50, layers);
        return hit ? hit->distance : -1;
    }

    Engine engine;
};

TEST_F(PhysicsTest, AContactIsReportedOnceUntilItBeginsAgain) {
    place("wall");
    Object& shot = place("shot");
    EXPECT_THAT(step(5), ElementsAre("shot meets wall"));
    shot.moveBy({0, 1, 0});
    EXPECT_THAT(step(), IsEmpty());

    shot.moveBy({3, 0, 0});
    EXPECT_THAT(step(), IsEmpty());
    shot.moveBy({-3, 0, 0});
    EXPECT_THAT(step(3), ElementsAre("shot meets wall"));

    // Off and on again between two steps ends the contact although the shot has not moved, so it
    // is reported anew.
    shot.get<Collider>()->setEnabled(false);
    shot.get<Collider>()->setEnabled(true);
    EXPECT_THAT(step(3), ElementsAre("shot meets wall"));
}

// The sensor overlaps the wall, but neither has a Rigidbody. The shot has one, yet it shares the
// sensor's layer and reaches from 0.6 down to 0.4, short of the wall's face at 0.1.
TEST_F(PhysicsTest, ContactsNeedABodyAndLayersThatMeet) {
    place("wall");
    Object& sensor = place("sensor");
    place("shot", {0.6f, 0, 0});
    EXPECT_THAT(step(3), IsEmpty());
    sensor.add<Rigidbody>();
    EXPECT_THAT(step(), ElementsAre("sensor meets wall"));
}

// The arm is 6 long, so its end at x 3 touches a shot at 2.8. It has no Rigidbody of its own, so
// the boss above it hears the contact too; the armour has one, so the boss hears nothing of that
// contact.
TEST_F(PhysicsTest, ReportsGoToTheColliderAndToItsOwnBody) {
    Object& boss = place("boss");
    place("shot", {2.8f, 5, 0});
    EXPECT_THAT(step(), ElementsAre("arm meets shot", "boss meets shot", "shot meets arm"));
    place("shot", {0, -5, 0});
    EXPECT_THAT(step(), ElementsAre("armour meets shot", "shot meets armour"));

    boss.child("arm").setParent(nullptr);
    place("shot", {-2, 5, 0});
    EXPECT_THAT(step(), ElementsAre("arm meets shot", "shot meets arm"));
}

// Both walkers cover the mine at 0. It switches itself off inside its first report, so the younger
// walker, next in turn, neither hears it nor is heard.
TEST_F(PhysicsTest, WhatAReportSwitchesOffTakesNoFurtherPart) {
    place("mine");
    place("walker", {0.5f, 0, 0}).setName("older");
    place("walker", {-0.5f, 0, 0}).setName("younger");
    EXPECT_THAT(step(), ElementsAre("older meets mine", "mine meets older"));
}

TEST_F(PhysicsTest, AFastShotMeetsWhatItCrossesNearestFirst) {
    place("wall", {3, 0, 0}).setName("far");
    place("wall", {1, 0, 0}).setName("near");
    Object& shot = place("shot");
    step();
    shot.moveBy({5, 0, 0});
    EXPECT_THAT(step(3), ElementsAre("shot meets near", "shot meets far"));

    // Reactivating forgets the last place; a sweep from 5 back to 0 would cross both walls again.
    shot.setActive(false);
    shot.setActive(true);
    shot.setPosition(Vec3(0));
    EXPECT_THAT(step(), IsEmpty()) << "reused";
    // A move of 40 in one step counts as being placed, not as flight, whereas the 5 units above
    // were swept.
    shot.setPosition({40, 0, 0});
    EXPECT_THAT(step(), IsEmpty()) << "put elsewhere";
}

TEST_F(PhysicsTest, AWalkerCrossesSeamsAndStopsAtACliff) {
    place("valley", {1500, 0, 0});
    Object& walker = place("walker", {1492, 1, 0});
    // Gaining 0.2 a step from 1492, the walker's centre reaches 1509 at step 85, where its side
    // meets the cliff at 1510; the steps after that press against it. The small drop in each move
    // sinks it into the ground, which must lift it back to y 1.
    for (int i = 1; i <= 120; ++i) {
        walker.moveBy({0.2f, -0.02f, 0});
        engine.step();
        ASSERT_NEAR(walker.position().y, 1, 0.003f) << i;
        ASSERT_NEAR(walker.position().x, std::min(1492 + 0.2f * static_cast<float>(i), 1509.0f), 0.02f) << i;
    }
    EXPECT_NEAR(walker.position().z, 0, 0.01f);
    EXPECT_THAT(heard, ElementsAre("walker bumps valley"));
}

TEST_F(PhysicsTest, OnlyLooseBodiesArePushedOutAndMovePositionWaitsForTheStep) {
    place("floor");
    Object& walker = place("walker", {0, 5, 0});
    Rigidbody& body = *walker.get<Rigidbody>();
    step();
    body.movePosition({2, 0.5f, 0});
    EXPECT_EQ(walker.position().y, 5);
    step();
    EXPECT_LT(distance(walker.position(), {2, 1, 0}), 0.003f);

    body.isKinematic = true;
    body.velocity = {9, 9, 9};
    walker.setPosition({0, 0.5f, 0});
    step();
    EXPECT_EQ(walker.position(), Vec3(0, 0.5f, 0));
}

TEST_F(PhysicsTest, ThrownDebrisTumblesAtACappedRateAndSettlesOnTheGround) {
    place("floor");
    Object& chip = place("chip", {0, 30, 0});
    Rigidbody& body = *chip.get<Rigidbody>();
    // With steps of a sixtieth of a second this is 5 units a step, more than the floor's thickness
    // of 2, so a chip moved without a sweep could skip past it.
    body.velocity = {10, -300, 0};
    body.addTorque({0, 0, 5000});
    step();
    EXPECT_NEAR(chip.eulerAngles().z, toDegrees(7 * stepSeconds), 0.01f);
    body.useGravity = false;
    for (int i = 0; i < 600; ++i) {
        body.velocity.y -= 0.8f;
        engine.step();
        ASSERT_GT(chip.position().y, 0.19f) << i;
    }
    EXPECT_LT(chip.position().y, 0.4f);
    EXPECT_LT(length(body.velocity) + length(body.angularVelocity), 0.1f);
}

TEST_F(PhysicsTest, ABodySleepsOnlyWhenLeftAlone) {
    Rigidbody& body = *place("walker").get<Rigidbody>();
    // So high a threshold lets the body count as slow throughout; the change to its velocity
    // before each step is what keeps it awake.
    body.sleepThreshold = 1000;
    for (int i = 0; i < 60; ++i) {
        body.velocity.x += 0.1f;
        engine.step();
    }
    // The speeds 0.1, 0.2 and so on up to 6 add up to 183, which over steps of a sixtieth of a
    // second gives 3.05.
    EXPECT_NEAR(body.object().position().x, 3.05f, 0.01f);
    step(60);
    EXPECT_EQ(body.velocity, Vec3(0));
}

TEST_F(PhysicsTest, RaysSeeThePresentPoseAndSkipWhatTheyStartIn) {
    Object& valley = place("valley");
    place("walker", {0, 5, 0});
    step(3);
    EXPECT_NEAR(rayLength({0, 9, 0}, axis::down), 3, 0.002f);
    EXPECT_NEAR(rayLength({0, 9, 0}, axis::down, 1), 9, 0.002f);
    EXPECT_NEAR(rayLength({0, 5, 0}, {-7, 0, 0}), 15, 0.002f);
    // Starts inside the valley, leaves through the ground and would meet the cliff at y 2. The
    // whole collider is skipped, not just the face the ray leaves by.
    EXPECT_EQ(rayLength({0, -1, 0}, {1, 0.3f, 0}), -1);
    EXPECT_EQ(rayLength({0, 60, 0}, axis::down), -1);
    EXPECT_EQ(rayLength({0, 9, 0}, Vec3(0)), -1);
    EXPECT_THAT(overlapBox({-8, 4, 0}, Vec3(1)), IsEmpty());
    EXPECT_THAT(overlapBox({-13, 3, 0}, Vec3(1)), ElementsAre(valley.get<Collider>()));

    valley.moveBy({0, -2, 0});
    EXPECT_NEAR(rayLength({5, 9, 0}, axis::down), 11, 0.002f);
}

TEST_F(PhysicsTest, CollidersFollowMirroredUnevenAndZeroScales) {
    Object& valley = place("valley");
    Object& shot = place("shot", {100, 0, 0});
    step();
    valley.setLocalScale({-1, 2, 1});
    EXPECT_NEAR(rayLength({-12, 20, 0}, axis::down), 4, 0.002f);
    valley.setLocalScale({1, 0, 1});
    EXPECT_NEAR(rayLength({15, 20, 0}, axis::down), 20, 0.002f);
    valley.setLocalScale(Vec3(0));
    EXPECT_THAT(overlapBox(Vec3(0), Vec3(5)), IsEmpty());

    // The radius of 0.2 is stretched on each axis by itself, to 10 along x and 1 along y, and the
    // sign is ignored: 20 - 10 gives 10, and 5 - 1 gives 4.
    shot.setLocalScale({50, -5, 1});
    EXPECT_NEAR(rayLength({80, 0, 0}, axis::right), 10, 0.01f);
    EXPECT_NEAR(rayLength({100, 5, 0}, axis::down), 4, 0.01f);
}

TEST_F(PhysicsTest, RaysAndPushesAreExactAllOverALongTiltedFloor) {
    Object& floor = place("floor", {1800, 0, 0});
    Object& walker = place("walker");
    step();
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        floor.setEulerAngles({0, 0, i % 2 ? random.between(-40, 40) : 0});
        const Vec3 spot = floor.toWorld({random.between(-190, 190), 0, 0});
        const float height = random.between(0.1f, 40), depth = random.between(0.02f, 0.6f);
        ASSERT_NEAR(rayLength(spot + axis::up * height, axis::down, 1), height, 0.01f) << i;

        walker.setRotation(floor.rotation());
        // Sinks the walker by depth along the floor's normal. The shortest way out is back along
        // it, which leaves the centre 1 above the spot.
        walker.setPosition(spot + floor.up() * (1 - depth));
        engine.step();
        ASSERT_LT(distance(walker.position(), spot + floor.up()), 0.01f) << i;
    }
}

TEST_F(PhysicsTest, ASweepFindsGroundWithinItsReach) {
    place("floor");
    const Rigidbody& body = *place("walker", {0, 1.98f, 0}).get<Rigidbody>();
    step();
    EXPECT_TRUE(body.sweepTest(axis::down, 1));
    EXPECT_FALSE(body.sweepTest(axis::down, 0.9f));
    EXPECT_FALSE(body.sweepTest(axis::up, 1));
}

TEST_F(PhysicsTest, AControllerSlidesAlongTheGroundIntoACorner) {
    place("valley");
    Object& crawler = place("crawler", {-5, 0.3f, 0});
    step();
    for (int i = 1; i <= 20; ++i) {
        // move() acts at once, with no engine step in the loop. The crawler's centre is held 0.5
        // above the ground and, from the fifteenth move on, 0.5 short of the cliff at x 10.
        crawler.get<CharacterController>()->move({1, -1, 0});
        ASSERT_LT(distance(crawler.position(), {std::min(static_cast<float>(i - 5), 9.5f), 0.5f, 0}), 0.1f) << i;
    }
}

}  // namespace
}  // namespace engine
