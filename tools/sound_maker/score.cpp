/*
 * Arranges a tune for a band as ABC notation with %%MIDI directives, each line kept with the place
 * in the sources that it came from. The Arranger first resolves the tune's form into Sections,
 * which know their chords and inherit what they lack. It then writes a header and one voice after
 * another: melody roles, riff roles, each drum, and a silent timekeeper. Voices are aligned by
 * nothing but their length, so whatever writes a section must fill exactly as many bars as it has,
 * with rests if need be.
 */
#include "score.h"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace sounds {
namespace {

// A part in the arrangement and its place in the mix. The pitch means nothing for the drummer.
struct Role {
    const char* name;
    /// For those who play the melody, semitones from it; for those who play riffs, their lowest root, as a MIDI note.
    int pitch;
    // Added to the instrument's own `gain` when the volume is set.
    double decibels;
    // As MIDI counts it: 64 is the middle, lower is left.
    int pan;
    int reverb;
};

constexpr Role melodyRoles[] = {{"lead", 0, 0, 64, 60}, {"under", -12, -5, 44, 60}, {"over", 12, -9, 84, 80}};
constexpr Role riffRoles[] = {
    {"bass", 33, -2, 64, 0}, {"pad", 48, -13, 50, 90}, {"rhythm", 48, -8, 30, 40}, {"figure", 55, -8, 98, 70}};
constexpr Role drummer = {"drums", 0, 0, 64, 30};
// General MIDI keeps this channel for percussion. Roles and timekeeper count up from 1 and must
// stay below it; they now end at 8.
constexpr int drumChannel = 10;
constexpr int ringingBars = 2;

// Semitones above the root. notesOf reads the second and third without checking, so a shape needs
// at least three; a fourth serves as the seventh.
const std::map<std::string, std::vector<int>> chordShapes = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}},   {"aug", {0, 4, 8}}};

struct Chord {
    // Semitones above C, from -1 for Cb to 12 for B#. atOrAbove puts it into an octave.
    int root;
    std::vector<int> shape;
};

/// The chords of a bar, which share it equally.
using Bar = std::vector<Chord>;

Chord readChord(const std::string& name, const Source& source) {
    // A letter's position in this string is its distance from C in semitones, the spaces standing
    // for the black keys. Bbm7 gives 11 for B, less 1 for the flat, so root 10 with the shape m7.
    const size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const auto shape = chordShapes.find(name.substr(accidental ? 2 : 1));
    if (letter == std::string_view::npos || shape == chordShapes.end()) source.fail(name + " is not a chord");
    return {static_cast<int>(letter) + accidental, shape->second};
}

int atOrAbove(int lowest, int note) {
    // The lowest note of the same name that is not under `lowest`. A remainder may be negative in
    // C++, hence the second one: C over 33 gives -9, then 3, so 36.
    return lowest + ((note - lowest) % 12 + 12) % 12;
}

// Turns one step letter into MIDI notes over the chord; none means a rest. The root lies within
// the octave that starts at `lowest`, so for a G over 48 it is 55, with the third at 59 and the
// fifth at 62.
std::vector<int> notesOf(char step, const Chord& chord, int lowest, const Source& riff) {
    const int root = atOrAbove(lowest, chord.root), third = root + chord.shape[1], fifth = root + chord.shape[2];
    switch (step) {
        case '.': return {};
        case 'l': return {fifth - 12};
        case '1': return {root};
        case 'b': return {root + 1};
        case '3': return {third};
        case '5': return {fifth};
        // A chord without a seventh of its own gets the minor one.
        case '7': return {root + (chord.shape.size() > 3 ? chord.shape[3] : 10)};
        case '8': return {root + 12};
        case 't': return {third + 12};
        case 'w': return {fifth + 12};
        // Root and fifth, both an octave down if the root is more than 3 above `lowest`, so this
        // root lies between 8 below it and 3 above.
        case 'p': return {root - 12 * (root > lowest + 3), fifth - 12 * (root > lowest + 3)};
        case 'c': break;
        default: riff.fail(fmt::format("'{}' is not one of: l 1 b 3 5 7 8 t w p c - .", step));
    }
    // Keeping every chord within the same octave moves each voice by the shortest way.
    std::vector<int> notes;
    // Folds each note into the octave from `lowest` + 5. Over 48, G stays 55, 59, 62, while C
    // becomes 60, 64, 55: the two share the 55 and the others move little.
    for (const int interval : chord.shape) notes.push_back(atOrAbove(lowest + 5, root + interval));
    return notes;
}

std::string abcOf(const std::vector<int>& notes) {
    // Every note carries its accidental, naturals too, so neither the key nor an earlier
    // accidental in the bar can alter it.
    constexpr const char* names[] = {"=c", "^c", "=d", "^d", "=e", "=f", "^f", "=g", "^g", "=a", "^a", "=b"};
    std::string abc;
    for (const int note : notes) {
        // ABC writes 72 as c and 60 as C, then adds an apostrophe or a comma for each octave
        // beyond: 84 is =c', 48 is =C,. Notes must not be negative.
        const int octave = note / 12 - 6;
        abc += names[note % 12];
        if (octave < 0) abc.back() = static_cast<char>(std::toupper(abc.back()));
        abc += octave < 0 ? std::string(-octave - 1, ',') : std::string(octave, '\'');
    }
    return notes.empty() ? "z" : notes.size() == 1 ? abc : "[" + abc + "]";
}

/// A stretch of the tune. What it does not say, it takes from the section that it is `like`.
class Section {
public:
    Section(const Source& sections, const Source& name) {
        // Follows `like` from section to section, nearest first, until one has none.
        for (std::string next = name.text(); !next.empty(); next = chain.back().text("like", "")) {
            if (!sections.has(next)) name.fail("there is no section " + next);
            // A chain longer than the number of sections must have repeated one. If two are like
            // each other, the third link makes it 3 against 2 and the next pass fails.
            if (chain.size() > sections.entries().size()) name.fail("this section is like itself");
            chain.push_back(sections[next]);
            chain.back().allowOnly("like chords melody lead under over bass pad rhythm figure drums fill");
        }
        const Source chords = need("chords");
        // Each word is a bar, and commas divide it: Am,G is one bar of two chords.
        for (const std::string& bar : split(chords.text())) {
            bars.emplace_back();
            for (const std::string& chord : split(bar, ",")) bars.back().push_back(readChord(chord, chords));
        }
    }

    // The nearest section that has the key decides. The word `none` ends the search there, so a
    // section can silence a part that it would otherwise inherit.
    std::optional<Source> find(const std::string& key) const {
        const auto giver = std::ranges::find_if(chain, [&](const Source& section) { return section.has(key); });
        if (giver == chain.end() || (*giver)[key].text() == "none") return {};
        return (*giver)[key];
    }

    Source need(const std::string& key) const {
        // Reported at the section that was asked for, even if it is like others.
        if (!find(key)) chain.front().fail(fmt::format("expected '{}'", key));
        return *find(key);
    }

    std::vector<Bar> bars;

private:
    // The section itself first, then those it falls back on. It is never empty once constructed.
    std::vector<Source> chain;
};

class Arranger {
public:
    Arranger(const Source& tune, const Source& band) : tune(tune), band(band) {
        tune.allowOnly("title key eighths tempo kit form sections");
        eighths = static_cast<int>(tune.number("eighths", 8));
        for (const Source& name : tune["form"].items()) form.emplace_back(tune["sections"], name);
    }

    // To be called once for each Arranger, since the bars, lines and voice numbers add up in its
    // fields.
    Score arrange() {
        const int tempo = static_cast<int>(tune["tempo"].number());
        // A quarter note lasts 60 / tempo seconds and an eighth 30 / tempo, so a bar of 8 eighths
        // at 120 lasts 2 seconds.
        score.barSeconds = eighths * 30.0 / tempo;
        for (const Section& section : form) score.bars += section.bars.size();
        write(tune, fmt::format("X:1\nT:{}\nM:{}/8\nL:1/8\nQ:1/4={}", tune["title"].text(), eighths, tempo));
        // ABC ends the header with the key, so this has to come after the other fields.
        write(tune["key"], "K:" + tune["key"].text());

        int channel = 0;
        for (const Role& role : melodyRoles) {
            writeVoice(++channel, [&](const Section& section) { writeMelody(section, role); });
        }
        for (const Role& role : riffRoles) {
            writeVoice(++channel, [&](const Section& section) { writeRiff(section, role); });
        }
        for (const auto& drum : band["drums"].entries()) {
            // Each drum is a voice of its own, though all share one channel.
            writeVoice(drumChannel,
                       [&](const Section& section) { writeDrum(section, drum.first, drum.second.number()); });
        }
        writeTimekeeper(++channel);
        return score;
    }

private:
    void write(const Source& origin, const std::string& abc) {
        for (const std::string& line : split(abc, "\n")) score.lines.push_back({line, origin.place()});
    }

    void writeRests(size_t bars) {
        while (bars-- > 0) write(tune, fmt::format("z{}|", eighths));
    }

    void writeVoice(int channel, const auto& writeSection) {
        // Voices are numbered apart from channels, because the drums share theirs.
        write(tune, fmt::format("V:{}\n%%MIDI channel {}", ++voices, channel));
        // Accents fall on every third eighth where the bar divides by three, as in 6/8, and
        // otherwise on every second. Without a chord attack the notes of a chord start together.
        write(tune, fmt::format("%%MIDI beat 108 100 90 {}\n%%MIDI chordattack 0", eighths % 3 ? 2 : 3));
        // The kit is set once for the whole voice, whereas the other parts set their instrument in
        // each section.
        if (channel == drumChannel) writeInstrument(tune["kit"], tune["kit"].text(), drummer);
        writeRests(1);
        for (const Section& section : form) writeSection(section);
        writeRests(ringingBars);
    }

    /// The recording stops with the last note, so one that cannot be heard lasts until the others have rung out.
    void writeTimekeeper(int channel) {
        write(tune, fmt::format("V:{}\n%%MIDI channel {}\n%%MIDI control 7 0", ++voices, channel));
        // Rests for the tune and the ringing, then a note of one bar: as long as the lead-in bar,
        // the tune and the ringing bars of the other voices.
        writeRests(score.bars + ringingBars);
        write(tune, fmt::format("C{}|", eighths));
    }

    void writeInstrument(const Source& origin, const std::string& name, const Role& role) {
        if (!band["instruments"].has(name)) origin.fail("the band has no " + name);
        const Source instrument = band["instruments"][name];
        instrument.allowOnly("program gain");
        constexpr double plainVolume = 72;
        // Loudness goes with the square of MIDI volume, hence 40 and not 20. At 0 dB the volume is
        // 72, at -5 dB 54; from about 10 dB up it would pass 127, the most a controller takes, and
        // is held there.
        const double volume = plainVolume * std::pow(10, (role.decibels + instrument.number("gain", 0)) / 40);
        write(origin, fmt::format("%%MIDI program {}", instrument["program"].text()));
        write(origin, fmt::format("%%MIDI control 7 {:.0f}\n%%MIDI control 10 {}\n%%MIDI control 91 {}",
                                  std::min(volume, 127.0), role.pan, role.reverb));
    }

    void writeMelody(const Section& section, const Role& role) {
        const std::optional<Source> player = section.find(role.name);
        if (!player) return writeRests(section.bars.size());
        const Source melody = section.need("melody");
        // Bars are counted by their closing lines, so the last one needs its '|' too and a double
        // line counts twice.
        const size_t bars = std::ranges::count(melody.text(), '|');
        if (bars != section.bars.size()) {
            melody.fail(fmt::format("{} bars of melody over {} of chords", bars, section.bars.size()));
        }
        writeInstrument(*player, player->text(), role);
        write(melody, fmt::format("%%MIDI transpose {}\n{}", role.pitch, melody.text()));
    }

    void writeRiff(const Section& section, const Role& role) {
        const std::optional<Source> riff = section.find(role.name);
        if (!riff) return writeRests(section.bars.size());
        const std::vector<std::string> words = split(riff->text());
        if (words.size() < 2) riff->fail("expected an instrument and a bar or more of steps");
        writeInstrument(*riff, words[0], role);
        for (size_t bar = 0; bar < section.bars.size(); ++bar) {
            // The words after the instrument repeat as often as needed, afresh in each section:
            // three patterns over four bars play 1, 2, 3, 1.
            write(*riff, riffBar(words[1 + bar % (words.size() - 1)], section.bars[bar], role, *riff));
        }
    }

    std::string riffBar(const std::string& steps, const Bar& chords, const Role& role, const Source& riff) const {
        // Chords share the steps equally: of 8 steps under 2 chords, 0 to 3 belong to the first
        // and 4 to 7 to the second.
        const auto chordAt = [&](size_t step) { return step * chords.size() / steps.size(); };
        std::string abc;
        // A bar cannot open with a hold: notesOf refuses '-', so nothing is carried over from the
        // bar before.
        char sounding = '-';
        for (size_t start = 0, end = 0; start < steps.size(); start = end) {
            // A held note is struck again when the chord changes under it.
            if (steps[start] != '-') sounding = steps[start];
            // At the end of the string steps[end] is the terminating zero, which is not '-', so
            // the loop stops there. With 1------- over two chords, the first note ends at step 4
            // and the new root is struck for the other four.
            for (++end; steps[end] == '-' && chordAt(end) == chordAt(start);) ++end;
            abc += abcOf(notesOf(sounding, chords[chordAt(start)], role.pitch, riff));
            abc += lengthOf(end - start, steps, riff);
        }
        return abc + "|";
    }

    void writeDrum(const Section& section, const std::string& drum, int note) {
        const std::optional<Source> groove = section.find("drums"), fill = section.find("fill");
        for (size_t bar = 0; bar < section.bars.size(); ++bar) {
            // The fill takes the place of the groove in a section's last bar. A drum that the fill
            // does not mention rests there.
            const std::optional<Source>& name = fill && bar + 1 == section.bars.size() ? fill : groove;
            const std::optional<Source> line = name ? drumLine(*name, drum) : std::nullopt;
            if (!line) {
                writeRests(1);
                continue;
            }
            const std::vector<std::string> cycle = split(line->text());
            write(*line, drumBar(cycle.at(bar % cycle.size()), note, *line));
        }
    }

    std::optional<Source> drumLine(const Source& name, const std::string& drum) const {
        if (!band["grooves"].has(name.text())) name.fail("the band has no groove " + name.text());
        const Source groove = band["grooves"][name.text()];
        // All of the groove's drums are checked, whichever one is asked for; a misspelt one would
        // otherwise never be played, without a word.
        for (const auto& [played, line] : groove.entries()) {
            if (!band["drums"].has(played)) line.fail("the band has no drum " + played);
        }
        return groove.has(drum) ? std::optional(groove[drum]) : std::nullopt;
    }

    std::string drumBar(const std::string& steps, int note, const Source& line) const {
        // Strokes differ in loudness alone, from loud to soft.
        static const std::map<char, std::string> strokes = {{'X', "!ff!"}, {'x', "!mf!"}, {'o', "!p!"}};
        std::string abc;
        for (const char step : steps) {
            if (step != '.' && !strokes.contains(step)) line.fail(fmt::format("'{}' is not one of: X x o .", step));
            abc += (step == '.' ? "z" : strokes.at(step) + abcOf({note})) + lengthOf(1, steps, line);
        }
        return abc + "|";
    }

    std::string lengthOf(size_t count, const std::string& steps, const Source& origin) const {
        const size_t sixteenths = 2 * eighths;
        // A step must be a whole number of sixteenths. In 8/8, which has 16, 8 steps fit and 12 do
        // not; in 6/8, 12 do.
        if (sixteenths % steps.size()) origin.fail(fmt::format("{} does not fit a bar of {}/8", steps, eighths));
        // The header sets the unit to an eighth, so sixteenths are written as halves: 3 of 8 steps
        // in 8/8 give 6/2.
        return fmt::format("{}/2", count * sixteenths / steps.size());
    }

    const Source& tune;
    const Source& band;
    int eighths;
    std::vector<Section> form;
    int voices = 0;
    Score score;
};

}  // namespace

Score arrange(const Source& tune, const Source& band) {
    return Arranger(tune, band).arrange();
}

}  // namespace sounds
