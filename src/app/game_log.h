#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

namespace app {

/// Where the log lines go while it lives: to a file, and to the terminal too when asked to. Problems always reach the
/// terminal, for they may be something that the player has to act on.
class GameLog {
public:
    GameLog(const std::filesystem::path& file, bool alsoToTerminal);
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;
    ~GameLog();

    /// Asked for with this set to anything but empty or 0.
    static constexpr const char* verboseVariable = "SCRAPWING_VERBOSE";
    static bool isAskedForVerbose();

private:
    std::mutex mutex;
    std::ofstream file;
};

}  // namespace app
