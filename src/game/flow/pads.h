#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Routine;
}

/// Pads, and the keys that stand in for them. The actions are "BtnA" (confirm), "BtnB" (back), "BtnX", "BtnY",
/// "PAUSE", "UP", "DOWN", "LEFT" and "RIGHT".
namespace game::GameUI {

/// The connected pads, as last polled. The first four are read.
inline std::vector<std::string> controllers;
/// Those that were there at the title.
inline std::vector<bool> controllerJoined;
/// The pad read for each of the first four, as the last poll numbered them.
inline std::array<int, 4> controllerPlayer{0, 1, 2, 3};

/// Pads or keys move the focus.
inline bool isControllerControl = false;
inline bool isKeyboardControl = false;
/// Escape is all that has been used, so no focus is shown.
inline bool isEscapeOnly = false;

/// Nothing reads as pressed while it is above 0. It runs down by one each GUI event, two a step.
inline int blockButtonCount = 0;

inline void blockButtons(int guiEvents = 60) {
    blockButtonCount = guiEvents;
}

/// Looks for pads once a second, for ever, also while time stands still.
engine::Routine CheckForControllers();
/// Switches to keyboard control when a key has just gone down.
void updateInputMode();
/// isControllerControl is on and the pads can be read.
bool isControllerReady();

/// A pad holds the action. Keys do not count.
bool getButtonPress(std::string_view name);
/// A pad or a key has just pressed the action.
bool getButtonDownAny(std::string_view name);
/// The first pad that has just pressed the action, or -1. It ignores blockButtonCount.
int getButtonDownAnyID(std::string_view name);
/// A pad or a key holds a direction. The keys ignore blockButtonCount.
bool isDirectionHeld(std::string_view name);

}  // namespace game::GameUI
