/*
 * Plays both ending scenes tick by tick and checks their text, fade, explosions and the places of
 * their actors. show builds a scene from the templates and sets the tick count to zero, and runTo
 * then advances to ticks counted from there, so the numbers in the tests are moments of the scene.
 * Texts and pictures are looked up by name in the running scene, which is why the old rooms must
 * be gone before a new one is built.
 */
#include "game/stage/endings.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/profile.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "support/stage_test.h"

using namespace game;

namespace {

// Both scenes extend testending, which holds the black picture and the three text lines. The five
// player slots of the escape are filled by three characters, with paul standing in the first
// three.
constexpr const char* scenes = R"(
testblast: {components: {Character: {}}}
testending:
  children:
    imgBlack: {components: {Image: {}}}
    txtDialog1: {components: {Text: {}}}
    txtDialog2: {components: {Text: {}}}
    txtDialog3: {components: {Text: {}}}
testescape:
  base: testending
  children:
    wreck: {}
    rig: {components: {EndingCamera: {objShip: ../wreck, objPlayers: [../paul, ../paul, ../paul, ../otis, ../roland]}}}
    paul: {components: {EndingChar: {}}}
    otis: {components: {EndingChar: {}}}
    roland: {components: {EndingChar: {}}}
testtemple:
  base: testending
  children:
    rig: {components: {EndingCamera2: {charList: [../boss, ../messenger, ../a, ../b, ../c]}}}
    boss: {children: {bossskull: {}, bossheart: {}}}
    messenger: {}
    a: {}
    b: {}
    c: {}
)";

class EndingsTest : public StageTest {
protected:
    void show(const std::string& scene) {
        define(scenes);
        MapManager::fxList.entries = {loadTemplate("testblast")};
        // The run after the removal lets the old room go before its successor is made. Otherwise
        // lookups by name could still find the texts of the scene before.
        MapManager::removeRooms();
        run();
        MapManager::rootRoom = &instantiate(*loadTemplate(scene));
        Scene::current().startPending();
        now = 0;
    }

    // Takes a tick counted from show, so calls within a scene must not go backwards.
    void runTo(int tick) {
        run(tick - now);
        now = tick;
    }

    static std::string line(int number) { return findComponent<Text>("txtDialog" + std::to_string(number))->text(); }
    static float darkness() { return findComponent<Image>("imgBlack")->color.a; }
    // Measured from the camera, so that a camera in motion does not count as motion of the actor.
    static Vec3 onScreen(const char* name) { return findObject(name)->position() - MyCamera::position(); }

    int now = 0;
};

TEST_F(EndingsTest, TheEscapeIsToldFurtherTheHarderTheGameWas) {
    // Harder games move the fade back, from tick 1441 to 3060 and 3900. The picture is still clear
    // in the tick before, fully black 53 ticks after, and the closing message starts with its
    // first letter one tick later.
    const struct {
        float difficulty;
        int fadesAt;
        const char *lastWords, *message;
    } tellings[] = {
        {0, 1441, "ANGELICA: NOOO!", "You unlocked HARD MODE!!      \nBeat"},
        {0.5f, 3060, "CREED: He probably", "You unlocked GAMER"},
        {1, 3900, "ANGELICA: Just a job", "You unlocked WANKER"},
    };
    for (const auto& [difficulty, fadesAt, lastWords, message] : tellings) {
        SCOPED_TRACE(difficulty);
        GameUI::difficulty = difficulty;
        show("testescape");
        runTo(fadesAt - 1);
        EXPECT_EQ(darkness(), 0);
        // The count is the same for all three difficulties, so the explosions are over before tick
        // 1440, where the shortest telling is checked.
        EXPECT_EQ(actorsNamed("testblast").size(), 4u * 839);
        runTo(fadesAt + 53);
        EXPECT_GE(darkness(), 1);
        EXPECT_EQ(line(3), "");
        runTo(fadesAt + 54);
        EXPECT_EQ(line(3), "Y");
        runTo(fadesAt + 400);
        EXPECT_TRUE(line(1).starts_with(lastWords)) << line(1);
        EXPECT_TRUE(line(3).starts_with(message)) << line(3);
    }
}

TEST_F(EndingsTest, OtisFallsBehindAndComesBackWhileRolandLeaves) {
    GameUI::difficulty = 1;
    show("testescape");
    runTo(959);
    EXPECT_TRUE(line(2).starts_with("ROLAND"));
    runTo(960);
    EXPECT_EQ(line(2), "");
    EXPECT_GT(onScreen("otis").x, 5);
    EXPECT_GT(onScreen("roland").y, 50);

    runTo(1200 + 84);
    // The line is caught while it is still being written, right after an apostrophe that takes
    // several bytes in UTF-8. Growing the text by bytes could show a broken character here.
    EXPECT_EQ(line(1), "ANGELICA: NOOO! OTIS~\n   he didn’");
    runTo(2400);
    EXPECT_LT(distance(onScreen("otis"), onScreen("paul")), 7);
    EXPECT_LT(std::abs(onScreen("otis").x), 3);
}

TEST_F(EndingsTest, TheMessengerTakesTheSkullAndTheHeartLeavesBeforeTheFade) {
    show("testtemple");
    runTo(122);
    EXPECT_EQ(line(1), "S");
    EXPECT_EQ(actorsNamed("testblast").size(), 119u);
    runTo(1000);
    EXPECT_GT(onScreen("bossskull").y, 70);
    // A steady gap of 3 shows that the messenger carries the skull along.
    EXPECT_NEAR(onScreen("messenger").y - onScreen("bossskull").y, 3, 0.01);
    runTo(2040);
    const Vec3 heart = onScreen("bossheart");
    runTo(2880);
    // The heart has moved 59.8 to the right and up since tick 2040, and the fade has not yet
    // begun.
    EXPECT_LT(distance(onScreen("bossheart") - heart, {59.8f, 59.8f, 0}), 0.05f);
    EXPECT_EQ(darkness(), 0);

    const Vec3 boss = onScreen("boss");
    runTo(3200);
    EXPECT_EQ(onScreen("boss"), boss);
    EXPECT_EQ(line(3), "Thanks for playing to the end.\n more to come from Kestrine Games!");
}

}  // namespace
