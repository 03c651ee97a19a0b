#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's run-time library, which GCC links without shipping its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/math/random.h"
#include "menus/menu_fixture.h"

namespace game {
namespace {

/// Someone who presses any key and clicks anywhere, for an hour of game time.
struct RandomHands : MenuFixture {
    RandomHands() {
        game.engine.input.post(event::ScreenResized{windowSize});
        game.services.application.browser = [](const std::string&) {};
    }

    /// A few times a second a key goes down or up, or the pointer clicks somewhere.
    void fidget() {
        if (whim.below(8) != 0) return;
        if (whim.below(4) == 0) {
            Input& input = Input::current();
            input.post(event::MouseMoved{{whim.between(0, windowSize.x), whim.between(0, windowSize.y)}});
            input.post(event::MouseButtonChanged{MouseButton::left, true});
            input.post(event::MouseButtonChanged{MouseButton::left, false});
            return;
        }
        const int key = whim.below(static_cast<int>(Key::count));
        held[key] = !held[key];
        hands.hold(static_cast<Key>(key), held[key]);
    }

    static size_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer has a heap of its own.
        return __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
#endif
    }

    const Vec2 windowSize{1280, 720};
    engine::Random whim{2024};
    std::array<bool, static_cast<int>(Key::count)> held{};
};

TEST_F(RandomHands, AnHourNeverCrashesStrandsOrGrows) {
    constexpr int hour = stepsPerSecond * 60 * 60;
    // Longer than any screen needs, to find its way back by chance.
    constexpr int mostStrayed = stepsPerSecond * 60 * 10;

    int strayed = 0, mostSeen = 0, stages = 0;
    // The heap whenever the title or the stage select is entered, in the first and the second half hour.
    std::array<size_t, 2> mostHeap{};
    for (int step = 0; step < hour; ++step) {
        fidget();
        // The fixture keeps the log, which would look like growth.
        logged.clear();
        const int before = state;
        game.step();
        if (state == ST_GAME && before != ST_GAME) ++stages;
        strayed = state == ST_GAME || state == ST_TITLE ? 0 : strayed + 1;
        mostSeen = std::max(mostSeen, strayed);
        ASSERT_LT(strayed, mostStrayed) << "stuck in state " << state;
        if (stateFrame == settling && (state == ST_TITLE || state == ST_STAGESELECT) && step > hour / 10) {
            size_t& most = mostHeap[step < hour / 2 ? 0 : 1];
            most = std::max(most, heapBytes());
        }
    }
    std::cout << "Stages entered: " << stages << ", longest way back (steps): " << mostSeen
              << ", heap most (MB): " << mostHeap[0] / 1e6 << " then " << mostHeap[1] / 1e6 << '\n';
    EXPECT_GT(stages, 10) << "the hour must have been spent in stages as well as on screens";
    ASSERT_GT(std::ranges::min(mostHeap), 0) << "the menus were not reached in each half";
    EXPECT_LT(mostHeap[1], mostHeap[0] + (4 << 20)) << "memory grows";
}

}  // namespace
}  // namespace game
