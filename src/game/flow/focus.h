#pragma once

#include <string_view>

#include "engine/ui/selectable.h"

/// The one focused control of a screen, and how pads and keys move it.
namespace game::GameUI {

inline engine::Ref<engine::Selectable> selectedButton;
/// The focus from before the popup was opened.
inline engine::Ref<engine::Selectable> backSelectedButton;
/// Set while a text field is being edited.
inline bool isBlockFocusButton = false;

/// Shows the focus on selectedButton, if the player uses a pad or keys.
void focusSelectedButton();
/// Moves the focus to the active object of that name or path; to nothing when there is none.
void focusButton(std::string_view name);
/// Clicks the active button of that name or path, if there is one.
void pressButton(std::string_view name);

/// The screen has been up for long enough to take pad and key presses, and no video covers it.
bool isNavigating();
/// For every tick of a screen: the directions move the focus and confirm clicks it.
void doControllerUI();
/// Clicks the focused button, or opens the focused field, when confirm has just been pressed, and blocks the buttons
/// for a moment.
void clickFocusOnConfirm();

/// Hides a screen's pad hints unless the player uses pads alone.
void doDisableABXY();

}  // namespace game::GameUI
