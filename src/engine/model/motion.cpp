/*
 * Reads a repeating movement, gives its matrix at a moment, and estimates the room it needs.
 */
#include "engine/model/motion.h"

#include "engine/content/fields.h"

namespace engine {

Motion Motion::read(Fields& fields) {
    Motion motion;
    fields("spin", motion.spin);
    fields("bob", motion.bob);
    fields("sway", motion.sway);
    fields("pulse", motion.pulse);
    fields("period", motion.period);
    fields("phase", motion.phase);
    // `at` divides by the period.
    if (motion.period <= 0) fields.node().fail("expected a period above 0");
    return motion;
}

// With period 2 and phase 0.25, second 0 counts as 0.5, where the sine is 1 and the swing at its
// widest.
Mat4 Motion::at(double seconds) const {
    const double time = seconds + phase * period;
    const auto swing = static_cast<float>(std::sin(time / period * 2 * pi));
    Vec3 angles = sway * swing;
    for (int axis = 0; axis < 3; ++axis) angles[axis] += static_cast<float>(std::fmod(spin[axis] * time, 360));
    return Pose{bob * swing, fromEuler(angles), 1.0f + pulse * swing}.matrix();
}

Bounds Motion::sweep(const Bounds& atRest) const {
    constexpr int samples = 12;
    Bounds swept;
    for (int i = 0; i < samples; ++i) {
        // Twelve samples hit both extremes of the swing, at a quarter and three quarters.
        const float share = static_cast<float>(i) / samples, swing = std::sin(share * 2 * pi);
        // Dividing spin by itself leaves 1 on the axes that turn, so they make one full circle
        // whatever their speed.
        const Vec3 angles = sway * swing + divideOrZero(spin, spin) * (360 * share);
        swept.add(atRest.placed(Pose{bob * swing, fromEuler(angles), 1.0f + pulse * swing}.matrix()));
    }
    return swept;
}

}  // namespace engine
