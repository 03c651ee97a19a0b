#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/step_clock.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/paint.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

}  // namespace

void runMainLoop(Window& window, Graphics& graphics, const std::function<bool()>& step) {
    StepClock clock;
    bool hasShown = false;
    Clock::time_point last = Clock::now() - std::chrono::milliseconds(1000 / stepsPerSecond + 1);
    while (!window.isClosed()) {
        const Clock::time_point now = Clock::now();
        window.pump(Input::current());
        // A display that went away while its events were read must not be drawn to: Mesa then corrupts memory.
        if (window.isClosed()) return;
        for (int due = clock.advance(Seconds(now - std::exchange(last, now)).count()); due > 0; --due) {
            graphics.beforeStep();
            if (!step()) return;
        }
        if (!window.isMinimised()) {
            graphics.draw(window.size(), clock.blend(), paintUi);
            window.present();
            if (!std::exchange(hasShown, true)) log("First frame");
        }
        // Where presenting does not wait for the display, this keeps the game from drawing pictures nobody sees.
        std::this_thread::sleep_until(now + Seconds(0.9 / window.refreshRate()));
    }
}

}  // namespace engine
