#pragma once

#include <functional>

namespace engine {

class Graphics;
class Window;

/// Steps sixty times a second and draws as often as the display and the machine allow, until the window is closed or
/// `step` gives false.
void runMainLoop(Window& window, Graphics& graphics, const std::function<bool()>& step);

}  // namespace engine
