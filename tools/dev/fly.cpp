/*
 * Flies one map with the autopilot and turns what was seen into a line of JSON. After making the
 * game and setting the start, fly repeats the same round: the pilot acts, the game steps, the log
 * observes and, if pictures are wanted, the film shoots. This ends a little after the stage is
 * cleared, or when the ticks run out. Steps and drawing are timed apart, and the first ticks of
 * loading are kept out of both samples.
 */
#include "dev/fly.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "dev/flight_log.h"
#include "dev/pilot/autopilot.h"
#include "dev/scratch_game.h"
#include "engine/base/missing.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen.h"
#include "engine/render/quality.h"
#include "engine/ui/paint.h"
#include "game/core/random.h"
#include "game/flow/display.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/stage/player.h"

namespace dev {

using namespace game;

namespace {

/// The ready state has built the stage by then.
constexpr int loadingTicks = 10;

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Vec2 screenOf(const FlyOptions& options) {
    return options.size.empty() ? Vec2(1280, 720) : Vec2(options.size[0], options.size[1]);
}

/// Of every thread of the process, so also of those that the drawing starts.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void setOut(const FlyOptions& options) {
    GameUI::mapID = options.map;
    GameUI::myCharID = GameUI::mySkinID = options.character;
    // Does not check the number of pets, so the caller must give no more than there are slots.
    // Slots beyond those given keep what they had.
    std::ranges::copy(options.pets, GameUI::myPetID.begin());
    GameUI::powerLv = options.power;
    if (options.level > 0) GameUI::charLevel[options.character] = options.level;
    GameUI::difficulty = options.difficulty == "gamer" ? 1 : options.difficulty == "hard" ? 0.5f : 0;
    GameUI::checkPointID = options.checkpoint;
    GameUI::qualityLevel = options.quality;
    setQualityLevel(options.quality);
    // Keeps the last three digits: seed 12345 gives 345.
    Common::mapRndID = options.seed % 1000;
    // Comes last, so that the ready state begins with all of these choices in place.
    GameUI::setState(GameUI::ST_READY);
}

/// Draws the game off screen.
class Film {
public:
    explicit Film(const FlyOptions& options) : options(options), size(screenOf(options)), surface(size) {
        std::filesystem::create_directories(options.shots);
    }

    void shoot(int tick) {
        // With every at 600, ticks 600, 1200 and so on are saved. The others are drawn, for the
        // timings and peaks, only if drawsEveryTick is set.
        const bool isKept = tick % options.every == 0;
        if (!isKept && !options.drawsEveryTick) return;
        const double processorBefore = processorSeconds();
        const double seconds = secondsOf([this] {
            graphics.draw(size, 1, paintUi);
            graphics.finish();
        });
        // Leaves out the first ten frames of whichever state the game is in, not just of the ready
        // state. Saving the PNG comes later and is not timed.
        if (GameUI::stateFrame > loadingTicks) {
            milliseconds.samples.push_back(seconds * 1e3);
            processorMilliseconds.samples.push_back((processorSeconds() - processorBefore) * 1e3);
        }
        // The two peaks are kept apart, so they may come from different pictures.
        most = {std::max(most.triangles, graphics.load().triangles), std::max(most.draws, graphics.load().draws)};
        if (isKept) graphics.savePng(fmt::format("{}/{:05}.png", options.shots, tick));
    }

    // Begins with a comma, because fly puts it right before the closing brace of its own JSON
    // object.
    std::string report() const {
        return fmt::format(
            R"(, "draw_ms": {{"mean": {:.2f}, "p99": {:.2f}}}, "draw_cpu_ms": {{"mean": {:.2f}, "p99": {:.2f}}}, )"
            R"("triangles": {}, "draws": {})",
            milliseconds.mean(), milliseconds.percentile(0.99), processorMilliseconds.mean(),
            processorMilliseconds.percentile(0.99), most.triangles, most.draws);
    }

private:
    // Only a reference, so the options must outlive the film.
    const FlyOptions& options;
    Vec2 size;
    // Made after size, which it needs, and before graphics; they are destroyed in the reverse
    // order.
    Offscreen surface;
    Graphics graphics;
    Timings milliseconds;
    Timings processorMilliseconds;
    Graphics::Load most;
};

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this value in kilobytes.
    return usage.ru_maxrss / 1024;
}

template <class Texts>
std::string jsonList(const Texts& texts) {
    // Without the first case, an empty list would come out as a list of one empty text.
    return texts.empty() ? "[]" : fmt::format(R"(["{}"])", fmt::join(texts, R"(", ")"));
}

}  // namespace

std::string fly(const FlyOptions& options) {
    ScratchGame game({.audio = options.recording.empty() ? AudioMode::silent : AudioMode::recording,
                      .recording = options.recording,
                      .seed = static_cast<uint64_t>(options.seed)});
    // Before the flow looks at the shape of the screen.
    if (!options.size.empty()) {
        game.engine.input.post(event::ScreenResized{screenOf(options)});
        // 2520 by 1080 is 2.33, so it counts; 1280 by 720 is 1.78 and does not.
        GameUI::isIphoneX = screenOf(options).x / screenOf(options).y > 2.1f;
    }
    std::optional<Film> film;
    if (!options.shots.empty()) film.emplace(options);
    setOut(options);

    Autopilot pilot;
    FlightLog log;
    Timings stepMicroseconds;
    double loadSeconds = 0;
    int ticks = 0;
    // A little way into the stage clear, to see the boss go up.
    while (ticks < options.mostTicks && !(GameUI::state == GameUI::ST_STAGECLEAR && GameUI::stateFrame >= 120)) {
        // Set afresh before each step, so that the count never runs out and a ship that appears
        // later gets it too. There may be no ship yet.
        if (Player* ship = Player::GetMyPlayer(); ship && options.isInvulnerable) ship->invFrame = 1 << 30;
        pilot.act();
        const double seconds = secondsOf([&game] { game.step(); });
        // The first ten steps of the flight add up to load_ms.
        if (++ticks <= loadingTicks) loadSeconds += seconds;
        // Unlike the film, this leaves out early frames of the ready state only: the first frames
        // of later states are sampled.
        if (GameUI::state != GameUI::ST_READY || GameUI::stateFrame > loadingTicks) {
            stepMicroseconds.samples.push_back(seconds * 1e6);
        }
        log.observe();
        if (film) film->shoot(ticks);
    }

    // The 1 asks for the largest sample, which gives max. The film's part is empty when nothing
    // was drawn, so the object closes right after damage_taken.
    return fmt::format(
        R"({{"cleared": {}, "ticks": {}, "deaths": {}, "hash": "{:016x}", "bosses": {}, "enemies": {}, "weapons": [{}], )"
        R"("missing": {}, "objects": {}, "step_us": {{"mean": {:.0f}, "p99": {:.0f}, "max": {:.0f}}}, )"
        R"("load_ms": {:.0f}, "peak_mb": {}, "boss_tick": {}, "damage_taken": {:.0f}{}}})",
        GameUI::state == GameUI::ST_STAGECLEAR, ticks, log.deaths, log.hash, jsonList(log.bosses),
        jsonList(log.enemies), fmt::join(log.weapons, ", "), jsonList(takeMissing()), log.mostObjects,
        stepMicroseconds.mean(), stepMicroseconds.percentile(0.99), stepMicroseconds.percentile(1), loadSeconds * 1e3,
        peakMegabytes(), log.bossTick, log.damageTaken, film ? film->report() : "");
}

}  // namespace dev
