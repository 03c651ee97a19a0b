#pragma once

#include <memory>
#include <vector>

namespace engine {

struct Model;

/// A large model cut into stretches that can be culled one by one. The further back they lie, the longer they are.
/// What lies below `hiddenBelow` is cut off.
std::vector<std::unique_ptr<Model>> cutIntoChunks(const Model& whole, float hiddenBelow);

}  // namespace engine
