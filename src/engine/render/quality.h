#pragma once

namespace engine {

/// 0 is Fast, 1 Good, 2 Best. The higher two add anti-aliasing, glow and denser scenery.
int qualityLevel();
/// A level beyond those is held within them.
void setQualityLevel(int level);

}  // namespace engine
