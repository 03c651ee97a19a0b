#pragma once

#include <string_view>

#include "engine/content/template.h"

/// What the menu screens remember, and the habits that they share.
namespace game::GameUI {

/// Presses of the title's start button since the program started.
inline int playerCount = 0;
/// Where the stage select's camera slides to, and the share of the way that it covers in a tick.
inline float targetUICamPos = 0;
inline float uiMorphSpeed = 0;
/// The character that the hangar shows, and the slot that its pet buttons fill.
inline int selectedCharID = 0;
inline int petSlotID = 0;

void playClick();
/// A screen presses its own buttons in its first ticks to show the stored choices, and those presses are silent.
void playUnlessReplayed(std::string_view sound);
/// All that many a button does.
void clickTo(int newState);
/// From black.
void fadeIn();
/// Puts the game camera where it rests between stages.
void placeMenuCamera();

/// Yellow for the chosen button of a group, beige for the others.
void markChosen(engine::Object* button, bool isChosen);

/// Opens a popup that has a template of its own, with the focus on btnName. Nothing happens while one is open.
void openOverlay(engine::Template popup, std::string_view btnName);
/// Takes such a popup away, and gives the focus back.
void destroyOverlay();

/// Logs the state and the focus whenever the buttons come free or the focus moves: "state 7, focus btnstart".
void logFocus();

/// The action has just been pressed, and it is for the screen itself: no popup is open.
bool isShortcutPressed(std::string_view action);
/// Back closes the popup, or with none presses "btnBack".
void goBackOnCancel();

}  // namespace game::GameUI
