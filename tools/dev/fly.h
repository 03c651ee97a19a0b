#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dev {

struct FlyOptions {
    int map = 1;
    int character = 0;
    std::vector<int> pets;
    int power = 0;
    /// The character's level; 0 leaves it as on a new profile.
    int level = 0;
    std::string difficulty = "normal";
    int seed = 0;
    int checkpoint = 0;
    bool isInvulnerable = false;
    int mostTicks = 60000;

    /// Where to save a picture every so many ticks; nothing is drawn without it.
    std::string shots;
    int every = 600;
    /// Of the screen; empty for 1280 by 720.
    std::vector<int> size;
    /// Also draws the ticks between the pictures, as a window would.
    bool drawsEveryTick = false;
    int quality = 0;
    /// A WAV file for what would have been heard.
    std::string recording;
};

/// Lets the autopilot fly a map in the real game, and reports on it in one line of JSON. Once in a process.
std::string fly(const FlyOptions& options);

}  // namespace dev
