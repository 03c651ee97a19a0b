/*
 * Walks through the stage select, hangar, shop and help screens with clicks and keys, and checks
 * the state, the popups, the texts and the saved values that result. Progress and money are set
 * before a screen is entered, so that it opens with them. Both suite names stand for the same
 * MenuFixture and differ only in how the tests are grouped.
 */
#include <fmt/core.h>

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/ui/layout.h"
#include "game/core/game_obj.h"
#include "game/flow/controls.h"
#include "game/flow/menus.h"
#include "game/flow/run.h"
#include "game/stage/registry.h"
#include "menus/menu_fixture.h"

namespace game {
namespace {

using namespace testing;
using StageSelect = MenuFixture;
using Hangar = MenuFixture;

TEST_F(StageSelect, RefusesWhatIsLockedAndFallsBackToTheFurthestMap) {
    unlockedStage[0] = 5;
    click("btnstart");
    EXPECT_EQ(findComponent<Button>("btnStage5")->normalColor.r, 1);
    EXPECT_EQ(findComponent<Button>("btnStage6")->normalColor.r, 0.7f);
    click("btnStage7");
    // A locked map can still be looked at; it is the launch that is refused, and that puts the
    // choice back to map 5.
    EXPECT_EQ(textOf("txtStageName"), "Decayed Jungle");
    click("btnLaunch");
    EXPECT_EQ(std::tuple(state, popup(), mapID), std::tuple(ST_STAGESELECT, "popupStageLocked", 5));
    tap(Key::escape);
    click("btnEnd");
    EXPECT_EQ(popup(), "popupEndingLocked");
    click("btnOK");
    // The maps lie 26 units apart, so the fifth is at 4 * 26 = 104.
    EXPECT_NEAR(findObject("camerastageselect")->position().x, 4 * 26, 0.1);
    click("btnLaunch");
    EXPECT_EQ(state, ST_CHARSELECT);
}

TEST_F(StageSelect, OpensEachQuestsFirstMapAndFollowsADragToItsLimits) {
    difficulty = 0.5f;
    isMulti = true;
    enter(ST_STAGESELECT);
    click("btnQuest2");
    EXPECT_EQ(std::tuple(saveRecordID, unlockedStage[14], mapID), std::tuple(14, 11, 11));
    // Each drag starts where the last one ended. A slow one to the left moves on by one map, and
    // the fast ones stop at the quest's last map, 15, and its first, 11.
    for (const auto& [speed, map] : {std::pair(-65.0f, 12), {-900.0f, 15}, {900.0f, 11}}) {
        dragVel.x = speed;
        run(150);
        EXPECT_EQ(std::pair(mapID, focus()), std::pair(map, fmt::format("btnStage{}", map)));
    }
    click("btnLaunch");
    EXPECT_EQ(state, ST_READY) << "in co-op the ship has been chosen already";
}

TEST_F(StageSelect, FinishingAnEndingRaisesTheDifficultyUpToGamer) {
    unlockedStage.fill(11);
    // The repeated 1.0 checks that a third ending leaves the difficulty at its top.
    for (const float raised : {0.5f, 1.0f, 1.0f}) {
        enter(ST_STAGESELECT);
        click("btnEnd");
        ASSERT_TRUE(findObject("ending1"));
        tap(Key::space);
        EXPECT_EQ(std::tuple(state, difficulty, findObject("ending1")), std::tuple(ST_STAGESELECT, raised, nullptr));
    }
}

TEST_F(Hangar, ShowsTheStoredChoicesQuietlyAndHoldsLevelsToTheirLimits) {
    myCharID = 3;
    charLevel[3] = 9;
    myPetID = {3, 5};
    unlockedPet = {true, true, true, true, false, true};
    enter(ST_CHARSELECT);
    EXPECT_THAT(sounds, ElementsAre("bgm0"));
    // The three texts are joined without gaps. The stored level 9 is shown as 7, the highest
    // allowed.
    EXPECT_EQ(textOf("txtCharName") + textOf("txtCharLevel") + textOf("txtItemName"), "Big TedLv.7Crushy");
    EXPECT_TRUE(findObject("charparent/chardummy") && findObject("petparent0/petdummy") &&
                findObject("petparent1/petdummy"));
    EXPECT_EQ(std::tuple(stat[3][statAmmo], stat[4][statAmmo], myAmmo), std::tuple(2, 4, 5));
    EXPECT_TRUE(game.services.gameServices.isUnlocked(services::Achievement::pets));

    click("uichar6");
    click("petslot1");
    click("uistatboxpet3");
    // The new ship must replace the old model, not join it.
    EXPECT_THAT(findObject("charparent")->children(), SizeIs(1));
    tap(Key::escape);
    EXPECT_EQ(std::tuple(state, stored("myCharID"), stored("myPetID1")), std::tuple(ST_STAGESELECT, 6, 3));
}

TEST_F(Hangar, NoMapBehindItActsCollidesOrSounds) {
    for (int map = 1; map <= mapCount; ++map) {
        const std::string stage = fmt::format("stage{}", map);
        // Maps whose stage isn't in the library are skipped.
        if (!game.engine.library.find(stage)) continue;
        mapID = map;
        sounds.clear();
        enter(ST_CHARSELECT);
        const size_t objects = game.engine.scene.objectCount();
        run(120);
        ASSERT_TRUE(findObject("charselect/" + stage));
        // The count is taken right after entering, so anything that the stage spawns in the next
        // two seconds would show.
        EXPECT_EQ(game.engine.scene.objectCount(), objects) << stage;
        // Objects of the game count even while switched off, but colliders only while active.
        EXPECT_FALSE(objUI->getInChildren<GameObj>(Include::inactive) || objUI->getInChildren<Collider>()) << stage;
        EXPECT_THAT(MapManager::objectMap, IsEmpty()) << stage;
        EXPECT_THAT(sounds, ElementsAre("bgm0")) << stage;
    }
}

TEST_F(Hangar, SellsAStatUpToItsTopAndNoFurther) {
    stat[0][statWeapon] = 4;
    myCoin = 6000;
    enter(ST_CHARSELECT);
    focusButton("btnBuyWeapon");
    tap(Key::space);
    EXPECT_EQ(textOf("txtUpgradeCost"), "6000");
    click("btnNo");
    EXPECT_EQ(myCoin, 6000);
    // The first press opens the question again and a later one buys. Presses left over must
    // neither sell a sixth step nor open a popup.
    for (int presses = 0; presses < 4; ++presses) tap(Key::space);
    EXPECT_EQ(std::tuple(stat[0][statWeapon], stored("myCoin"), popup()), std::tuple(5, 0, "none"));
    EXPECT_EQ(textOf("btnBuyWeapon/txtCost"), "MAX");
    EXPECT_EQ(findComponent<Image>("uistatweapon5")->shownSprite(), loadSprite("uistatbox2"));
    EXPECT_EQ(findComponent<Image>("uistathealth2")->shownSprite(), loadSprite("uistatbox1"));
}

TEST_F(Hangar, SellsAPetOrSendsThePlayerToTheShopAndBack) {
    click("btnShop");
    click("btnBack");
    myCoin = 8500;
    enter(ST_CHARSELECT);
    click("uistatboxpet5");
    EXPECT_EQ(textOf("txtUnlockChar"), "Unlock Spinning Koji?");
    click("btnNo");
    EXPECT_FALSE(unlockedPet[5]);
    click("uistatboxpet5");
    click("btnYes");
    // The pet costs 8000 of the 8500 coins. It goes straight into the first slot, and its price
    // disappears.
    EXPECT_EQ(std::tuple(stored("myCoin"), stored("unlockedPet5"), myPetID[0], textOf("txtPet5")),
              std::tuple(500, 1, 5, ""));

    click("uistatboxpet1");
    EXPECT_EQ(popup(), "popupNoMoney");
    click("btnYes");
    // The joined text is 0500 for the coins followed by 003 for the hearts.
    EXPECT_EQ(textOf("txtCoins") + textOf("txtHearts"), "0500003");
    click("btnBack");
    EXPECT_EQ(state, ST_CHARSELECT);
}

TEST_F(Hangar, TheLaunchTakesTwoSecondsAndLeadsToTheStageOrTheLobby) {
    for (const bool isCoop : {false, true}) {
        isMulti = isCoop;
        enter(ST_CHARSELECT);
        pressButton("btnLaunch");
        run(120);
        EXPECT_EQ(state, ST_FLYOUT);
        EXPECT_TRUE(findComponent<Animation>("charselect")->isPlaying("chardooranim"));
        // The launch is still under way after 120 ticks, and the very next tick must change the
        // screen.
        run(1);
        EXPECT_EQ(state, isCoop ? ST_LOBBY : ST_READY);
    }
}

TEST_F(Hangar, TheHelpScrollsForEverAndIsNeverBlank) {
    enter(ST_HELP);
    Object& strip = *findObject("scroll");
    const float start = strip.position().x;
    hands.hold(Key::left, true);
    run(1000);
    // The strip moves 10 units a tick for as long as the key is held.
    EXPECT_EQ(strip.position().x, start + 10000);
    // Even after 10000 units some card must lie within 200 of the middle, which holds only if the
    // cards are carried round as the strip moves.
    EXPECT_TRUE(
        std::ranges::any_of(strip.children(), [](Object* card) { return std::abs(card->position().x) <= 200; }));
}

}  // namespace
}  // namespace game
