#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/levels.h"

namespace sounds {

using engine::Wave;
using Command = std::vector<std::string>;

Command operator+(Command first, const Command& second);

/// Runs the outside programs, with a scratch folder for what passes between them. For one thread at a time.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    std::string scratch(const std::string& name) const { return folder / name; }

    /// Returns what the program printed, or throws that if it fails. No shell is involved.
    std::string run(const Command& command) const;

    /// What SoX makes of an input (its options and name) with these effects.
    Wave sox(const Command& input, const std::string& effects, int channels = 1) const;
    /// The SoX input for a wave.
    Command input(const Wave& wave) const;
    /// Saves in the format that the file's extension names.
    void save(const Wave& wave, const std::filesystem::path& file, const std::string& options) const;

private:
    std::filesystem::path folder;
};

void amplify(Wave& wave, double decibels);

/// Amplifies for the last time: whatever would then clip is limited.
void master(Wave& wave, double decibels);

}  // namespace sounds
