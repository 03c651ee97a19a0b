/*
 * Keeps a running debt of steps, pays out the whole ones and carries the fraction into the next
 * call.
 */
#include "engine/platform/step_clock.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

int StepClock::advance(double seconds) {
    constexpr double longestCatchUp = 0.25;
    owed += std::min(seconds, longestCatchUp) * stepsPerSecond;
    const int due = static_cast<int>(owed);
    owed -= due;
    return due;
}

}  // namespace engine
