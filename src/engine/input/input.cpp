/*
 * Turns posted events into a state that stands still for a step. beginStep() clears what was new
 * in the last step, then applies queued events in order until an apply() returns false; that event
 * and those behind it wait for the next step. An apply() refuses where a control would change
 * twice in one step, so even a quick tap is seen as a press and then a release. While typing is
 * on, keys and pads make text edits instead of setting switches.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/missing.h"

namespace engine {
namespace {

// In the order of PadAction, since padSwitch() uses the place of a name here as the index of its
// switch.
constexpr std::array<std::string_view, static_cast<int>(PadAction::count)> actionNames{
    "BtnA", "BtnB", "BtnX", "BtnY", "PAUSE", "UP", "DOWN", "LEFT", "RIGHT"};

/// A pad spells a name letter by letter, as on an arcade machine.
TextEdit editFor(PadAction action) {
    switch (action) {
        case PadAction::up: return {TextEdit::Kind::nextLetter};
        case PadAction::down: return {TextEdit::Kind::previousLetter};
        case PadAction::left: return {TextEdit::Kind::erase};
        case PadAction::right: return {TextEdit::Kind::insert, "A"};
        default: return {TextEdit::Kind::finish};
    }
}

}  // namespace

// False means "try again in the next step". A press and a release in one step apply the press and
// hold back the release. A repeat of the present state counts as applied, so it does not hold up
// the queue.
bool Input::Switch::set(bool isDown) {
    if (isDown == isHeld) return true;
    if (hasChanged) return false;
    *this = {.isHeld = isDown, .hasChanged = true};
    return true;
}

void Input::post(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::beginStep() {
    // Must come before the events are applied, or it would wipe out the changes that they bring.
    agePresses();
    focus.hasChanged = false;
    edits.clear();
    changedFingers.clear();
    notches = 0;
    // A lifted finger stays for the step in which it was lifted, so that play can see it go. The
    // mouse stays for good, as events reach it through front().
    std::erase_if(allPointers, [](const Pointer& pointer) { return pointer.id != Pointer::mouse && !pointer.isHeld; });

    auto next = queue.begin();
    while (next != queue.end() && std::visit([this](const auto& event) { return apply(event); }, *next)) ++next;
    // Drops just the applied events; a refused one is now first in the queue.
    queue.erase(queue.begin(), next);
}

// What is held stays held. Focus and fingers are not touched here, as beginStep() clears their
// changes itself.
void Input::agePresses() {
    for (Switch& key : keys) key.hasChanged = false;
    for (Switch& button : mouseButtons) button.hasChanged = false;
    for (Pad& pad : pads) {
        for (Switch& action : pad.actions) action.hasChanged = false;
    }
}

std::vector<std::string> Input::joystickNames() const {
    std::vector<std::string> names;
    for (const Pad& pad : pads) names.push_back(pad.name);
    return names;
}

bool Input::isPadHeld(int pad, std::string_view action) const {
    return padSwitch(pad, action).isHeld;
}

bool Input::padWentDown(int pad, std::string_view action) const {
    return padSwitch(pad, action).wentDown();
}

Input::Switch Input::padSwitch(int pad, std::string_view action) const {
    // The name is checked before the pad, so a wrong one is reported even when no pad is
    // connected.
    const auto named = std::ranges::find(actionNames, action);
    if (named == actionNames.end()) {
        reportMissing("pad action", action);
        return {};
    }
    if (!padsEnabled || pad < 0 || pad >= std::ssize(pads)) return {};
    return pads[pad].actions[named - actionNames.begin()];
}

void Input::setTyping(bool value) {
    typing = value;
    // Once typing is on, releases no longer reach the switches, and a key held at this moment
    // would stay down.
    if (typing) releaseKeysAndPads();
}

void Input::releaseKeysAndPads() {
    keys = {};
    for (Pad& pad : pads) pad.actions = {};
}

bool Input::apply(const event::KeyChanged& change) {
    if (change.isDown) device = Device::keys;
    if (!typing) return keys[static_cast<int>(change.key)].set(change.isDown);
    // Letters arrive as TextTyped, so a key press matters here only if it erases or finishes.
    if (!change.isDown) return true;
    if (change.key == Key::backspace) edits.push_back({TextEdit::Kind::erase});
    if (change.key == Key::enter || change.key == Key::escape) edits.push_back({TextEdit::Kind::finish});
    return true;
}

bool Input::apply(const event::TextTyped& typed) {
    if (typing) edits.push_back({TextEdit::Kind::insert, typed.text});
    return true;
}

bool Input::apply(const event::MouseMoved& move) {
    // A press or a release counts where it happened.
    if (mouseButtons[static_cast<int>(MouseButton::left)].hasChanged) return false;
    allPointers.front().position = move.position;
    return true;
}

bool Input::apply(const event::MouseButtonChanged& change) {
    if (change.isDown) device = Device::mouse;
    const bool isApplied = mouseButtons[static_cast<int>(change.button)].set(change.isDown);
    // Read back from the switch, so that a refused change leaves the pointer as it was.
    allPointers.front().isHeld = isHeld(MouseButton::left);
    return isApplied;
}

bool Input::apply(const event::WheelTurned& turn) {
    notches += turn.notches;
    return true;
}

bool Input::apply(const event::Touched& touch) {
    device = Device::touch;
    // After a finger has come down or lifted, its next event waits, even a mere move, so that the
    // position of the change stands for the whole step.
    if (std::ranges::count(changedFingers, touch.finger) > 0) return false;
    auto finger = std::ranges::find(allPointers, touch.finger, &Pointer::id);
    if (finger == allPointers.end()) finger = allPointers.insert(finger, {.id = touch.finger});
    // Moves are not noted, so several can apply in one step and the last one counts.
    if (finger->isHeld != touch.isDown) changedFingers.push_back(touch.finger);
    *finger = {touch.finger, touch.position, touch.isDown};
    return true;
}

bool Input::apply(const event::PadConnected& pad) {
    device = Device::pad;
    if (std::ranges::count(pads, pad.device, &Pad::device) == 0) pads.push_back({pad.device, pad.name});
    return true;
}

bool Input::apply(const event::PadDisconnected& pad) {
    // Pads are asked for by their place in this list, so those behind the removed one move up: pad
    // 1 becomes pad 0.
    std::erase_if(pads, [&](const Pad& known) { return known.device == pad.device; });
    return true;
}

bool Input::apply(const event::PadChanged& change) {
    const auto pad = std::ranges::find(pads, change.device, &Pad::device);
    // Counts as applied, as a refusal would block the queue for as long as the pad is unknown.
    if (pad == pads.end()) return true;
    if (change.isDown) device = Device::pad;
    if (!typing) return pad->actions[static_cast<int>(change.action)].set(change.isDown);
    if (change.isDown) edits.push_back(editFor(change.action));
    return true;
}

bool Input::apply(const event::ScreenResized& resize) {
    // A size below one pixel is passed over, and the last usable one stays.
    if (resize.size.x >= 1 && resize.size.y >= 1) screen = resize.size;
    return true;
}

bool Input::apply(const event::FocusChanged& change) {
    if (!focus.set(change.hasFocus)) return false;
    if (focus.isHeld) return true;
    // Whatever is let go in another window is never reported to this one.
    releaseKeysAndPads();
    mouseButtons = {};
    // Fingers let go here are removed by the next beginStep().
    for (Pointer& pointer : allPointers) pointer.isHeld = false;
    return true;
}

}  // namespace engine
