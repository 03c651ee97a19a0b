/*
 * Lists, reads and writes sound files. Effects are read in two ways: readEffect gives the mixer
 * the raw samples of a file already in the right format, while decodeSound has SDL_mixer convert
 * any sound for measuring. Both give empty samples on failure, whereas writeWav throws.
 */
#include "engine/audio/sound_files.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/device.h"

namespace engine {

std::vector<SoundClip> listSounds(const std::string& folder) {
    std::vector<SoundClip> clips;
    // With an error code, a folder that is not there gives an empty list instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        const std::filesystem::path& file = entry.path();
        const bool isTune = file.extension() == ".ogg";
        if (isTune || file.extension() == ".wav") clips.push_back({file.stem(), file, isTune});
    }
    // A directory is read in no particular order; sorting makes the result the same each time.
    std::ranges::sort(clips, {}, &SoundClip::name);
    return clips;
}

std::vector<int16_t> readEffect(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return {};
    std::vector<int16_t> samples;
    // The mixer adds these samples to its output without converting them, so another rate, channel
    // count or sample type is refused. Such a file looks the same to the caller as an unreadable
    // one.
    if (format.freq == sampleRate && format.channels == 1 && format.format == AUDIO_S16SYS) {
        const auto* first = reinterpret_cast<const int16_t*>(bytes);
        samples.assign(first, first + size / sizeof(int16_t));
    }
    SDL_FreeWAV(bytes);
    return samples;
}

Wave decodeSound(const std::string& file) {
    // SDL_mixer converts to the format of the open device, so this must be open before loading. It
    // is why the bytes can be taken as stereo floats, even for a file with one channel.
    const AudioDevice decoder(AudioDevice::Output::none);
    Wave wave{.channels = AudioDevice::channels};
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        wave.samples.assign(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
    }
    return wave;
}

void writeWav(const std::string& file, const Wave& wave) {
    std::ofstream out(file, std::ios::binary);
    const auto number = [&out](uint32_t value, int bytes) {
        // WAV numbers have their lowest byte first, whatever the machine's own order: 44100, or
        // 0xAC44, is written as 44 AC 00 00.
        for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
    };
    constexpr int headerSize = 36, formatSize = 16, pcm = 1, sampleSize = 2;
    const auto dataSize = static_cast<uint32_t>(wave.samples.size() * sampleSize);
    out << "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header.
    number(headerSize + dataSize, 4);
    out << "WAVEfmt ";
    number(formatSize, 4);
    number(pcm, 2);
    number(wave.channels, 2);
    number(sampleRate, 4);
    number(sampleRate * wave.channels * sampleSize, 4);
    number(wave.channels * sampleSize, 2);
    number(8 * sampleSize, 2);
    out << "data";
    number(dataSize, 4);
    // Clamping comes before scaling, as a sample of 1.2 would otherwise exceed 16 bits and lose
    // its upper part. It is written as 32767.
    for (const float sample : wave.samples)
        number(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), sampleSize);
    // A failure to open the file or to write any part of it stays set in the stream, so this one
    // check covers them all.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file);
}

}  // namespace engine
