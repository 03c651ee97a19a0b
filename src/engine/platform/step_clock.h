#pragma once

namespace engine {

/// Turns the time that passes into whole steps and the share of one that is left.
class StepClock {
public:
    /// The steps that are due after so many more seconds. A long stall, such as a laptop's sleep, is not made up for.
    int advance(double seconds);
    /// For Graphics::draw().
    float blend() const { return static_cast<float>(owed); }

private:
    double owed = 0;
};

}  // namespace engine
