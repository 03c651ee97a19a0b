#pragma once

#include "engine/content/template.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// The game's main loop: each tick it fades the screen and runs the blocks of the current state.
class GameFlow : public Component {
public:
    static constexpr int order = -2;

    void describe(Fields& fields) override;
    void start() override;
    void tick() override;
    void afterFrame() override;
    void gui() override;
    void onApplicationPause(bool isPaused) override;

    Template objTitle = nullptr;
    Template objOptions = nullptr;
    Template objCharSelect = nullptr;
    Template objShop = nullptr;
    Template objHelp = nullptr;
    /// The stage's HUD.
    Template objGameUI = nullptr;
    Template objContinue = nullptr;
    Template objPause = nullptr;
    Template objDialog = nullptr;
    Template objPopup = nullptr;
    Template objPopupYesNo = nullptr;
    Template objJoinRoom = nullptr;
    Template objLobbyBG = nullptr;
    Template objMulti = nullptr;
    /// The lobby's object in the scene.
    Ref<Object> objNetplayMenu;

    /// The screen's width in the last tick of play.
    float oldWidth = 0;

private:
    void fade();

    Ref<Image> imgMaskWhite;
};

namespace GameUI {

/// None until it has started.
GameFlow* GetInstance();

}  // namespace GameUI
}  // namespace game
