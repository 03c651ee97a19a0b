/*
 * Plays a whole Game in this process, step by step, on a temporary data folder, and checks the
 * stage screens through GameUI and the scene. The fixture brings the game to ST_READY; press and
 * release then post mouse events and run the steps that take them in.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/base/missing.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/text.h"
#include "game/flow/controls.h"
#include "game/flow/profile.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using namespace engine;
namespace GameUI = game::GameUI;

struct StageScreens : testing::Test {
    StageScreens() {
        run(2);
        GameUI::setState(GameUI::ST_READY);
        run(3);
    }

    void run(int steps) {
        while (steps-- > 0) game.step();
    }
    // Leaves the button held until release. A missing control ends only this helper, not the test
    // that called it.
    void press(std::string_view name) {
        const Object* control = findObject(name);
        ASSERT_NE(control, nullptr) << name;
        // The pointer moves first, so that the button goes down over the control.
        game.engine.input.post(event::MouseMoved{pixelOf(*control)});
        game.engine.input.post(event::MouseButtonChanged{MouseButton::left, true});
        run(1);
    }
    void release() {
        game.engine.input.post(event::MouseButtonChanged{MouseButton::left, false});
        run(2);
    }

    // Declared before the game, so the folder exists when the game is built and is removed only
    // after the game is gone.
    TempDir data;
    Game game{{.folders = services::Folders::allIn(data.path())}};
};

TEST_F(StageScreens, NameOnlyHandlersAndTermsThatExist) {
    // This result is dropped, so that what the set-up reported does not count at the end.
    takeMissing();
    for (const char* name : {"uigame", "uipause", "uicontinue"}) {
        Object& screen = instantiate(*loadTemplate(name));
        checkHandlers(screen);
        // The returned text is not used; the call is made for the missing terms it may report.
        // Hidden texts are included.
        for (const Text* text : screen.getAllInChildren<Text>(Include::inactive)) text->text();
    }
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

TEST_F(StageScreens, TheMouseFiresPausesAndResumes) {
    press("btnGameA");
    // press has already run one step, so kPressA is read after five steps with the button down.
    run(4);
    EXPECT_EQ(GameUI::kPressA, 4);
    release();
    EXPECT_EQ(GameUI::kPressA, -1);

    press("btnPause");
    release();
    EXPECT_EQ(game.engine.scene.timeScale, 0);
    // Steps must still handle the mouse at a time scale of 0, or the game could not be resumed.
    press("btnResume");
    release();
    EXPECT_EQ(game.engine.scene.timeScale, 1);
    EXPECT_FALSE(GameUI::objPauseMenu);
}

TEST_F(StageScreens, TheContinueDialogSpendsAContinue) {
    GameUI::myContinue = 3;
    GameUI::setState(GameUI::ST_GAMEOVER);
    // Gives the dialog time to come up, as press fails when findObject does not find the button.
    run(70);
    press("btnContinue");
    release();
    EXPECT_EQ(GameUI::myContinue, 2);
    EXPECT_EQ(GameUI::state, GameUI::ST_GAME);
}

}  // namespace
}  // namespace app
