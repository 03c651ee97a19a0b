#pragma once

#include <array>
#include <string_view>

#include "engine/input/input.h"

namespace dev {

/// A keyboard and a mouse, worked through the input layer as a window would.
class Hands {
public:
    void hold(engine::Key key, bool isDown);
    /// The arrow keys: each axis is -1, 0 or 1.
    void steer(int x, int y);
    void letGo();

    /// Points at the active object of that name and clicks, over the next two steps. False if there is none.
    bool click(std::string_view path);

private:
    std::array<bool, static_cast<int>(engine::Key::count)> held{};
};

}  // namespace dev
