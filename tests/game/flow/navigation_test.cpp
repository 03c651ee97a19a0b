/*
 * Posts key and pad events into the fixture's world and checks which button has the focus and what
 * a confirm does. Input takes effect only as the world steps, so the helpers post a press with its
 * release, step, and wait until buttons are read again. The focus is seen either in selectedButton
 * or in the scale of the button, 1.1 with the focus and 1 without.
 */
#include "game/flow/flow_fixture.h"
#include "game/flow/pads.h"

namespace game::GameUI {
namespace {

struct Navigation : FlowFixture {
    /// Ends once the buttons can be read again.
    void tap(Key key) { press(event::KeyChanged{key, true}, event::KeyChanged{key, false}); }
    void tap(PadAction action) { press(event::PadChanged{1, action, true}, event::PadChanged{1, action, false}); }

    // Both events are posted before the first step. Waiting for blockButtonCount to reach zero
    // matters when taps follow each other, as the next one would otherwise fall into the time in
    // which buttons are blocked.
    void press(const InputEvent& down, const InputEvent& up) {
        post(down);
        post(up);
        step(2);
        stepUntil([] { return blockButtonCount == 0; });
    }

    void plugInPad() {
        // The pad's id 1 is the one that tap() sends its actions from.
        post(event::PadConnected{1, "pad"});
        step(61);
    }

    // Empty when no button is selected.
    static std::string focus() { return selectedButton ? selectedButton->object().name() : ""; }
};

TEST_F(Navigation, AKeyboardPlayerCanWorkThePauseMenuHoweverLongItHasBeenUp) {
    startStage();
    tap(Key::escape);
    const int pausedAt = stateFrame;
    step(200);
    // The frame count standing still for 200 steps shows that time was stopped, while the next tap
    // shows that input was not.
    EXPECT_EQ(stateFrame, pausedAt);
    tap(Key::escape);
    EXPECT_FALSE(isPaused);

    powerLv = 3;
    // Losing the window's focus has to pause the game just as Escape does.
    post(event::FocusChanged{false});
    step(200);
    ASSERT_TRUE(isPaused);
    tap(Key::down);
    EXPECT_FLOAT_EQ(findObject("btnQuit")->localScale().x, 1.1f);
    EXPECT_EQ(findObject("btnResume")->localScale().x, 1);
    tap(Key::space);
    // Quitting also resets the power level, which was set to 3 above so that the reset can be
    // seen.
    EXPECT_EQ(std::pair(state, powerLv), std::pair(ST_STAGESELECT, 0));
    // Time has to run again after leaving, or the stage selection would stand still.
    EXPECT_EQ(std::pair(Scene::current().timeScale, static_cast<bool>(objPauseMenu)), std::pair(1.0f, false));
}

TEST_F(Navigation, APadPluggedInWhileTimeStandsStillWorksTheContinueDialog) {
    startStage();
    loseShip();
    plugInPad();
    // The moves go through the dialog in both directions and end on btnContinue, so that btnA
    // below goes on with the play.
    const std::pair<PadAction, const char*> moves[] = {{PadAction::down, "btnDontContinue"},
                                                       {PadAction::up, "btnContinue"},
                                                       {PadAction::up, "btnEarn"},
                                                       {PadAction::down, "btnContinue"}};
    for (const auto& [action, button] : moves) {
        tap(action);
        EXPECT_EQ(focus(), button);
    }
    tap(PadAction::btnA);
    EXPECT_EQ(state, ST_GAME);
}

TEST_F(Navigation, AConfirmWhileAVideoShowsLeavesTheDialogBehindItAlone) {
    startStage();
    loseShip();
    pressButton("btnEarn");
    ASSERT_TRUE(services::RewardedVideos::current().isShowing());
    tap(Key::space);
    // A new profile has 3 continues. Had the space key reached the dialog, the count or the
    // message would have changed.
    EXPECT_EQ(std::pair(myContinue, msgBoxStatus), std::pair(3, std::string("continue?")));
}

TEST_F(Navigation, InCoopTimeRunsUnderThePauseMenuAndBackClosesItOnce) {
    plugInPad();
    startStage();
    isMulti = true;
    tap(PadAction::pause);
    EXPECT_TRUE(isPaused);
    // The other player goes on playing, so time is not stopped as it is in a solo game.
    EXPECT_EQ(Scene::current().timeScale, 1);
    tap(PadAction::btnB);
    // Had the same press been read twice, the menu would be open again here.
    EXPECT_FALSE(isPaused || findObject("btnResume"));
}

TEST_F(Navigation, ACoopPauseMenuGoesWithThePlayOnlyWhereNoStageFollows) {
    // Each state is paired with whether the menu object outlives the switch to it. The pause
    // itself ends in every case.
    const std::pair<int, bool> switches[] = {{ST_GAMEOVER, true},    {ST_STAGECLEAR, true},       {ST_END, false},
                                             {ST_DISCONNECT, false}, {ST_DISCONNECTLOBBY, false}, {ST_TITLE, false}};
    startStage();
    isMulti = true;
    for (const auto& [next, isLeft] : switches) {
        setState(ST_GAME);
        pressButton("btnPause");
        setState(next);
        EXPECT_EQ(std::pair(isPaused, static_cast<bool>(objPauseMenu)), std::pair(false, isLeft)) << next;
        // Clears away a menu that was left, so the next round starts without one.
        discard(objPauseMenu);
    }
}

TEST_F(Navigation, EscapeAloneHidesTheFocusButNotFromAPlayerWithAPad) {
    setState(ST_LOGIN);
    replace(objUI, loadTemplate("menu"));
    tap(Key::escape);
    focusButton("btnTop");
    // Without a pad, Escape has hidden the focus, so the button keeps its normal size.
    EXPECT_EQ(findObject("btnTop")->localScale().x, 1);

    plugInPad();
    tap(Key::escape);
    focusButton("btnBottom");
    EXPECT_FLOAT_EQ(findObject("btnBottom")->localScale().x, 1.1f);
}

TEST_F(Navigation, ANicknameLeftHalfTypedBlocksNoFocusOnTheNextScreen) {
    plugInPad();
    isBlockFocusButton = true;
    setState(ST_LOGIN);
    replace(objUI, loadTemplate("menu"));
    focusButton("btnTop");
    // The flag was still set when the state changed. If it had survived, the button would have
    // stayed at scale 1.
    EXPECT_FLOAT_EQ(findObject("btnTop")->localScale().x, 1.1f);
}

TEST_F(Navigation, APopupHoldsTheFocusAndGivesItBack) {
    setState(ST_LOGIN);
    replace(objUI, loadTemplate("menu"));
    plugInPad();
    focusButton("btnTop");
    // Reads the pad by hand, because ST_LOGIN is not relied on to do so: beginStep() takes in the
    // posted events, and doControllerUI() then acts on them.
    const auto move = [&](PadAction action) {
        post(event::PadChanged{1, action, true});
        post(event::PadChanged{1, action, false});
        Input::current().beginStep();
        doControllerUI();
        step();
        return focus();
    };
    EXPECT_EQ(move(PadAction::down), "btnBottom");
    // The popup is inactive until now, so it is reached through the screen and not by
    // findObject().
    setOverlay(*screenChild("popup"), "btnOK");
    step();
    // btnTop lies above, but the focus may not leave the popup while it is open.
    EXPECT_EQ(move(PadAction::up), "btnOK");
    removeOverlay();
    EXPECT_EQ(focus(), "btnBottom");
    EXPECT_FALSE(findObject("popup"));
}

}  // namespace
}  // namespace game::GameUI
