#pragma once

#include <string>

namespace services {

/// The date and time now, by a strftime pattern.
std::string formatLocalTime(const char* pattern);

}  // namespace services
