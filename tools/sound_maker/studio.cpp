/*
 * Passes audio to and from SoX as headerless 32-bit floats in files of one temporary folder, which
 * lives as long as its Studio. input() writes a wave and returns the arguments that describe it,
 * and run() starts the program and waits for it. The scratch names are fixed, so each call
 * overwrites the files of the one before.
 */
#include "studio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "source.h"

namespace sounds {
namespace {

/// With the same noise at every build.
const Command repeatableSox = {"sox", "-R", "-V1"};

std::string contentsOf(const std::string& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

Command rawFormat(int channels) {
    return split(fmt::format("-t f32 -r {} -c {}", engine::sampleRate, channels));
}

}  // namespace

Command operator+(Command first, const Command& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Studio::Studio() {
    // mkdtemp() replaces the X's in this very string, so the name is only final after the call.
    std::string name = std::filesystem::temp_directory_path() / "sound-maker-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    folder = name;
}

Studio::~Studio() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Studio::run(const Command& command) const {
    std::vector<char*> args;
    // These pointers borrow the words of the command, which must stay unchanged until the spawn.
    for (const std::string& word : command) args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);

    const std::string printed = scratch("printed");
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of stdout, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, args[0], &redirect, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&redirect);
    // posix_spawnp() returns the error number itself.
    if (error) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], contentsOf(printed)));
    }
    return contentsOf(printed);
}

Wave Studio::sox(const Command& input, const std::string& effects, int channels) const {
    run(repeatableSox + input + rawFormat(channels) + Command{scratch("out")} + split(effects));
    const std::string bytes = contentsOf(scratch("out"));
    // Without a header, size alone gives the count: 8000 bytes are 2000 samples, or 1000 per
    // channel in stereo.
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

Command Studio::input(const Wave& wave) const {
    std::ofstream out(scratch("in"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float));
    // Flushing brings write errors out here, before SoX reads the file.
    if (!out.flush()) throw std::runtime_error("cannot write " + scratch("in"));
    return rawFormat(wave.channels) + Command{scratch("in")};
}

void Studio::save(const Wave& wave, const std::filesystem::path& file, const std::string& options) const {
    // A bare file name has no parent path; absolute() gives it the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    run(repeatableSox + input(wave) + split(options) + Command{file});
}

void amplify(Wave& wave, double decibels) {
    // 20 dB multiplies samples by 10, and -20 dB by 0.1.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : wave.samples) sample *= gain;
}

void master(Wave& wave, double decibels) {
    amplify(wave, decibels);
    engine::Limiter().apply(wave.samples, wave.channels);
}

}  // namespace sounds
