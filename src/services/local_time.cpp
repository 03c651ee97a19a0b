/*
 * Formats the current local time in a 64-byte buffer; a result that does not fit comes back empty,
 * as strftime then returns 0.
 */
#include "services/local_time.h"

#include <ctime>

namespace services {

std::string formatLocalTime(const char* pattern) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace services
