#include "game/flow/focus.h"

#include "engine/scene/scene.h"
#include "game/flow/display.h"
#include "game/flow/pads.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/prelude.h"
#include "services/rewarded_videos.h"

namespace game::GameUI {
namespace {

/// Of two pressed together, the later one counts.
constexpr std::pair<std::string_view, Direction> directions[] = {
    {"UP", Direction::up}, {"DOWN", Direction::down}, {"RIGHT", Direction::right}, {"LEFT", Direction::left}};

Ref<Object> lastSelectedButton;
Vec3 lastSelectedButtonScale;

void highlight(Object& button) {
    if (lastSelectedButton != &button) {
        if (lastSelectedButton) lastSelectedButton->setLocalScale(lastSelectedButtonScale);
        lastSelectedButton = &button;
        lastSelectedButtonScale = button.localScale();
    }
    button.setLocalScale(lastSelectedButtonScale + Vec3(0.1f, 0.1f, 0));
}

}  // namespace

void focusSelectedButton() {
    // The pad poll clears controller control each second while no pad is plugged in, so a player on keys counts too:
    // else a screen that comes up a while after the last press, such as the lobby, would show no focus at all.
    const bool isFocusShown = isControllerControl || isKeyboardControl;
    if (!isFocusShown || !selectedButton || isBlockFocusButton || isEscapeOnly) return;
    selectedButton->select();
    highlight(selectedButton->object());
}

void focusButton(std::string_view name) {
    selectedButton = findComponent<Selectable>(name);
    focusSelectedButton();
}

void pressButton(std::string_view name) {
    if (auto* button = findComponent<Button>(name)) button->click();
}

bool isNavigating() {
    // A video is a card over the screen: else the press that skips it would also act on the screen behind it.
    return stateFrame > 20 && isControllerReady() && !services::RewardedVideos::current().isShowing();
}

void doControllerUI() {
    if (!isNavigating() || !selectedButton) return;
    Selectable* next = nullptr;
    for (const auto& [action, direction] : directions) {
        if (getButtonDownAny(action)) next = selectedButton->findNeighbour(direction);
    }
    if (next && (!objOverlay || next->object().isWithin(*objOverlay))) selectedButton = next;
    focusSelectedButton();
    clickFocusOnConfirm();
}

void clickFocusOnConfirm() {
    // On tvOS back also confirms, except in the pause menu, where it resumes.
    if (!getButtonDownAny("BtnA") && !(isTvOS && !isPaused && getButtonDownAny("BtnB"))) return;
    if (selectedButton) selectedButton->click();
    blockButtons();
}

void doDisableABXY() {
    if (isControllerControl && !isKeyboardControl && !isEscapeOnly) return;
    for (const char* hint : {"btnSelectA", "image-btnX", "image-btnY", "image-btnB"}) setShown(findObject(hint), false);
}

}  // namespace game::GameUI
