/*
 * Renders a folder of YAML recipes into WAV files with SoX and espeak-ng, and lists the aliases
 * that the sounds serve. makeEffects reads the book, empties the output and starts up to four
 * threads, each with its own Cook and its own copy of the book, which draw sounds from a shared
 * counter. A Cook works recursively: it makes or fetches the raw wave, runs the recipe's effects
 * over it and sets its loudness, for a layer just as for a whole sound. The aliases are written
 * once all cooks have succeeded.
 */
#include "effects.h"

#include <fmt/core.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "source.h"
#include "studio.h"

namespace sounds {
namespace {

using engine::sampleRate;

// The stem of a file decides the chapter: voices.yaml and ingredients.yaml have their own, and all
// other files share `sounds`. A name may occur once in a chapter.
struct Cookbook {
    std::map<std::string, Source> sounds;
    /// Recipes that others use and the game never asks for.
    std::map<std::string, Source> ingredients;
    std::map<std::string, Source> voices;
};

Cookbook readCookbook(const std::filesystem::path& folder) {
    Cookbook book;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".yaml") continue;
        const std::string stem = file.path().stem();
        auto& chapter = stem == "voices" ? book.voices : stem == "ingredients" ? book.ingredients : book.sounds;
        for (const auto& [name, entry] : Source::load(file.path()).entries()) {
            if (!chapter.emplace(name, entry).second) entry.fail(name + " is also at " + chapter.at(name).place());
        }
    }
    return book;
}

// The result points into the chapter, so the book must outlive it. A missing name is reported
// where it was used.
const Source& lookUp(const std::map<std::string, Source>& chapter, const Source& name) {
    const auto found = chapter.find(name.text());
    if (found == chapter.end()) name.fail(fmt::format("nothing is called '{}'", name.text()));
    return found->second;
}

// Adds samples without limiting them, and lengthens the mix with silence where needed: 80 samples
// starting at 50 in a mix of 100 make it 130 long. A negative time counts as 0.
void mixInto(Wave& mix, const Wave& wave, double atSeconds) {
    const auto start = static_cast<size_t>(std::max(atSeconds, 0.0) * sampleRate);
    mix.samples.resize(std::max(mix.samples.size(), start + wave.samples.size()));
    for (size_t at = 0; at < wave.samples.size(); ++at) mix.samples[start + at] += wave.samples[at];
}

/// Rises for `attack` seconds and falls for the rest: in a line at `decay` 1, sooner above that, later below.
void shape(Wave& wave, double attack, double decay) {
    // If the attack outlasts the wave, `fall` is zero or less, but then no sample reaches the
    // branch that uses it. Halfway through the fall the factor is 0.5 at `decay` 1 and 0.25 at 2.
    const double rise = attack * sampleRate, fall = wave.samples.size() - rise;
    for (size_t at = 0; at < wave.samples.size(); ++at) {
        wave.samples[at] *= at < rise ? std::pow(at / rise, 2) : std::pow(1 - (at - rise) / fall, decay);
    }
}

/// Drops the tail that nobody would hear, and ends without a click.
void trimEnd(Wave& wave) {
    constexpr size_t fade = sampleRate / 200;
    // About 50 dB below the peak. For a silent wave this is 0, nothing is below it, and the wave
    // keeps its length.
    const float faint = engine::peakOf(wave.samples) / 300;
    while (!wave.samples.empty() && std::abs(wave.samples.back()) < faint) wave.samples.pop_back();
    const size_t size = wave.samples.size();
    // Fades over the last 5 ms, down to exactly 0 on the last sample. It must follow the trimming,
    // which would otherwise cut the fade off.
    for (size_t back = 0; back < std::min(fade, size); ++back) wave.samples[size - 1 - back] *= 1.0f * back / fade;
}

// Holds a reference to the book, which must outlive it, and is used by one thread at a time.
class Cook {
public:
    explicit Cook(const Cookbook& book) : book(book) {}

    void make(const Source& recipe, const std::filesystem::path& file) {
        Wave wave = render(recipe, 0);
        trimEnd(wave);
        // Sets the final level from what is measured after trimming, so a `gain` at the top of a
        // recipe makes no difference to the file.
        master(wave, recipe["loudness"].number() - engine::peakLoudnessOf(wave));
        studio.save(wave, file, "-b 16");
    }

private:
    /// Every layer comes out equally loud but for its `gain`, so a recipe's balance can be read off it.
    Wave render(const Source& recipe, int depth) {
        constexpr int deepest = 12;
        // A recipe that uses itself, directly or through others, would recurse without end. Nested
        // mixes count towards the limit as well.
        if (depth > deepest) recipe.fail("this recipe uses itself");
        recipe.allowOnly("synth notes every attack decay say voice use mix then at gain loudness serves");
        Wave wave = treat(ingredientsOf(recipe, depth + 1), recipe);
        // Takes the wave to `gain` whatever its level was: one measured at -20 with a gain of -6
        // is raised by 14 dB.
        amplify(wave, recipe.number("gain", 0) - engine::peakLoudnessOf(wave));
        return wave;
    }

    Wave ingredientsOf(const Source& recipe, int depth) {
        if (recipe.has("synth") + recipe.has("say") + recipe.has("use") + recipe.has("mix") != 1) {
            recipe.fail("expected one of synth, say, use and mix");
        }
        if (recipe.has("synth")) return synthesise(recipe);
        if (recipe.has("say")) return speak(recipe);
        if (recipe.has("use")) {
            const Source name = recipe["use"];
            // A sound hides an ingredient of the same name. The recipe found is rendered whole,
            // with its own effects and gain, before the user's effects are applied.
            return render(lookUp(book.sounds.contains(name.text()) ? book.sounds : book.ingredients, name), depth);
        }
        Wave mix;
        for (const Source& layer : recipe["mix"].items()) mixInto(mix, render(layer, depth), layer.number("at", 0));
        return mix;
    }

    Wave synthesise(const Source& recipe) {
        // SoX's squares and saws alias badly unless they are made at a higher rate.
        const Command silence = split(fmt::format("-r {} -c 1 -n", 4 * sampleRate));
        Wave phrase;
        double at = 0;
        // Without `notes` there is a single empty note, so the loop still runs once and `synth`
        // stands alone. Without `every` all notes start together, as a chord; at 0.1, three notes
        // start at 0, 0.1 and 0.2 seconds.
        for (const std::string& note : recipe.has("notes") ? split(recipe["notes"].text()) : Command{""}) {
            Wave wave = sox(recipe, silence, fmt::format("synth {} {} gain -9", recipe["synth"].text(), note));
            shape(wave, recipe.number("attack", 0.002), recipe.number("decay", 2));
            mixInto(phrase, wave, at);
            at += recipe.number("every", 0);
        }
        return phrase;
    }

    Wave speak(const Source& recipe) {
        const Source& voice = lookUp(book.voices, recipe["voice"]);
        voice.allowOnly("espeak then");
        const Command options = split(voice["espeak"].text());
        const std::string line = recipe["say"].text();
        const Wave speech = say(recipe, options, line);
        // The check speaks the line a second time, so it is made at a voice's first line in this
        // cook and not again.
        if (heard.insert(recipe["voice"].text()).second) checkVariant(voice, options, line, speech);
        // The voice's own effects come first, then those of the entry `radio`, which the voices
        // must therefore contain.
        return treat(treat(speech, voice), book.voices.at("radio"));
    }

    Wave say(const Source& recipe, const Command& options, const std::string& line) {
        const std::string file = studio.scratch("speech.wav");
        // The "--" ends the options, so a line that starts with a dash is still read as text. The
        // next call overwrites the file.
        studio.run(Command{"espeak-ng", "-z", "-a", "60", "-w", file} + options + Command{"--", line});
        return sox(recipe, {file}, "");
    }

    /// espeak-ng says nothing when it cannot give a voice the variant after its '+', and speaks in the plain voice,
    /// which would leave two characters sounding alike.
    void checkVariant(const Source& voice, Command options, const std::string& line, const Wave& speech) {
        const auto named =
            std::ranges::find_if(options, [](const std::string& word) { return word.find('+') != std::string::npos; });
        if (named == options.end()) return;
        const std::string variant = named->substr(named->find('+'));
        // For en+f3 the variant is +f3 and the word becomes en. `options` is a copy, so the
        // caller's voice is unchanged. Equal samples mean that the variant did nothing.
        named->resize(named->find('+'));
        if (say(voice, options, line).samples == speech.samples) {
            voice["espeak"].fail(fmt::format("espeak-ng does not give {} the variant {}", *named, variant));
        }
    }

    Wave treat(Wave wave, const Source& recipe) {
        // Silence is refused here, before its peak is divided by and its logarithm taken.
        if (engine::peakOf(wave.samples) == 0) recipe.fail("this is silent");
        if (!recipe.has("then")) return wave;
        constexpr float headroom = 0.25f;
        // Effects get every wave at the same peak, 12 dB under full scale, so those that depend on
        // level act alike and those that boost have room. A peak of 0.5 is lowered by about 6 dB.
        amplify(wave, 20 * std::log10(headroom / engine::peakOf(wave.samples)));
        return sox(recipe, studio.input(wave), recipe["then"].text());
    }

    Wave sox(const Source& recipe, const Command& input, const std::string& effects) {
        try {
            return studio.sox(input, effects);
        } catch (const std::runtime_error& error) {
            // Reports the failure at the recipe that caused it. No value is returned after this,
            // so `fail` has to throw.
            recipe.fail(error.what());
        }
    }

    const Cookbook& book;
    Studio studio;
    /// The voices whose variant has been tried.
    std::set<std::string> heard;
};

void clearEffects(const std::filesystem::path& output) {
    std::filesystem::create_directories(output);
    std::filesystem::remove(output / "aliases.txt");
    for (const auto& file : std::filesystem::directory_iterator(output)) {
        if (file.path().extension() == ".wav") std::filesystem::remove(file);
    }
}

}  // namespace

void makeEffects(const std::filesystem::path& recipes, const std::filesystem::path& output) {
    // Read before the output is cleared, so a mistake found in reading leaves the earlier files in
    // place.
    const Cookbook book = readCookbook(recipes);
    clearEffects(output);

    // A cook's copy of the book is its own, because reading a YAML node is not safe from two threads.
    std::atomic<size_t> next = 0;
    const auto cookSome = [&] {
        const Cookbook own = readCookbook(recipes);
        Cook cook(own);
        // Each index is handed out once across the threads. It means the same sound to all of
        // them, because every copy is read from the same folder into a map sorted by name.
        for (size_t index; (index = next++) < own.sounds.size();) {
            const auto& [name, recipe] = *std::next(own.sounds.begin(), index);
            cook.make(recipe, output / (name + ".wav"));
        }
    };
    // hardware_concurrency may be 0 when unknown, which becomes one cook.
    std::vector<std::future<void>> cooks(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (auto& cook : cooks) cook = std::async(std::launch::async, cookSome);
    // get() rethrows a cook's exception. The destructors of the other futures then wait for their
    // threads, which still use `next` and `cookSome`.
    for (auto& cook : cooks) cook.get();

    std::string aliases;
    for (const auto& [name, recipe] : book.sounds) {
        // One line for each pattern: a sound `x` that serves `a b` gives "a x" and "b x".
        for (const std::string& pattern : split(recipe.text("serves", ""))) aliases += pattern + " " + name + "\n";
    }
    std::ofstream list(output / "aliases.txt");
    if (!(list << aliases << std::flush)) throw std::runtime_error("cannot write the aliases");
}

}  // namespace sounds
