#pragma once

#include "engine/content/template.h"

namespace engine {

/// Builds the template of that name from its definition in the current library.
Blueprint readBlueprint(const std::string& name, const Node& definition);

}  // namespace engine
