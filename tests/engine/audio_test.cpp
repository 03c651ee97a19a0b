/*
 * Writes generated tones to a temporary folder, plays them through Audio and judges the result by
 * the recorded mix. In recording mode each step adds a sixtieth of a second to the mix file, which
 * peakOfEachStep cuts into steps again, so a test reads as a list of one peak per step. The last
 * tests need no Audio: they run the sound check over faulty files and measure the loudness of one
 * tone.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>

#include "engine/audio/check_sounds.h"
#include "engine/audio/sound_files.h"
#include "engine/base/missing.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// At 420 Hz a step holds exactly 7 cycles, so a tone of whole steps loops without a jump, and
// tones begun on different steps stay in phase and add up peak to peak.
Wave tone(double seconds, float peak, double hertz = 420) {
    Wave wave;
    for (int frame = 0; frame < std::lround(seconds * sampleRate); ++frame) {
        wave.samples.push_back(peak * std::sin(2 * std::numbers::pi * hertz * frame / sampleRate));
    }
    return wave;
}

class AudioTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return folder.path() / name; }

    /// SDL_mixer goes by what a file holds, so a WAV under a tune's name streams as a tune does.
    void add(const std::string& name, const Wave& wave) { writeWav(file(name), wave); }

    void startRecording() { audio.emplace(file(""), AudioMode::recording, file("mix")); }

    void run(int steps) {
        while (steps-- > 0) audio->step();
    }

    std::vector<float> peakOfEachStep() {
        // Destroying audio ends the recording before it is read, so a test can run no further
        // steps after this call.
        audio.reset();
        const Wave mix = decodeSound(file("mix"));
        // Two samples a frame, one for each side. Every slice is taken at full length, so the mix
        // must consist of whole steps.
        constexpr size_t step = sampleRate / 60 * 2;
        std::vector<float> peaks;
        for (size_t at = 0; at < mix.samples.size(); at += step) peaks.push_back(peakOf({&mix.samples[at], step}));
        return peaks;
    }

    static auto near(std::vector<float> peaks) { return Pointwise(FloatNear(0.01f), peaks); }

    TempDir folder;
    std::optional<Audio> audio;
};

TEST_F(AudioTest, WithoutADeviceClipsAreStillFoundByBareNameOnly) {
    add("beep.wav", tone(0.1, 0.2f));
    // Names a driver that SDL does not have, so no device can be opened even on a machine with
    // sound.
    setenv("SDL_AUDIODRIVER", "absent", true);
    audio.emplace(file(""), AudioMode::device);
    std::vector<std::string> played;
    audio->onPlay = [&](const SoundClip& clip) { played.push_back(clip.name); };

    AudioSource source;
    for (const char* name : {"beep", "./beep", "beep.wav", ""}) source.playOneShot(audio->find(name));
    EXPECT_THAT(played, ElementsAre("beep"));
    EXPECT_THAT(takeMissing(), testing::IsSupersetOf({"sound ./beep", "sound beep.wav"}));
    source.setVolume(-0.01f);
    EXPECT_EQ(source.volume(), 0);
    source.setVolume(1.01f);
    EXPECT_EQ(source.volume(), 1);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirOwnSource) {
    add("beep.wav", tone(4 / 60.0, 0.2f));
    startRecording();
    AudioSource source, other;
    run(1);
    source.playOneShot(audio->find("beep"));
    run(1);
    source.playOneShot(audio->find("beep"));
    // The beep lasts four steps. Three at 0.2 give 0.6; halving the two of source gives 0.1 + 0.1
    // + 0.2 = 0.4; after its stop, other plays out its last two steps alone.
    other.playOneShot(audio->find("beep"));
    run(1);
    source.setVolume(0.5f);
    run(1);
    source.stop();
    run(3);
    EXPECT_THAT(peakOfEachStep(), near({0, 0.2f, 0.6f, 0.4f, 0.2f, 0.2f, 0}));
}

TEST_F(AudioTest, ATuneLoopsAndFollowsItsSourceOneStepBehind) {
    add("tune.ogg", tone(1 / 60.0, 0.4f));
    startRecording();
    AudioSource music, effects;
    music.clip = audio->find("tune");
    music.loop = true;
    music.play();
    run(2);
    // This source plays nothing, and its stop must leave the tune of the other one running.
    effects.stop();
    music.setVolume(0.5f);
    run(2);
    music.stop();
    run(2);
    // Start, volume and stop each show one step late: the third step still has 0.4 and the fifth
    // still 0.2.
    EXPECT_THAT(peakOfEachStep(), near({0, 0.4f, 0.4f, 0.2f, 0.2f, 0}));
}

TEST_F(AudioTest, APileOfLoudEffectsDoesNotClip) {
    add("boom.wav", tone(1, 0.8f));
    startRecording();
    AudioSource source;
    for (int count = 0; count < 50; ++count) source.playOneShot(audio->find("boom"));
    run(2);
    EXPECT_THAT(peakOfEachStep(), near({Limiter::ceiling, Limiter::ceiling}));
}

TEST_F(AudioTest, TheCheckNamesEachFault) {
    add("fine.wav", tone(0.1, 0.3f));
    add("hot.wav", tone(0.1, 1.5f));
    add("mute.wav", tone(0.1, 0));
    std::ofstream(file("junk.wav")) << "junk";
    add("good.ogg", tone(60, 0.3f));
    add("short.ogg", tone(1, 0.3f));
    add("weak.ogg", tone(1, 0.15f));
    // A quarter of a cycle too long, so it ends at the crest and jumps from 0.3 to 0 where it
    // loops.
    add("cut.ogg", tone(1 + 0.25 / 420, 0.3f));
    Wave gap = tone(1, 0.3f);
    gap.samples.resize(gap.samples.size() + sampleRate / 20);
    add("gap.ogg", gap);

    // Sorted by name, with fine and good absent. Half the peak of the other tunes makes weak 20 *
    // log10(0.5) = -6.0 dB.
    EXPECT_THAT(checkSounds(file("")),
                ElementsAre("cut is under a minute (1.0 s)", "cut has a click at its loop",
                            "gap is under a minute (1.1 s)", "gap has a gap at its loop", "hot clips",
                            "junk cannot be played", "mute is silent", "short is under a minute (1.0 s)",
                            "weak is under a minute (1.0 s)", testing::StartsWith("weak is 6.0 dB quieter than")));
}

TEST(Loudness, MatchesTheStandardsReferenceTone) {
    // A peak of 0.1 is 20 * log10(0.1) = -20 dB.
    EXPECT_NEAR(loudnessOf(tone(1, 0.1f, 997)), -20, 0.1);
}

}  // namespace
}  // namespace engine
