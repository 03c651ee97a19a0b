/*
 * Runs the sound maker as a separate program in a temporary folder and checks its messages and the
 * sounds it writes. The helpers write the input files, run the command and return its error text,
 * so an empty string means success. Finished sounds are read back with the engine's own decoder,
 * which ties the tool's output to what the game can load.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/sound_files.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;

class SoundMakerTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return folder.path() / name; }

    /// Empty if the maker succeeded.
    std::string errorOf(const std::string& arguments) const {
        // The command changes into the folder first, so relative paths in the arguments and the
        // file "error" all end up there. The quotes keep paths with spaces whole.
        const std::string command = fmt::format("cd '{}' && '{}' {} 2>error", file(""), SOUND_MAKER, arguments);
        if (std::system(command.c_str()) == 0) return "";
        std::ostringstream error;
        error << "failed: " << std::ifstream(file("error")).rdbuf();
        return error.str();
    }

    /// The section's first line is line 7 of the file.
    std::string makeTune(const std::string& section) const {
        // Offers just enough of a band for the tests. The groove "late" strikes the kick only on
        // the last of its four places.
        folder.write("band.yaml",
                     "instruments: {flute: {program: 73}, kit: {program: 0}}\n"
                     "drums: {kick: 36, snare: 38}\n"
                     "grooves: {late: {kick: ...X}}\n");
        folder.write("tune.yaml",
                     "title: Test\nkey: C\ntempo: 120\nkit: kit\nform: [a]\nsections: {a: {\n" + section + "}}");
        return errorOf("tune tune.yaml band.yaml tune.ogg");
    }

    // Replaces the recipes of an earlier call, but leaves the built folder and the other recipe
    // files as they are.
    std::string makeEffects(const std::string& recipes) const {
        folder.write("recipes/test.yaml", recipes);
        return errorOf("effects recipes built");
    }

    TempDir folder;
};

TEST_F(SoundMakerTest, AFaultInAScoreFailsWithItsLine) {
    // As the third case shows, c8 fills one bar exactly. So c7 is too short for its bar and d9 too
    // long, and each is reported on the line of the melody, not on that of the chords.
    const std::pair<const char*, const char*> cases[] = {
        {"chords: C G, lead: flute,\nmelody: c7 | d8 |", "tune.yaml:8:"},
        {"chords: C G, lead: flute,\nmelody: c8 | d9 |", "tune.yaml:8:"},
        {"chords: C G, lead: flute,\nmelody: c8 |", "tune.yaml:8: 1 bars of melody over 2"},
        {"chords: C,\nbass: flute 1.5.8", "tune.yaml:8: 1.5.8 does not fit"},
        {"chords: C Hm", "tune.yaml:7: Hm is not a chord"},
        {"chords: C,\nbase: flute 1", "tune.yaml:8: 'base' is not one of"}};
    for (const auto& [section, error] : cases) {
        EXPECT_THAT(makeTune(section), HasSubstr(error)) << section;
        // A tune that fails must leave no output that could pass for a finished one.
        EXPECT_FALSE(std::filesystem::exists(file("tune.ogg")));
    }
}

TEST_F(SoundMakerTest, ATuneIsExactlyItsBarsLongAndPlaysOnTheBeat) {
    ASSERT_EQ(makeTune("chords: C C, drums: late"), "");
    const engine::Wave tune = engine::decodeSound(file("tune.ogg"));
    // Two bars of four beats at 120 beats a minute last 2 x 4 x 0.5 = 4 seconds, with nothing
    // added for sounds that fade out.
    EXPECT_DOUBLE_EQ(tune.seconds(), 4);
    const auto peakAt = [&](double seconds) {
        // The samples of both channels alternate, so a second takes twice the sample rate. The
        // window of a fiftieth of it covers 20 ms.
        constexpr size_t second = 2 * engine::sampleRate;
        return engine::peakOf({&tune.samples[seconds * second], second / 50});
    };
    // The fourth beat of the first bar starts at 3 x 0.5 = 1.5 seconds, that of the second at 3.5.
    // The window before it ends at 1.47, so it must be almost silent.
    EXPECT_GT(peakAt(1.5), 20 * peakAt(1.45));
    EXPECT_GT(peakAt(3.5), 20 * peakAt(3.45));
}

TEST_F(SoundMakerTest, AnEffectHasItsLoudnessAndServesItsPatterns) {
    // Built only to be replaced: the next run has no recipe called "old", and its sound has to be
    // gone afterwards.
    ASSERT_EQ(makeEffects("old: {synth: 0.1 sine 300, loudness: -20}"), "");
    ASSERT_EQ(makeEffects("pop: {synth: 0.3 sine 900-300, loudness: -25, serves: worm*death}\n"
                          "wormkingdeath: {use: pop, then: speed 0.5, loudness: -16}"),
              "");
    EXPECT_NEAR(engine::peakLoudnessOf(engine::decodeSound(file("built/pop.wav"))), -25, 0.2);

    const engine::Audio audio(file("built"));
    EXPECT_EQ(audio.find("worm12death"), audio.find("pop"));
    // The name also matches the pattern worm*death, but a recipe of its own goes before a pattern.
    EXPECT_NE(audio.find("wormkingdeath"), audio.find("pop"));
    EXPECT_TRUE(audio.has("pop"));
    EXPECT_FALSE(audio.has("worm12spit"));
    EXPECT_FALSE(audio.has("old"));
}

TEST_F(SoundMakerTest, AFaultInARecipeFailsWithItsLine) {
    EXPECT_THAT(makeEffects("\na: {use: a, loudness: -20}"), HasSubstr("test.yaml:2: this recipe uses itself"));
    EXPECT_THAT(makeEffects("\na: {use: b, loudness: -20}"), HasSubstr("test.yaml:2: nothing is called 'b'"));
    EXPECT_THAT(makeEffects("\na: {synth: 1 sine, then: wobble, loudness: -20}"), HasSubstr("test.yaml:2: sox failed"));
}

TEST_F(SoundMakerTest, AVoiceThatLosesItsVariantFails) {
    folder.write("recipes/voices.yaml", "radio: {}\nolder: {espeak: -v en-us+m3}\nmisspelt: {espeak: -v en-us+m33}\n");
    // The same words succeed with a proper voice, so the failure below comes from the variant
    // alone. The message points to the line in voices.yaml and not to the recipe that uses the
    // voice.
    EXPECT_EQ(makeEffects("a: {say: Hello there., voice: older, loudness: -15}"), "");
    EXPECT_THAT(makeEffects("a: {say: Hello there., voice: misspelt, loudness: -15}"),
                HasSubstr("voices.yaml:3: espeak-ng does not give en-us the variant +m33"));
}

}  // namespace
