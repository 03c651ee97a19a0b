#pragma once

#include <string>

/// Which screen or phase of play the game is in.
namespace game::GameUI {

inline constexpr int ST_LOBBY = 1;
inline constexpr int ST_GAME = 3;
inline constexpr int ST_GAMEOVER = 4;
inline constexpr int ST_READY = 5;
inline constexpr int ST_STAGECLEAR = 6;
inline constexpr int ST_TITLE = 7;
inline constexpr int ST_SELECT = 8;
inline constexpr int ST_STAGESELECT = 9;
inline constexpr int ST_CHARSELECT = 10;
inline constexpr int ST_SHOP = 11;
inline constexpr int ST_DISCONNECT = 20;
inline constexpr int ST_HEARTPANEL = 21;
inline constexpr int ST_SETTINGS = 22;
inline constexpr int ST_HELP = 23;
inline constexpr int ST_WEAPONS = 24;
inline constexpr int ST_OUTFITS = 25;
inline constexpr int ST_BUYCHAR = 26;
inline constexpr int ST_OPTIONS = 27;
inline constexpr int ST_TRAINING = 28;
inline constexpr int ST_LOGIN = 29;
inline constexpr int ST_RESULT = 30;
inline constexpr int ST_MULTI = 31;
inline constexpr int ST_POPUP = 32;
inline constexpr int ST_END = 33;
inline constexpr int ST_FLYOUT = 34;
inline constexpr int ST_DISCONNECTLOBBY = 35;
inline constexpr int ST_LEAVEGAMEMULTI = 36;
inline constexpr int ST_RANKING = 37;
inline constexpr int ST_COUNTRY = 38;
inline constexpr int ST_STORY0 = 100;

inline int state = ST_TITLE;
/// 0 right after a switch, and 1 in the first tick spent in a state.
inline int stateFrame = 0;
/// The pause menu is open.
inline bool isPaused = false;
/// What the continue dialog tells the game-over state: "", "continue?" (waiting), "continue" or "dontContinue".
inline std::string msgBoxStatus;

/// How black the screen is, and where that is heading. Above 1 it stays black for a while.
inline float opacityWhite = 0;
inline float targetOpacityWhite = 0;

/// Starts a state from its tick 0, also the current one. It closes the pause menu and lets time run.
void setState(int newState);

/// Also lets time run.
void closePauseMenu();

/// The ship answers to its controls.
inline bool isInStage() {
    return state == ST_GAME || state == ST_READY || state == ST_STAGECLEAR;
}

}  // namespace game::GameUI
