#pragma once

#include <algorithm>

#include "engine/content/node.h"

namespace engine {

/// A list that is not empty, for which a single value may stand.
template <class T>
std::vector<T> oneOrMore(const Node& node) {
    if (!node.isList()) return {node.as<T>()};
    if (node.items().empty()) node.expected("at least one value");
    return node.as<std::vector<T>>();
}

/// The value a share t of the way along evenly spread values.
template <class T>
T sampled(const std::vector<T>& values, float t) {
    const float place = clamp(t, 0, 1) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace engine
