#pragma once

#include <string>

namespace sounds {

/// Records a tune as an Ogg file that loops without a seam. Any doubt about the score is an error.
void makeTune(const std::string& tuneFile, const std::string& bandFile, const std::string& output);

}  // namespace sounds
