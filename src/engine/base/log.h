#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Says where log lines go from now on, and returns where they went. Until it is called they are dropped.
LogSink setLogSink(LogSink sink);
/// Says where problems go as well, those that a player may have to act on, and returns where they went.
LogSink setProblemSink(LogSink sink);

void logLine(std::string_view line);
/// A log line that tells of a problem, such as a sound card that cannot be opened or a file that cannot be written.
void problemLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    problemLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
