#include "dev/pilot/autopilot.h"
#include "game/flow/profile_keys.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "menus/menu_fixture.h"

namespace game {
namespace {

/// A new pilot plays from the title through every quest to its ending, clicking what a player would click, while the
/// autopilot flies each map by the keyboard. Nothing shields the ship: it clears a map or the test fails.
struct Quests : MenuFixture {
    /// Steps until the game is in that state, and its screen is ready. Fails the test if it never gets there.
    void runUntil(int wanted, int mostSteps) {
        for (int step = 0; step < mostSteps && state != wanted; ++step) {
            pilot.act();
            game.step();
        }
        ASSERT_EQ(state, wanted) << "on map " << mapID;
        run(settling);
    }

    /// From the stage select, through the hangar, into the map and back out.
    void fly(int map) {
        ASSERT_EQ(mapID, map);
        ASSERT_NO_FATAL_FAILURE(click("btnLaunch"));
        ASSERT_EQ(state, ST_CHARSELECT);
        ASSERT_NO_FATAL_FAILURE(click("btnLaunch"));
        runUntil(ST_GAME, stepsPerSecond * 5);
        // A map takes a few minutes, and its clear screen some seconds more.
        const int next = map == getMaxStageID(questID) ? ST_END : ST_STAGESELECT;
        ASSERT_NO_FATAL_FAILURE(runUntil(next, stepsPerSecond * 60 * 20));
        EXPECT_GT(unlockedStage[saveRecordID], map) << "map " << map << " was left without being cleared";
    }

    /// Watches the ending until its closing message, then goes on.
    void watchEnding(int quest) {
        ASSERT_EQ(state, ST_END);
        ASSERT_NE(objBG, nullptr);
        EXPECT_EQ(objBG->name(), fmt::format("ending{}", quest));
        for (int step = 0; step < stepsPerSecond * 120 && textOf("txtDialog3").empty(); ++step) game.step();
        EXPECT_NE(textOf("txtDialog3"), "") << "the ending of quest " << quest << " never came to its message";
        ASSERT_NO_FATAL_FAILURE(click("btnFinish"));
        runUntil(ST_STAGESELECT, settling);
        EXPECT_EQ(difficulty, 0.5f) << "an ending raises the difficulty";
    }

    /// The title is the way back down to Normal after an ending.
    void startOnNormal() {
        ASSERT_NO_FATAL_FAILURE(click("btnBack"));
        ASSERT_EQ(state, ST_TITLE);
        ASSERT_NO_FATAL_FAILURE(click("btnNormal"));
        EXPECT_EQ(difficulty, 0);
        ASSERT_NO_FATAL_FAILURE(click("btnstart"));
        ASSERT_EQ(state, ST_STAGESELECT);
    }

    dev::Autopilot pilot;
};

TEST_F(Quests, ANewPilotPlaysEveryQuestToItsEnding) {
    // The slot of the last quest on Normal: watching its ending moves the game on to Hard.
    int normalSlot = -1;
    ASSERT_NO_FATAL_FAILURE(click("btnstart"));
    ASSERT_EQ(std::tuple(state, questID, mapID), std::tuple(ST_STAGESELECT, 1, 1));
    for (int quest = 1; quest <= questCount; ++quest) {
        if (quest > 1) {
            ASSERT_NO_FATAL_FAILURE(startOnNormal());
            ASSERT_NO_FATAL_FAILURE(click(fmt::format("btnQuest{}", quest)));
        }
        ASSERT_EQ(questID, quest);
        for (int map = getMinStageID(quest); map <= getMaxStageID(quest); ++map) {
            ASSERT_NO_FATAL_FAILURE(fly(map));
        }
        normalSlot = saveRecordID;
        ASSERT_NO_FATAL_FAILURE(watchEnding(quest));
    }
    EXPECT_EQ(stored(numberedKey("unlockedStage", normalSlot)), getMaxStageID(questCount) + 1);
}

}  // namespace
}  // namespace game
