#pragma once

#include <string>

namespace services {

/// A new random GUID in its 36-character form, from the system's own randomness.
std::string newGuid();

}  // namespace services
