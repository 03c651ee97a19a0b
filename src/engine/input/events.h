#pragma once

#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace engine {

/// Keys go by their place on the keyboard, so W, A, S and D form a cross in every layout.
enum class Key { a, b, d, m, n, s, w, x, y, space, escape, enter, backspace, up, down, left, right, count };

enum class MouseButton { left, right, count };

/// Known by name as "BtnA", "BtnB", "BtnX", "BtnY", "PAUSE", "UP", "DOWN", "LEFT" and "RIGHT".
enum class PadAction { btnA, btnB, btnX, btnY, pause, up, down, left, right, count };

/// What Input::post() takes. Positions are pixels from the screen's bottom left corner, y up.
namespace event {

struct KeyChanged {
    Key key;
    bool isDown;
};

/// UTF-8.
struct TextTyped {
    std::string text;
};

struct MouseMoved {
    Vec2 position;
};

struct MouseButtonChanged {
    MouseButton button;
    bool isDown;
};

/// Positive is away from the player.
struct WheelTurned {
    float notches;
};

/// A finger has come down, moved or lifted. `finger` is 1 or more.
struct Touched {
    int finger;
    Vec2 position;
    bool isDown;
};

/// `device` is any number that tells this pad from the others.
struct PadConnected {
    int device;
    std::string name;
};

struct PadDisconnected {
    int device;
};

struct PadChanged {
    int device;
    PadAction action;
    bool isDown;
};

struct ScreenResized {
    Vec2 size;
};

struct FocusChanged {
    bool hasFocus;
};

}  // namespace event

using InputEvent = std::variant<event::KeyChanged, event::TextTyped, event::MouseMoved, event::MouseButtonChanged,
                                event::WheelTurned, event::Touched, event::PadConnected, event::PadDisconnected,
                                event::PadChanged, event::ScreenResized, event::FocusChanged>;

}  // namespace engine
