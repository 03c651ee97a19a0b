/*
 * Checks the title, the options, the shop's videos and the announcements by pressing what a player
 * would press and then reading the screen, the focus and the saved profile. The suite names are
 * aliases of one fixture, so each test starts at the title with a new game and a new profile. Many
 * tests set the game's variables directly and then enter a screen, because a screen takes up such
 * values when it opens.
 */
#include "engine/base/missing.h"
#include "engine/render/quality.h"
#include "engine/ui/layout.h"
#include "game/core/sound.h"
#include "game/flow/menus.h"
#include "game/flow/pads.h"
#include "game/flow/rewards.h"
#include "menus/menu_fixture.h"

namespace game {
namespace {

using namespace testing;
using Title = MenuFixture;
using Options = MenuFixture;
using EveryScreen = MenuFixture;
using PlatformScreens = MenuFixture;

TEST_F(Title, StartIsRingedFromTheMomentTheGameOpens) {
    // The ring has to show although no key or pad has been used yet.
    ASSERT_FALSE(isControllerControl);
    EXPECT_TRUE(findObject("btnstart/focus"));
}

TEST_F(Title, StartIsNotRingedOnComingBackWhenOnlyEscapeWasPressed) {
    enter(ST_LOBBY);
    tap(Key::escape);
    // Two seconds without a key let isControllerControl lapse, and the checks below make sure that
    // this case has been reached before the title opens.
    run(120);
    ASSERT_TRUE(isEscapeOnly);
    ASSERT_FALSE(isControllerControl);
    enter(ST_TITLE);
    EXPECT_FALSE(findObject("btnstart/focus"));
    // The flag is not part of the fixture, so it is put back by hand for the tests that follow.
    isEscapeOnly = false;
}

TEST_F(Title, AScreenThatOpensAWhileAfterTheLastKeyStillRingsItsFocus) {
    // Any difference from the test before lies in the key: after Left the next screen rings its
    // focus, after Escape alone it does not.
    tap(Key::left);
    run(120);
    ASSERT_FALSE(isControllerControl);
    enter(ST_LOBBY);
    EXPECT_TRUE(findObject("btnNewGame/focus"));
}

TEST_F(Title, EveryTenthStartAsksForARatingAndTheKeyboardCanAnswer) {
    // With nine starts counted, the next one is the tenth and opens the prompt instead of leaving
    // the title.
    playerCount = 9;
    tap(Key::space);
    EXPECT_EQ(std::tuple(state, popup(), focus()), std::tuple(ST_TITLE, "uirateprompt", "btnYes"));
    // The prompt is still open here, and this start would be the twentieth. A second prompt would
    // outlive the single answer below and be found.
    playerCount = 19;
    pressButton("btnstart");
    tap(Key::space);
    EXPECT_EQ(stored("hasRated"), 1);
    EXPECT_EQ(findObject("uirateprompt"), nullptr) << "it must not have opened twice";
    tap(Key::space);
    EXPECT_EQ(state, ST_STAGESELECT);
}

TEST_F(Title, CoopWithoutAServerSaysSoAndGivesTheFocusBack) {
    // The test makes sense only without a network, so that is checked first.
    ASSERT_FALSE(game.services.servers.isNetworkReachable());
    click("btnMulti");
    EXPECT_EQ(std::tuple(state, popup(), focus()), std::tuple(ST_TITLE, "uinoconnection", "btnOK"));
    tap(Key::space);
    // Although btnMulti was clicked, the focus returns to btnstart, where it stood before.
    EXPECT_EQ(std::tuple(popup(), focus()), std::tuple("none", "btnstart"));
}

TEST_F(Title, DifficultiesShowOnceEarnedOrRaised) {
    // At difficulty 0, a value of 11 in slot 0 or 3 shows Normal and Hard, in slot 4 it shows
    // Gamer, and in slot 10 it shows neither. The last case has the same slot as the first but a
    // difficulty of 0.5, which is enough to show Hard.
    const struct {
        int clearedSlot;
        float difficulty;
        bool showsHard, showsGamer;
    } cases[] = {
        {10, 0, false, false}, {0, 0, true, false}, {3, 0, true, false}, {4, 0, false, true}, {10, 0.5f, true, false}};
    for (const auto& given : cases) {
        unlockedStage.fill(10);
        unlockedStage[given.clearedSlot] = 11;
        difficulty = given.difficulty;
        saveRecord();
        enter(ST_TITLE);
        EXPECT_EQ(findObject("btnNormal") && findObject("btnHard"), given.showsHard) << given.clearedSlot;
        EXPECT_EQ(findObject("btnGamer") != nullptr, given.showsGamer) << given.clearedSlot;
    }
    // Relies on the last case above, which leaves the difficulty at 0.5; another case added after
    // it would change what is marked.
    EXPECT_TRUE(isChosen("btnHard"));
    click("btnNormal");
    EXPECT_EQ(difficulty, 0);
}

TEST_F(Title, HoldingAButtonForFifteenSecondsReplacesTheProfile) {
    const auto hold = [&](std::string_view button, int ticks) {
        game.engine.input.post(event::MouseMoved{pixelOf(*findObject(button))});
        game.engine.input.post(event::MouseButtonChanged{MouseButton::left, true});
        // One step takes in the press, then the holding is counted. At sixty steps a second, 900
        // steps are the fifteen seconds.
        run(1 + ticks);
        // The pointer leaves the button before the release, so that the hold does not end as a
        // click on it.
        game.engine.input.post(event::MouseMoved{{0, 0}});
        game.engine.input.post(event::MouseButtonChanged{MouseButton::left, false});
        run(5);
    };
    difficulty = 0.5f;
    saveRecord();
    enter(ST_TITLE);
    // Holding btnMulti brings in a rich profile, which the hold on btnstart further down turns
    // back into a new one.
    hold("btnMulti", 900);
    EXPECT_EQ(std::tuple(stored("myCoin"), stored("unlockedPet3"), stored("unlockedStage2")), std::tuple(10000, 1, 16));
    EXPECT_EQ(std::tuple(difficulty, isChosen("btnNormal"), isChosen("btnHard")), std::tuple(0, false, true))
        << "the buttons go on marking the difficulty that was replaced";
    // Two steps short of the full time nothing may happen, so the coins are still there.
    hold("btnstart", 898);
    EXPECT_EQ(stored("myCoin"), 10000);
    hold("btnstart", 900);
    EXPECT_EQ(std::tuple(stored("myCoin"), stored("unlockedPet3"), stored("unlockedStage2")), std::tuple(0, 0, 1));
    EXPECT_EQ(std::tuple(stored("myContinue"), stored("unlockedChar7")), std::tuple(3, 1));
}

TEST_F(Title, LinksShowOnlyWhereTheyWorkAndBackQuitsOnlyOnAndroid) {
    auto& application = game.services.application;
    std::string script;
    application.hostingPage = [&](const std::string& given) { script = given; };
    // The address ends in a quote, which has to reach the script escaped, or it would end the
    // string early.
    game.services.settings.links.androidDownload = "https://example.org/\"";
    enter(ST_TITLE);
    tap(Key::escape);
    EXPECT_FALSE(findObject("btnGoogleDownload") || findObject("btnMoreGame") || game.isQuitting());

    application.platform = services::Platform::web;
    // The links are chosen when the title opens, so it is entered again after the change of
    // platform. Only the Android address is set, so the iOS button stays away even on the web.
    enter(ST_TITLE);
    EXPECT_FALSE(findObject("btnIOSDownload"));
    click("btnGoogleDownload");
    EXPECT_EQ(script, R"(window.open("https://example.org/\"", "_top");)");

    application.platform = services::Platform::android;
    // The title is not entered again here: Escape has to go by the platform at the moment of the
    // press.
    tap(Key::escape);
    EXPECT_TRUE(game.isQuitting());
}

TEST_F(Options, MovingRightAlongTheLanguageReachesItsOtherArrow) {
    enter(ST_OPTIONS);
    const auto* next = findComponent<Selectable>("btnLanguageLeft")->findNeighbour(Direction::right);
    EXPECT_EQ(next ? next->object().name() : "none", "btnLanguageRight");
}

TEST_F(Options, ShowTheStoredChoicesQuietlyAndSaveOnLeaving) {
    sensitivity = 1.5f;
    qualityLevel = 2;
    controlDirX = -1;
    hasMusic = false;
    enter(ST_OPTIONS);
    for (const char* name : {"btnSensitivity2", "btnQuality2", "btnLeft", "btnSFXon", "btnMusicOff"}) {
        EXPECT_TRUE(isChosen(name)) << name;
    }
    // Marking the five stored choices must not sound like pressing them, so one click is all that
    // is heard.
    EXPECT_THAT(sounds, ElementsAre("btnclick"));

    click("btnQuality1");
    EXPECT_FALSE(isChosen("btnQuality2"));
    // The engine takes the new quality at once, while the profile is checked only after Escape has
    // left the screen.
    EXPECT_EQ(engine::qualityLevel(), 1);
    // The arrow steps back from English to German, and the label of another button has to follow
    // without the screen being opened again.
    click("btnLanguageLeft");
    EXPECT_EQ(std::pair(textOf("txtLanguage"), textOf("btnLeft/txt")),
              (std::pair<std::string, std::string>("Deutsch", "LINKS")));
    click("btnLanguageRight");
    EXPECT_EQ(textOf("txtLanguage"), "English");
    tap(Key::escape);
    EXPECT_EQ(std::pair(state, stored("qualityLevel")), std::pair(ST_TITLE, 1));
}

TEST_F(Options, NoScreenBeforeTheHangarStartsATune) {
    for (const int screen : {ST_TITLE, ST_OPTIONS, ST_RANKING, ST_COUNTRY, ST_TITLE}) {
        Common::music.stop();
        // Cleared before each screen, so a clip found afterwards can only come from the screen
        // just entered.
        Common::music.clip = nullptr;
        enter(screen);
        EXPECT_FALSE(Common::music.clip) << "state " << screen;
    }
    // The list has been growing since the test began; from here on it holds only what the start
    // button causes.
    sounds.clear();
    click("btnstart");
    EXPECT_EQ(state, ST_STAGESELECT);
    EXPECT_FALSE(Common::music.clip);
    EXPECT_THAT(sounds, Not(Contains("bgm0")));
}

TEST_F(EveryScreen, NamesOnlyWhatExistsAndHasEveryButtonWithinReachOfTheFocus) {
    // High enough in every slot to open the stage selects of all three quests listed below.
    unlockedStage.fill(21);
    saveRecord();
    const std::pair<int, int> screens[] = {{ST_TITLE, 1},       {ST_OPTIONS, 1},     {ST_STAGESELECT, 1},
                                           {ST_STAGESELECT, 2}, {ST_STAGESELECT, 3}, {ST_CHARSELECT, 1},
                                           {ST_SHOP, 1},        {ST_HELP, 1}};
    // Shapes of 4 to 3, 16 to 9 and 2.2 to 1, since the layout shifts with the width and can cut a
    // button off from the focus or cover it.
    for (const Vec2& size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1584, 720)}) {
        game.engine.input.post(event::ScreenResized{size});
        for (const auto& [screen, quest] : screens) {
            questID = quest;
            enter(screen);
            checkHandlers(*objUI);
            // The text is thrown away; the call is made so that a failed lookup, also in a hidden
            // label, is on the list that takeMissing gives at the end.
            for (const Text* text : objUI->getAllInChildren<Text>(Include::inactive)) text->text();

            ASSERT_TRUE(selectedButton) << screen;
            const auto reached = routesFrom(*selectedButton);
            for (Button* button : objUI->getAllInChildren<Button>()) {
                EXPECT_TRUE(reached.contains(button)) << button->object().name() << " at " << size.x;
                // A click on the middle of the button has to land on it and not on something lying
                // above.
                EXPECT_EQ(game.engine.ui.areaAt(pixelOf(button->object())), button) << button->object().name();
            }
        }
    }
    showDialog("otis", "Hello");
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(PlatformScreens, AVideoPaysAtItsEndAndNothingWhenSkipped) {
    click("btnShop");
    click("btnWatchVideoForCoin");
    click("btnBack");
    tap(Key::escape);
    // Back and Escape together close no more than the card: the shop is still open and nothing was
    // paid.
    EXPECT_EQ(std::tuple(state, myCoin, findObject("uivideocard")), std::tuple(ST_SHOP, 0, nullptr));

    click("btnWatchVideoForContinue");
    click("btnSkip");
    // A new profile has three continues, so a skipped video has added none.
    EXPECT_EQ(myContinue, 3);

    click("btnWatchVideoForCoin");
    // With the scene's time stopped the film still has to move and reach its end, so it cannot
    // depend on the time scale.
    game.engine.scene.timeScale = 0;
    const Vec3 before = findObject("film/plane")->localPosition();
    run(60);
    EXPECT_NE(findObject("film/plane")->localPosition(), before);
    run(services::RewardedVideos::lengthInSteps);
    EXPECT_EQ(std::tuple(stored("myCoin"), findObject("uivideocard")), std::tuple(300, nullptr));
}

TEST_F(PlatformScreens, TrophiesAndFailedSavesAreAnnouncedInTurnAndTrophiesAreListed) {
    game.services.gameServices.unlock(services::Achievement::schlurgle);
    game.services.gameServices.increment(services::Achievement::someCoins, 250);
    run(5);
    // Three failures in a row give one announcement. If each had its own, another would still be
    // showing at the last check below.
    for (int failures = 0; failures < 3; ++failures) game.services.store.onFlushFailed("no space");
    EXPECT_EQ(textOf("uiunlocked/plate/txt"), "Last Slurp");
    // The trophy came first and is gone by now, which lets the failed save have its turn.
    run(260);
    EXPECT_TRUE(findObject("uisavefailed") && !findObject("uiunlocked"));
    run(260);
    EXPECT_FALSE(findObject("uisavefailed"));

    click("btnAchievement");
    // Progress that earns nothing yet is listed as a share of its goal, without the earned mark.
    EXPECT_EQ(textOf("entry0/txtProgress"), "250/10000");
    EXPECT_TRUE(findObject("entry22/earned") && !findObject("entry0/earned"));
    tap(Key::escape);
    EXPECT_EQ(std::tuple(popup(), focus()), std::tuple("none", "btnstart"));
}

}  // namespace
}  // namespace game
