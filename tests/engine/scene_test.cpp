/*
 * Runs an engine step by step and compares the log left by its components with an exact expected
 * order. The probe components write to one shared list, which step() empties before it runs the
 * engine once and copies out afterwards, so an expectation on step() covers a single step. The
 * later tests use the same fixture for lookup, handles, rotations, poses and routines, and mostly
 * check results directly instead of the log. createObject, destroy and findObject are called
 * without naming an engine, so they rely on the fixture having built one first.
 */
#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/engine.h"
#include "engine/scene/routine.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Global because probes on different objects must write into one sequence; the order across
// objects is what the tests compare.
std::vector<std::string> events;

struct Probe : Component {
    std::function<void()> onTick;

    void note(const std::string& what) { events.push_back(object().name() + " " + what); }
    void start() override { note("start"); }
    void tick() override {
        note("tick");
        // The exchange empties the member before the call, so the callback runs in one tick and
        // not in the next. The moved-out function lives until the call returns, whatever the
        // callback does to this probe.
        if (onTick) std::exchange(onTick, {})();
    }
};

struct Clock : Probe {
    // Puts the tick ahead of components with the default order, even those created earlier. Starts
    // do not follow it: a clock made second also starts second.
    static constexpr int order = -1;
};

struct EveryPhase : Probe {
    void frame() override { note("frame"); }
    void animate() override { note("animate"); }
    void afterFrame() override { note("afterFrame"); }
    void gui() override { note("gui"); }
    void onDisable() override { note("disable"); }
};

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // Compares by distance, so the error of the three axes together must stay under a thousandth
    // of a unit.
    return distance(arg, Vec3(x, y, z)) < 1e-3f;
}

class SceneTest : public testing::Test {
protected:
    std::vector<std::string> step() {
        events.clear();
        engine.step();
        return events;
    }

    Engine engine;
};

TEST_F(SceneTest, AStepRunsItsPhasesInOrderAndLeavesOutTimeAtScaleZero) {
    Object& a = createObject("a");
    a.add<EveryPhase>();
    engine.updateServices = [] { events.push_back("services"); };
    // gui appears twice because a single step calls it twice. The services run between the ticks
    // and the frame phase.
    EXPECT_THAT(step(),
                ElementsAre("a start", "a tick", "services", "a frame", "a animate", "a afterFrame", "a gui", "a gui"));

    // At scale zero the tick and animate phases drop out while frame, afterFrame and gui go on.
    // The object destroyed before the step still takes part in it and is disabled at its end.
    engine.scene.timeScale = 0;
    destroy(&a);
    EXPECT_THAT(step(), ElementsAre("services", "a frame", "a afterFrame", "a gui", "a gui", "a disable"));
}

TEST_F(SceneTest, TicksGoByOrderAndThenByCreationHoweverLateTheStart) {
    Object& late = createObject("late");
    late.setActive(false);
    late.add<Probe>();
    createObject("second").add<Probe>();
    createObject("clock").add<Clock>();
    // Starts go by creation, ticks by order first: the clock has -1 and overtakes the older
    // second.
    EXPECT_THAT(step(), ElementsAre("second start", "clock start", "clock tick", "second tick"));

    late.setActive(true);
    // Having been created first, late ticks before second although it started a step later, but
    // still after the clock with its lower order.
    EXPECT_THAT(step(), ElementsAre("late start", "clock tick", "late tick", "second tick"));
}

TEST_F(SceneTest, WhatATickMakesStartsAfterTheTickAndWhatItDestroysAtOnceNeverStarts) {
    createObject("maker").add<Probe>().onTick = [] {
        createObject("made").add<Probe>();
        // Destroyed within the tick that made it, so dummy must leave neither a start nor a tick
        // in the log.
        destroy(&createObject("dummy").add<Probe>());
    };
    createObject("other").add<Probe>();
    // made starts after the ticks of this step and so has its first tick in the next one.
    EXPECT_THAT(step(), ElementsAre("maker start", "other start", "maker tick", "other tick", "made start"));
    EXPECT_THAT(step(), ElementsAre("maker tick", "other tick", "made tick"));
}

TEST_F(SceneTest, AParentStartsBeforeItsChildWhicheverGotItsComponentFirst) {
    Object& ship = createObject("ship");
    createObject("gun", &createObject("wing", &ship)).add<Probe>();
    ship.add<Probe>();
    // The two orders differ: starts go from parent to child, while ticks follow the creation of
    // the components, and the gun got its probe first.
    EXPECT_THAT(step(), ElementsAre("ship start", "gun start", "gun tick", "ship tick"));

    Object& boss = createObject("boss");
    boss.setActive(false);
    createObject("arm", &boss).add<Probe>();
    boss.add<Probe>();
    // Both probes were added under an inactive boss, so their starts wait for this call and then
    // again go parent first.
    boss.setActive(true);
    EXPECT_THAT(step(), ElementsAre("boss start", "arm start", "gun tick", "ship tick", "arm tick", "boss tick"));
}

TEST_F(SceneTest, AHandleLastsToTheEndOfTheStepAndNeverFindsASuccessor) {
    Object& parent = createObject("parent");
    const Ref<Probe> probe = &createObject("child", &parent).add<Probe>();
    const Ref<Object> rescued = &createObject("rescued", &parent);
    destroy(&parent);
    // Moved out after destroy but before the step ends, so it must not go down with its former
    // parent.
    rescued->setParent(nullptr);
    EXPECT_TRUE(probe);

    step();
    // New probes may be given the storage of the destroyed one; the old handle must stay empty
    // instead of pointing at one of them.
    for (int i = 0; i < 8; ++i) createObject().add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(rescued);
}

TEST_F(SceneTest, TheSceneIsSearchedForActiveObjectsAndAChildPathForAll) {
    Object& screen = createObject("screen");
    Object& hidden = createObject("btnOK", &createObject("popup", &screen));
    hidden.parent()->setActive(false);
    EXPECT_EQ(findObject("btnOK"), nullptr);
    EXPECT_EQ(screen.find("popup/btnOK"), &hidden);

    Object& old = createObject("btnOK", &screen);
    Object& successor = createObject("btnOK", &createObject("next"));
    // The hidden btnOK is passed over, and of the two active ones the one under the older screen
    // is found.
    EXPECT_EQ(findObject("btnOK"), &old);
    EXPECT_EQ(findObject("next/btnOK"), &successor);
    destroy(&screen);
    // No step has run since destroy, yet the search already skips the destroyed screen and its
    // children.
    EXPECT_EQ(findObject("btnOK"), &successor);
}

TEST_F(SceneTest, ARequiredChildThatIsAbsentIsReportedAndHarmless) {
    // Drops reports left from before, so that the list below holds just those of this test.
    takeMissing();
    Object& boss = createObject("boss");
    boss.child("head").child("eye").setActive(true);
    EXPECT_THAT(takeMissing(), ElementsAre("child boss/head"));
    EXPECT_FALSE(boss.child("head").isActive());
}

TEST_F(SceneTest, EulerAnglesFaceAndReadBackAsTheScriptsExpect) {
    Object& object = createObject();
    object.setEulerAngles({30, 90, 0});
    // A yaw of 90 turns forward from z to x and a positive pitch tilts it down: cos 30 is 0.866
    // and -sin 30 is -0.5.
    EXPECT_THAT(object.forward(), IsNear(0.866f, -0.5f, 0));

    // Angles read back from 0 up to 360, so -10 becomes 350. A pitch of 120 goes over the top and
    // reads as 60 with yaw and roll turned by 180. At a pitch of 90 yaw and roll share an axis,
    // and the turn is read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-10, -20, -30}, {350, 340, 330}}, {{120, 90, 0}, {60, 270, 180}}, {{90, 90, 0}, {90, 90, 0}}, {{}, {}}};
    for (const auto& [given, read] : cases) {
        object.setEulerAngles(given);
        EXPECT_THAT(object.eulerAngles(), IsNear(read.x, read.y, read.z));
    }
}

TEST(VectorMath, AHairOfAVectorHasNoDirectionAndLerpStaysBetweenItsEnds) {
    // The cut-off lies between the first two lengths: 9e-6 gives zero, 2e-5 a full unit vector.
    for (const auto& [given, unit] : {std::pair{Vec3(9e-6f, 0, 0), Vec3(0)},
                                      {Vec3(0, 0, -2e-5f), Vec3(0, 0, -1)},
                                      {Vec3(3, 0, 4), Vec3(0.6f, 0, 0.8f)}}) {
        EXPECT_THAT(normalized(given), IsNear(unit.x, unit.y, unit.z));
    }
    // t is held between 0 and 1: 0.25 gives 2 + 0.25 * 4 = 3, while 7 stops at the end value 6.
    for (const auto& [t, reached] : {std::pair{-0.5f, 2.0f}, {0.25f, 3.0f}, {1.0f, 6.0f}, {7.0f, 6.0f}}) {
        EXPECT_FLOAT_EQ(lerp(2.0f, 6.0f, t), reached) << t;
    }
}

TEST_F(SceneTest, ALookAtIsDefinedTowardItselfAndAlongTheUpHint) {
    Object& object = createObject();
    object.lookAt({1, 0, 0});
    // The object stands at this very point, so there is no direction to take and the former facing
    // must stay.
    object.lookAt({0, 0, 0});
    EXPECT_THAT(object.forward(), IsNear(1, 0, 0));
    // Straight up is parallel to the up hint, which then cannot fix the roll; up must still come
    // out with length 1.
    object.lookAt({0, 5, 0});
    EXPECT_THAT(object.forward(), IsNear(0, 1, 0));
    EXPECT_NEAR(length(object.up()), 1, 1e-5);
}

TEST_F(SceneTest, WorldPosesHoldUnderTurnedMirroredAndFlatParents) {
    // One negative axis mirrors the parent, two amount to a half turn; both must survive the
    // conversion between local and world.
    for (const Vec3& scale : {Vec3(2), Vec3(-1, 1, 1), Vec3(-2, -2, 2)}) {
        Object& parent = createObject();
        parent.setLocalPose({{5, 6, 7}, fromEuler({10, 90, 20}), scale});
        Object& child = createObject();
        child.setLocalPose({{1, 2, 3}, fromEuler({0, 45, 0}), Vec3(3)});
        const Vec3 corner = child.toWorld({1, 1, 1});

        child.setParent(&parent);
        EXPECT_THAT(child.toWorld({1, 1, 1}), IsNear(corner.x, corner.y, corner.z));
        // The child stays at (1, 2, 3) and now faces along z. Its world scale is still 3, so its
        // local forward point lands at z = 3 + 3 = 6.
        child.lookAt({1, 2, 100});
        EXPECT_THAT(child.toWorld(axis::forward), IsNear(1, 2, 6));
    }
    Object& flat = createObject();
    // A zero scale cannot be divided out: x and z can still be reached, but y collapses to the
    // parent's plane.
    flat.setLocalScale({1, 0, 1});
    Object& onFlat = createObject("", &flat);
    onFlat.setPosition({1, 2, 3});
    EXPECT_THAT(onFlat.position(), IsNear(1, 0, 3));
}

// Has no end of its own and stops with its owner. It keeps a reference to the counter, which must
// outlive the routine.
Routine countSeconds(int& seconds) {
    while (true) {
        co_await waitSeconds(1);
        ++seconds;
    }
}

TEST_F(SceneTest, ARoutineWaitsInGameTimeAndEndsWithItsOwner) {
    int seconds = 0;
    Probe& owner = createObject().add<Probe>();
    startRoutine(owner, countSeconds(seconds));
    const auto run = [this](int steps) {
        while (steps-- > 0) engine.step();
    };
    // The counts fit 60 steps to a second: 119 steps complete one, the 100 at scale zero add
    // nothing, and one more completes the second.
    run(119);
    engine.scene.timeScale = 0;
    run(100);
    EXPECT_EQ(seconds, 1);

    engine.scene.timeScale = 1;
    run(1);
    EXPECT_EQ(seconds, 2);
    destroy(&owner);
    run(100);
    EXPECT_EQ(seconds, 2);
}

}  // namespace
