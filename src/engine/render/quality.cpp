/*
 * Holds the one quality level that all drawing shares, 0 until it is set.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace engine {
namespace {

int chosenLevel = 0;

}  // namespace

int qualityLevel() {
    return chosenLevel;
}

void setQualityLevel(int level) {
    chosenLevel = std::clamp(level, 0, 2);
}

}  // namespace engine
