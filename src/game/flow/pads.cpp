/*
 * Polls for pads once a second and answers whether an action is pressed, by a pad or by a key that
 * stands in for it. The poll and updateInputMode() share the flags that decide how the focus is
 * moved and shown. Each pad query goes through isControllerReady(), so it finds nothing while
 * isControllerControl is off; the keys are read without regard to that flag.
 */
#include "game/flow/pads.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/flow/controls.h"
#include "game/prelude.h"

namespace game::GameUI {
namespace {

// The loops below run up to MAX_JOY and index controllerPlayer, so the two sizes have to agree.
static_assert(std::size(controllerPlayer) == MAX_JOY);

constexpr std::pair<std::string_view, Key> standIns[] = {
    {"BtnA", Key::n}, {"BtnA", Key::space},  {"BtnB", Key::escape}, {"UP", Key::up},
    {"UP", Key::w},   {"DOWN", Key::down},   {"DOWN", Key::s},      {"LEFT", Key::left},
    {"LEFT", Key::a}, {"RIGHT", Key::right}, {"RIGHT", Key::d},
};

// Escape is left out because updateInputMode() treats it apart.
constexpr Key keyboardModeKeys[] = {Key::n, Key::space, Key::a,    Key::b,    Key::x,
                                    Key::y, Key::up,    Key::down, Key::left, Key::right};

// An action may have several keys, and one is enough. BtnX, BtnY and PAUSE have none, so for them
// this is false.
bool anyStandIn(std::string_view action, bool (Input::*test)(Key) const) {
    return std::ranges::any_of(standIns, [&](const auto& standIn) {
        return standIn.first == action && (Input::current().*test)(standIn.second);
    });
}

// Gives the pad's position in controllers, not the number in controllerPlayer that it is read by.
// Where several pads match, the lowest position wins.
int firstPad(std::string_view action, bool (Input::*test)(int, std::string_view) const) {
    if (!isControllerReady()) return -1;
    for (int pad = 0; pad < std::min<int>(std::ssize(controllers), MAX_JOY); ++pad) {
        if ((Input::current().*test)(controllerPlayer[pad], action)) return pad;
    }
    return -1;
}

void pollControllers(bool& connected) {
    auto names = Input::current().joystickNames();
    if (names.size() != controllers.size()) {
        controllers = std::move(names);
        connected = isControllerControl = true;
        // After an Escape on the keyboard a newly connected pad would never see the focus.
        if (!controllers.empty()) isEscapeOnly = false;
        engine::log("Connected {}", controllers.size());
        for (int pad = 0; pad < std::min<int>(std::ssize(controllers), MAX_JOY); ++pad) controllerPlayer[pad] = pad;
        for (const auto& name : controllers) logLine(name);
    } else if (controllers.empty()) {
        // Each poll without pads gets here, so an isControllerControl that a key switched on goes
        // off again, while isKeyboardControl stays. The exchange keeps the log to one line.
        if (std::exchange(connected, false)) engine::log("Disconnected");
        isControllerControl = false;
    }
}

}  // namespace

Routine CheckForControllers() {
    for (bool connected = false;;) {
        pollControllers(connected);
        // Steps, not game time: a pad plugged in while time stands still could not work the pause menu or the dialog.
        for (int step = 0; step < stepsPerSecond; ++step) co_await nextFrame();
    }
}

void updateInputMode() {
    const Input& input = Input::current();
    if (std::ranges::any_of(keyboardModeKeys, [&](Key key) { return input.wentDown(key); })) {
        isControllerControl = isKeyboardControl = true;
        isEscapeOnly = false;
    }
    // This has to follow the test above: another key going down in the same step as Escape then
    // counts as keyboard use, and isEscapeOnly stays off.
    if (input.wentDown(Key::escape)) {
        isControllerControl = true;
        // One Escape would hide the focus from a player with a pad.
        if (!isKeyboardControl && controllers.empty()) isEscapeOnly = true;
    }
}

bool isControllerReady() {
    return isControllerControl && Input::current().arePadsReady();
}

bool getButtonPress(std::string_view name) {
    return blockButtonCount <= 0 && firstPad(name, &Input::isPadHeld) >= 0;
}

bool getButtonDownAny(std::string_view name) {
    // getButtonDownAnyID() ignores the block, so it is tested here, for pads and keys alike.
    return blockButtonCount <= 0 && (getButtonDownAnyID(name) >= 0 || anyStandIn(name, &Input::wentDown));
}

int getButtonDownAnyID(std::string_view name) {
    return firstPad(name, &Input::padWentDown);
}

bool isDirectionHeld(std::string_view name) {
    return anyStandIn(name, &Input::isHeld) || getButtonPress(name);
}

}  // namespace game::GameUI
