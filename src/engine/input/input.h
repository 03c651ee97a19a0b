#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/input/events.h"

namespace engine {

/// The mouse with its left button, or a finger.
struct Pointer {
    static constexpr int mouse = 0;

    int id = mouse;
    Vec2 position{-1};
    bool isHeld = false;
};

enum class Device { keys, mouse, touch, pad };

/// What a key or a pad does to the text that is being typed.
struct TextEdit {
    enum class Kind { insert, erase, nextLetter, previousLetter, finish };

    Kind kind;
    std::string text;
};

/// The state of keys, pointers and pads during one step. It knows only what is posted to it, so a window, a test and
/// the autopilot are all the same to it. However short a press is, it is held for a step; it is new in that step's
/// tick and first GUI event.
class Input : public Current<Input> {
public:
    /// Takes effect at the start of the next step.
    void post(InputEvent event);

    bool isHeld(Key key) const { return keys[static_cast<int>(key)].isHeld; }
    bool wentDown(Key key) const { return keys[static_cast<int>(key)].wentDown(); }
    bool isHeld(MouseButton button) const { return mouseButtons[static_cast<int>(button)].isHeld; }
    bool wentDown(MouseButton button) const { return mouseButtons[static_cast<int>(button)].wentDown(); }

    Vec2 mousePosition() const { return allPointers.front().position; }
    /// The mouse, then every finger that is down or was lifted in this step.
    std::span<const Pointer> pointers() const { return allPointers; }
    float wheel() const { return notches; }

    /// The connected pads in the order of plugging in. A pad's index is its place in this list.
    std::vector<std::string> joystickNames() const;
    /// False for a pad or an action that does not exist, and while the pads are not ready.
    bool isPadHeld(int pad, std::string_view action) const;
    bool padWentDown(int pad, std::string_view action) const;
    bool arePadsReady() const { return padsEnabled; }
    /// They start enabled. Pads are listed either way.
    void setPadsEnabled(bool value) { padsEnabled = value; }

    /// The one that was pressed or plugged in last.
    Device lastDevice() const { return device; }

    /// In pixels; 1280 by 720 until a window says otherwise.
    Vec2 screenSize() const { return screen; }
    bool hasFocus() const { return focus.isHeld; }
    bool hasFocusChanged() const { return focus.hasChanged; }

    /// While a text field is typing, keys and pads give textEdits() and nothing else.
    void setTyping(bool value);
    bool isTyping() const { return typing; }
    std::span<const TextEdit> textEdits() const { return edits; }

    /// Takes in what was posted.
    void beginStep();
    /// From here on no press is new.
    void agePresses();

private:
    struct Switch {
        bool isHeld = false;
        bool hasChanged = false;

        bool wentDown() const { return isHeld && hasChanged; }
        bool set(bool isDown);
    };

    struct Pad {
        int device;
        std::string name;
        std::array<Switch, static_cast<int>(PadAction::count)> actions{};
    };

    /// Each gives false when the event would undo another of this step, and so must wait for the next.
    bool apply(const event::KeyChanged& change);
    bool apply(const event::TextTyped& typed);
    bool apply(const event::MouseMoved& move);
    bool apply(const event::MouseButtonChanged& change);
    bool apply(const event::WheelTurned& turn);
    bool apply(const event::Touched& touch);
    bool apply(const event::PadConnected& pad);
    bool apply(const event::PadDisconnected& pad);
    bool apply(const event::PadChanged& change);
    bool apply(const event::ScreenResized& resize);
    bool apply(const event::FocusChanged& change);

    Switch padSwitch(int pad, std::string_view action) const;
    void releaseKeysAndPads();

    std::vector<InputEvent> queue;
    std::array<Switch, static_cast<int>(Key::count)> keys{};
    std::array<Switch, static_cast<int>(MouseButton::count)> mouseButtons{};
    std::vector<Pointer> allPointers{Pointer{}};
    std::vector<int> changedFingers;
    std::vector<Pad> pads;
    std::vector<TextEdit> edits;
    Vec2 screen{1280, 720};
    Device device = Device::keys;
    float notches = 0;
    bool padsEnabled = true;
    Switch focus{.isHeld = true};
    bool typing = false;
};

}  // namespace engine
