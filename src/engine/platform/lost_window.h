#pragma once

struct SDL_Window;

namespace engine {

/// Another program may destroy the game's window, or cut it off from its display, without closing it. Xlib's answer
/// is to end the program at once, losing what the player has not saved; from here on that only marks the window lost.
void watchForLoss(SDL_Window* window);
bool isWindowLost();

}  // namespace engine
