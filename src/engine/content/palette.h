#pragma once

#include "engine/base/string_map.h"
#include "engine/content/node.h"

namespace engine {

/// The named colours that all content draws on.
class Palette {
public:
    /// Takes in a map of names to "#rrggbb".
    void add(const Node& colours);

    /// The colour of a name, or none.
    const Color* find(std::string_view name) const;
    Color colour(const Node& name) const;

private:
    StringMap<Color> named;
};

}  // namespace engine
