#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"

namespace engine {

class Mixer;

/// A built sound. Effects are WAV files, held in memory once played; tunes are Ogg files, streamed.
struct SoundClip {
    std::string name;
    std::string file;
    bool isTune = false;
};

enum class AudioMode {
    device,     ///< Plays on the default device, or is silent where there is none.
    silent,     ///< Finds clips and takes every call, but mixes nothing.
    recording,  ///< Writes the mix to a WAV file, a sixtieth of a second for each step().
};

/// The game's sounds and the output that AudioSources play on. Only one at a time may be other than silent.
class Audio : public Current<Audio> {
public:
    /// Indexes the built sounds in `folder`. A recording is complete once the Audio is gone.
    explicit Audio(const std::string& folder, AudioMode mode = AudioMode::silent, const std::string& recording = {});
    ~Audio();

    /// The clip that has or serves that bare name, which lives as long as the Audio.
    /// Null if there is none, and the name is reported as missing.
    const SoundClip* find(std::string_view name) const;
    bool has(std::string_view name) const { return lookUp(name) != nullptr; }

    /// Frees the samples of an effect that is not sounding. They are read again when it next plays.
    void release(const SoundClip* clip);

    /// Call once a step, also while the game is paused: it is what moves a recording on.
    void step();

    /// Told of every clip that a source starts, in every mode.
    std::function<void(const SoundClip&)> onPlay;

private:
    friend class AudioSource;

    const SoundClip* lookUp(std::string_view name) const;

    std::map<std::string, SoundClip, std::less<>> clips;
    /// Shell-style patterns of names, each with the clip that serves them.
    std::vector<std::pair<std::string, const SoundClip*>> aliases;
    std::unique_ptr<Mixer> mixer;
};

/// Something that sounds. No call waits for the disk or the device, and all are harmless without an Audio.
/// One tune plays at a time: starting one ends the tune of any source.
class AudioSource {
public:
    AudioSource();
    ~AudioSource() { stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Plays a clip once, over whatever else the source is playing. Null plays nothing.
    void playOneShot(const SoundClip* oneShot);
    /// Ends what the source is playing and starts `clip` from its beginning.
    void play();
    /// Ends the clip and every one-shot.
    void stop();

    float volume() const { return level; }
    /// Clamped to 0..1. Also changes what is already playing.
    void setVolume(float volume);

    const SoundClip* clip = nullptr;
    bool loop = false;

private:
    static Mixer* mixer();
    void start(const SoundClip* started, bool looping);

    int id;
    float level = 1;
};

}  // namespace engine
