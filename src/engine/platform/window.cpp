#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/lost_window.h"
#include "engine/platform/pads.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Scancode, Key> keyTable[] = {
    {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_B, Key::b},
    {SDL_SCANCODE_D, Key::d},
    {SDL_SCANCODE_M, Key::m},
    {SDL_SCANCODE_N, Key::n},
    {SDL_SCANCODE_S, Key::s},
    {SDL_SCANCODE_W, Key::w},
    {SDL_SCANCODE_X, Key::x},
    {SDL_SCANCODE_Y, Key::y},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
};

constexpr const char* noDisplay =
    "There is no display to open a window on. Start Scrapwing from a desktop session, or set DISPLAY to the display "
    "to play on (such as DISPLAY=:0).";

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Before SDL looks, for it would try one driver after another, and some of them print complaints of their own (about
/// XDG_RUNTIME_DIR) before the one line that tells what to do.
void lookForADisplay() {
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw WindowError(noDisplay);
    if (!isSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool isUnseenByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Two thirds of a large desktop, and the reference size on any other that has room for it.
Vec2 startingSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return referenceCanvas;
    const float room = std::min(desktop.w / referenceCanvas.x, desktop.h / referenceCanvas.y);
    return referenceCanvas * std::max(room * 2 / 3, std::min(room, 1.0f));
}

}  // namespace

Window::Window(const std::string& title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    lookForADisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(fmt::format("{} ({})", noDisplay, SDL_GetError()));
    }
    try {
        open(title);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const std::string& title) {
    if (isUnseenByAccident()) throw WindowError(noDisplay);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Scenes are drawn in framebuffers of their own, which hold their depth; the window only takes the picture, in
    // the channels of the one drawn at Fast, so that the copy moves the bytes as they are.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Vec2 start = startingSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, roundToInt(start.x),
                              roundToInt(start.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw WindowError(fmt::format("OpenGL ES 3.0 is needed but not available ({}).", SDL_GetError()));

    SDL_SetWindowMinimumSize(window, 480, 270);
    SDL_GL_SetSwapInterval(1);
    SDL_DisableScreenSaver();
    watchForLoss(window);
    pads = std::make_unique<Pads>();
}

bool Window::isClosed() const {
    return closed || isWindowLost();
}

void Window::close() {
    pads.reset();
    // The display would report the lost window once more as this lets go of it, and that report ends the program.
    if (isWindowLost()) return;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pump(Input& input) {
    // Text input stays off in play, where an input method would swallow the keys that steer.
    if (input.isTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
        input.isTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (size() != input.screenSize()) input.post(event::ScreenResized{size()});
    for (SDL_Event event; SDL_PollEvent(&event);) {
        translate(event, input);
        pads->translate(event, input);
    }
}

void Window::present() {
    SDL_GL_SwapWindow(window);
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Vec2(width, height);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: translateKey(event, input); break;
        case SDL_TEXTINPUT: input.post(event::TextTyped{event.text.text}); break;
        case SDL_MOUSEMOTION: input.post(event::MouseMoved{toPixels(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: input.post(event::WheelTurned{event.wheel.preciseY}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool isDown = event.button.state == SDL_PRESSED;
            if (event.button.button == SDL_BUTTON_LEFT)
                input.post(event::MouseButtonChanged{MouseButton::left, isDown});
            if (event.button.button == SDL_BUTTON_RIGHT)
                input.post(event::MouseButtonChanged{MouseButton::right, isDown});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            const int finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
            input.post(event::Touched{finger, Vec2(event.tfinger.x, 1 - event.tfinger.y) * size(),
                                      event.type != SDL_FINGERUP});
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.post(event::FocusChanged{true});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.post(event::FocusChanged{false});
            break;
    }
}

void Window::translateKey(const SDL_Event& event, Input& input) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (event.key.repeat && symbol.scancode != SDL_SCANCODE_BACKSPACE) return;
    if (isDown && (symbol.sym == SDLK_F11 || (symbol.sym == SDLK_RETURN && (symbol.mod & KMOD_ALT)))) {
        const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    for (const auto& [scancode, key] : keyTable) {
        if (scancode == symbol.scancode) input.post(event::KeyChanged{key, isDown});
    }
}

/// SDL counts from the top, and in points, of which a dense screen has fewer than pixels.
Vec2 Window::toPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(x, height - y) * (size() / Vec2(width, height));
}

}  // namespace engine
