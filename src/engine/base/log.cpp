/*
 * Log lines go to one replaceable sink and problem lines to a second as well; an empty sink drops
 * its line, and a setter returns the old sink so that it can be put back.
 */
#include "engine/base/log.h"

#include <utility>

namespace engine {
namespace {

LogSink currentSink;
LogSink problemSink;

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

LogSink setProblemSink(LogSink sink) {
    return std::exchange(problemSink, std::move(sink));
}

void logLine(std::string_view line) {
    if (currentSink) currentSink(line);
}

void problemLine(std::string_view line) {
    logLine(line);
    if (problemSink) problemSink(line);
}

}  // namespace engine
