#include "app/game_log.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"

namespace app {
namespace {

/// Past this the log is begun again, and the one before is kept beside it.
constexpr std::uintmax_t mostBytes = 1 << 20;

void printLine(FILE* stream, std::string_view line) {
    fmt::print(stream, "{}\n", line);
    std::fflush(stream);
}

}  // namespace

GameLog::GameLog(const std::filesystem::path& path, bool alsoToTerminal) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (std::filesystem::file_size(path, ignored) > mostBytes && !ignored) {
        std::filesystem::rename(path, path.string() + ".old", ignored);
    }
    // Appended to, for two copies of the game may share the folder.
    file.open(path, std::ios::app);
    if (file) file << fmt::format("Scrapwing started {:%F %T}\n", std::chrono::system_clock::now()) << std::flush;

    engine::setLogSink([this, alsoToTerminal](std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (file) file << line << '\n' << std::flush;
        if (alsoToTerminal) printLine(stdout, line);
    });
    engine::setProblemSink([alsoToTerminal](std::string_view line) {
        if (!alsoToTerminal) printLine(stderr, line);
    });
}

GameLog::~GameLog() {
    engine::setLogSink(nullptr);
    engine::setProblemSink(nullptr);
}

bool GameLog::isAskedForVerbose() {
    const char* value = std::getenv(verboseVariable);
    return value && *value && std::string_view(value) != "0";
}

}  // namespace app
