#include "engine/platform/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> isLost = false;
XID watched = 0;
XErrorHandler usualHandler = nullptr;

int onError(Display* display, XErrorEvent* error) {
    const bool isAboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (isAboutWindow && error->resourceid == watched) isLost = true;
    // Once the window is gone, whatever still refers to it fails too.
    if (isLost) return 0;
    return usualHandler ? usualHandler(display, error) : 0;
}

void onConnectionLost(Display*, void*) {
    isLost = true;
}

/// Xlib's own would end the program here.
int onIOError(Display*) {
    isLost = true;
    return 0;
}

}  // namespace

void watchForLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    usualHandler = XSetErrorHandler(onError);
    XSetIOErrorHandler(onIOError);
    // And so would it once that returns, but for an exit of this display's own.
    XSetIOErrorExitHandler(info.info.x11.display, onConnectionLost, nullptr);
}

bool isWindowLost() {
    return isLost;
}

}  // namespace engine
