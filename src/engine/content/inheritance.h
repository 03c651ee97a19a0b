#pragma once

#include "engine/content/node.h"

namespace engine {

/// The object with its parameters filled in and laid over everything that it builds on, so that `base`, `with` and
/// `params` are gone. Maps merge key by key, "none" takes a key away, lists of children and `moreShapes` are added
/// to, and everything else is replaced.
Node flatten(const Node& object);

/// Children as a list, each carrying its `name` if it was stated as a key.
std::vector<Node> listChildren(const Node& children);

}  // namespace engine
