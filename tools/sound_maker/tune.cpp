#include "tune.h"

#include <fmt/core.h>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "score.h"
#include "studio.h"

namespace sounds {
namespace {

/// In LUFS: under every effect but the constant ones.
constexpr double musicLoudness = -22;

/// abc2midi only warns of such things as a bar of the wrong length, and carries on.
void failOnComplaint(const std::string& printed, const Score& score) {
    for (const std::string& line : split(printed, "\n")) {
        if (!line.starts_with("Warning") && !line.starts_with("Error")) continue;
        size_t number = 1;
        std::sscanf(line.c_str(), "%*s in line-char %zu", &number);
        const Score::Line& origin = score.lines[std::min(number - 1, score.lines.size() - 1)];
        throw std::runtime_error(
            fmt::format("{}: {}\n    {}", origin.place, line.substr(line.find(':') + 2), origin.abc));
    }
}

Wave perform(const Score& score, const Studio& studio) {
    const std::string abc = studio.scratch("tune.abc"), midi = studio.scratch("tune.mid");
    const std::string take = studio.scratch("take.wav");
    std::ofstream text(abc);
    for (const Score::Line& line : score.lines) text << line.abc << '\n';
    text.close();
    failOnComplaint(studio.run({"abc2midi", abc, "-o", midi}), score);
    studio.run(split(fmt::format("fluidsynth -n -i -q -g 0.4 -O float -r {} -o synth.reverb.room-size=0.65 "
                                 "-o synth.reverb.damp=0.35 -o synth.reverb.width=1 -o synth.reverb.level=0.6",
                                 engine::sampleRate)) +
               Command{"-F", take, SOUND_FONT, midi});
    return studio.sox({take}, "highpass 35", 2);
}

/// Winds the take round the length of the tune, so that what still rings at its end rings on over its beginning.
Wave loopOf(const Wave& take, const Score& score) {
    const auto samplesIn = [&](int bars) {
        return take.channels * std::lround(bars * score.barSeconds * engine::sampleRate);
    };
    Wave loop{take.channels, std::vector<float>(samplesIn(score.bars))};
    const size_t countIn = samplesIn(1);
    for (size_t at = countIn; at < take.samples.size(); ++at) {
        loop.samples[(at - countIn) % loop.samples.size()] += take.samples[at];
    }
    return loop;
}

}  // namespace

void makeTune(const std::string& tuneFile, const std::string& bandFile, const std::string& output) {
    const Source tune = Source::load(tuneFile);
    const Score score = arrange(tune, Source::load(bandFile));
    if (score.bars == 0) tune.fail("this tune has no bars");
    const Studio studio;
    Wave loop = loopOf(perform(score, studio), score);
    master(loop, musicLoudness - engine::loudnessOf(loop));
    studio.save(loop, output, "-C 4");
}

}  // namespace sounds
