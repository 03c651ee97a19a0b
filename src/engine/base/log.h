#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Says where log lines go from now on, and returns where they went. Until it is called they are dropped.
LogSink setLogSink(LogSink sink);

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
