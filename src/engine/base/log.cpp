#include "engine/base/log.h"

#include <utility>

namespace engine {
namespace {

LogSink currentSink;

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void logLine(std::string_view line) {
    if (currentSink) currentSink(line);
}

}  // namespace engine
