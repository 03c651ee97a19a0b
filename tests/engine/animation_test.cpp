/*
 * Plays clips on small templates in an Engine and compares poses, event ticks and reported faults
 * with figures that can be worked out by hand. The fixture loads the templates and makes one bird,
 * whose Bell notes the tick at which a clip event calls it. The tests move time by whole engine
 * steps, sixty to a second, so 15 steps are a quarter of a second of clip time at normal speed.
 */
#include "engine/animation/animation.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/missing.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/handlers.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Bell : Component {
    std::vector<int64_t> rungAt;

    void expose(Handlers& handlers) override {
        handlers("ring", [this] { rungAt.push_back(Scene::current().tickCount()); });
    }
};

constexpr const char* templates = R"(
bird:
  components:
    Bell: {}
    Animation:
      play: flap
      clips:
        flap:
          loop: true
          tracks:
            wing: {turn: {0: 0, 0.5: [0, 0, 60], 1: 0}}
          events: {end: ring}
        lay:
          tracks:
            egg: {position: {0: 0, 0.5: {to: [0, -8], ease: in}}, active: {0: false, 0.1: true}}
          events: {0: ring, end: ring}
  children:
    wing: {position: [1, 0], mirror: x}
    egg: {active: false}
puff:
  components:
    SpriteRenderer: {}
    Animator: {clips: {puff: {tracks: {.: {grow: {0: 1, 1: 3}, opacity: {0: 1, 1: 0}}}}}}
lostpath: {components: {Animation: {clips: {a: {tracks: {tail: {scale: {1: 2}}}}}}}}
lostevent: {components: {Animation: {clips: {a: {length: 1, events: {end: ring}}}}}}
)";

class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        engine.library.addComponent<Bell>("Bell");
        engine.library.addTemplates(templates);
        bird = &instantiate(*loadTemplate("bird"));
        animation = bird->get<Animation>();
    }

    void step(int count) {
        while (count-- > 0) engine.step();
    }

    Engine engine;
    Object* bird;
    Animation* animation;
};

TEST_F(AnimationTest, TheOpeningClipLoopsFromATimeSetEarlierAndDrivesMirroredTwins) {
    // Begins a quarter in, so 15 steps later the one-second clip is at 0.5 s, where the turn is 60
    // degrees. Its end is 45 steps off, and the next one 60 after that.
    animation->setNormalizedTime("flap", 0.25f);
    step(15);
    for (const Object* wing : {bird->children()[0], bird->children()[1]}) {
        EXPECT_NEAR(wing->toWorld(axis::right).y, std::sin(toRadians(60)), 1e-3f);
    }
    step(100);
    EXPECT_THAT(bird->get<Bell>()->rungAt, ElementsAre(45, 105));
}

TEST_F(AnimationTest, AClipPlayedEveryStepRunsOnToItsEndAndStaysThere) {
    for (int i = 0; i < 15; ++i) {
        // Playing the clip that already runs does not rewind it, or egg would never reach 0.1 s,
        // its sixth step (i == 5).
        animation->play("lay");
        step(1);
        EXPECT_EQ(bird->child("egg").isActive(), i >= 5) << i;
    }
    // Half of the half-second is over and easing in squares the fraction: -8 * 0.5 * 0.5 = -2.
    EXPECT_NEAR(bird->child("egg").position().y, -2, 1e-3f);
    step(60);
    EXPECT_EQ(bird->child("egg").position().y, -8);
    EXPECT_FALSE(animation->isPlaying("lay"));
    EXPECT_THAT(bird->get<Bell>()->rungAt, ElementsAre(1, 30));
}

TEST_F(AnimationTest, SpeedAndTheTimeScaleHoldOrHurryAClip) {
    animation->play("lay");
    // Three clip lengths a second: 10 steps give 3 * 10 / 60 = 0.5, and the two held stretches add
    // nothing.
    animation->setNormalizedSpeed("lay", 3);
    step(10);
    engine.scene.timeScale = 0;
    step(10);
    engine.scene.timeScale = 1;
    animation->setSpeed("lay", 0);
    step(10);
    EXPECT_NEAR(animation->normalizedTime("lay"), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, AnAnimatorStartsItsStateAfresh) {
    Object& puff = instantiate(*loadTemplate("puff"));
    for (int round = 0; round < 2; ++round) {
        puff.get<Animator>()->play("puff");
        // The second round comes here at scale 2, so this holds only if play rewinds and poses the
        // object at once, before a step.
        EXPECT_NEAR(puff.localScale().x, 1, 1e-3f);
        step(30);
        EXPECT_NEAR(puff.localScale().x, 2, 1e-3f);
        EXPECT_NEAR(puff.get<Renderer>()->color.a, 0.5f, 1e-3f);
    }
}

TEST_F(AnimationTest, WhatIsNotThereIsReported) {
    // Drops earlier reports, so that the list below holds the missing clip alone.
    takeMissing();
    animation->play("dive");
    EXPECT_THAT(takeMissing(), ElementsAre("clip dive"));
    // Both fail on loading: lostpath has no child tail, and lostevent no component that handles
    // ring.
    EXPECT_THROW(loadTemplate("lostpath"), ContentError);
    EXPECT_THROW(loadTemplate("lostevent"), ContentError);
}

}  // namespace
}  // namespace engine
