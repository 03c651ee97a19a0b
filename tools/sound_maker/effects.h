#pragma once

#include <filesystem>

namespace sounds {

/// Replaces the WAV files and the list of aliases in `output` with those of the recipes. See docs/sound.md.
void makeEffects(const std::filesystem::path& recipes, const std::filesystem::path& output);

}  // namespace sounds
