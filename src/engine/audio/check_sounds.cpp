/*
 * Decodes each sound in a folder, measures it and collects the faults as lines of text. Faults of
 * a single sound come first, in order of name; tunes are then compared with each other, which
 * needs the loudness of them all. Limits on loudness are in LUFS or dB, and those on peaks and
 * silence are in sample values where 1 is full scale.
 */
#include "engine/audio/check_sounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/device.h"
#include "engine/audio/sound_files.h"

namespace engine {
namespace {

constexpr double quietestLoudness = -50;
constexpr float highestPeak = 0.99f;
constexpr double shortestTune = 60;
constexpr double widestLoudnessSpread = 3;

/// The last and the first tenth of a second, joined as they are when the tune comes round.
std::vector<float> loopJoint(const Wave& tune) {
    // For a stereo tune this is 4410 frames, or 8820 samples, from each end. A shorter tune gives
    // all of itself twice.
    const size_t reach = std::min<size_t>(sampleRate / 10 * tune.channels, tune.samples.size());
    std::vector<float> joint(tune.samples.end() - reach, tune.samples.end());
    joint.insert(joint.end(), tune.samples.begin(), tune.samples.begin() + reach);
    return joint;
}

bool hasGap(std::span<const float> joint) {
    constexpr float silence = 0.001f;
    // Counted in samples, not frames: 441 frames of two channels make 882 samples in a row, a
    // hundredth of a second, that must all be below the level.
    constexpr int longestSilence = sampleRate / 100 * AudioDevice::channels;
    const auto isSilent = [](float sample, float level) { return std::abs(sample) < level; };
    return std::search_n(joint.begin(), joint.end(), longestSilence, silence, isSilent) != joint.end();
}

/// A click is a leap at the joint well beyond any that the music makes around it.
bool hasClick(std::span<const float> joint) {
    constexpr size_t channels = AudioDevice::channels;
    float atJoint = 0, elsewhere = 0;
    for (size_t at = channels; at < joint.size(); ++at) {
        // The first frame after the middle is the one whose step from its predecessor crosses the
        // loop. In a joint of 17640 samples that is frame 4410. Each sample is compared with the
        // one a frame earlier, so left is never measured against right.
        float& largest = at / channels == joint.size() / 2 / channels ? atJoint : elsewhere;
        largest = std::max(largest, std::abs(joint[at] - joint[at - channels]));
    }
    return atJoint > 2 * elsewhere;
}

std::vector<std::string> faultsOf(const SoundClip& clip, const Wave& wave) {
    // An effect must also pass readEffect, which is stricter than the decoder: a stereo WAV file
    // decodes well, yet the mixer would get no samples from it.
    if (wave.samples.empty() || (!clip.isTune && readEffect(clip.file).empty())) return {"cannot be played"};
    if (peakLoudnessOf(wave) < quietestLoudness) return {"is silent"};
    std::vector<std::string> faults;
    if (peakOf(wave.samples) > highestPeak) faults.push_back("clips");
    if (!clip.isTune) return faults;
    if (wave.seconds() < shortestTune) faults.push_back(fmt::format("is under a minute ({:.1f} s)", wave.seconds()));
    const std::vector<float> joint = loopJoint(wave);
    if (hasGap(joint)) faults.push_back("has a gap at its loop");
    if (hasClick(joint)) faults.push_back("has a click at its loop");
    return faults;
}

}  // namespace

std::vector<std::string> checkSounds(const std::string& folder) {
    const std::vector<SoundClip> clips = listSounds(folder);
    if (clips.empty()) return {folder + " holds no sounds"};

    // Each decodeSound opens a device of its own. While this one is held, those share it instead
    // of starting and ending the audio system for every file.
    const AudioDevice openThroughout(AudioDevice::Output::none);
    std::vector<std::string> faults;
    std::multimap<double, std::string> tunesByLoudness;
    for (const SoundClip& clip : clips) {
        const Wave wave = decodeSound(clip.file);
        for (const std::string& fault : faultsOf(clip, wave)) faults.push_back(clip.name + " " + fault);
        if (clip.isTune && !wave.samples.empty()) tunesByLoudness.emplace(loudnessOf(wave), clip.name);
    }
    for (const auto& [loudness, name] : tunesByLoudness) {
        const auto& [most, loudest] = *tunesByLoudness.rbegin();
        // Tunes come quietest first, so the first one within the spread ends the search. With
        // tunes at -20, -15 and -14, the first is reported as 6 dB quieter and the second, 1 dB
        // away, stops the loop.
        if (most - loudness <= widestLoudnessSpread) break;
        faults.push_back(fmt::format("{} is {:.1f} dB quieter than {}", name, most - loudness, loudest));
    }
    return faults;
}

}  // namespace engine
