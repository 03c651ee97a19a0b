#pragma once

#include "engine/content/node.h"

namespace engine {

/// The node with every $name of the map `values` filled in. A value that is just "$name" becomes whatever was given,
/// list or map included; within a longer text it is spliced in. Other names stay as they are, and so does the
/// index inside anything that repeats by an index of the same name.
Node substitute(const Node& node, const Node& values);

/// The name by which a repeated child or shape counts its copies, or nothing if it does not repeat.
std::string_view indexNameOf(const Node& map);

}  // namespace engine
