#pragma once

#include <array>

#include "engine/base/string_map.h"
#include "engine/content/node.h"

namespace engine {

/// The physics layers by name, and who meets whom.
class Layers {
public:
    static constexpr int count = 32;

    /// Takes in a map of names to {number, meets}. Two layers meet when either names the other.
    void add(const Node& table);

    int number(const Node& name) const;
    /// A bit for each layer that this one meets.
    uint32_t mask(int layer) const { return masks[layer]; }

private:
    StringMap<int> numbers;
    std::array<uint32_t, count> masks{};
};

}  // namespace engine
