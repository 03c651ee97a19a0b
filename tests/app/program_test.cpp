/*
 * Runs the built program through the shell in situations where it cannot start, and checks its
 * exit status and what it writes to standard error. Each case catches the error output in a file
 * inside a temporary folder and reads it back after the program has ended.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/temp_dir.h"

namespace app {
namespace {

TEST(Program, SaysWhyItCannotStartAndFails) {
    const struct {
        const char* environment;
        const char* message;
    } cases[] = {{"",
                  "scrapwing: There is no display to open a window on. Start Scrapwing from a desktop session, or "
                  "set DISPLAY"},
                 {"DISPLAY=:1000", "scrapwing: There is no display to open a window on. Start Scrapwing"},
                 {"SDL_VIDEODRIVER=dummy", "scrapwing: OpenGL ES 3.0 is needed"}};
    for (const auto& [environment, message] : cases) {
        const TempDir data;
        // "env -i" empties the environment, so a DISPLAY of the session running the tests cannot
        // leak in and only the case's own variable is set.
        const std::string command = fmt::format("env -i {0} timeout 20 '{1}' --data '{2}' 2> '{2}/errors'", environment,
                                                SCRAPWING, data.path().string());
        const int status = std::system(command.c_str());
        // The program must end by itself with 1: when the time runs out, timeout returns 124
        // instead.
        EXPECT_EQ(WEXITSTATUS(status), 1) << environment;
        std::ifstream errors(data.path() / "errors");
        // What to do comes first, before any complaint of a library that looked for a display.
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(errors), {}), testing::StartsWith(message));
    }
}

TEST(Program, NamesADataFolderThatItCannotUseAndWhatIsWrongWithIt) {
    const TempDir dir;
    // The program may run as another user below, who has to be able to pass through this folder.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    // An ordinary file, so a folder beneath it cannot be made, whoever tries.
    const auto file = dir.write("file", "");
    std::filesystem::create_directory(dir.path() / "sealed");
    // Owner and others may list and enter but not write, so the case holds both for an ordinary
    // user running the tests and for the user that root switches to.
    std::filesystem::permissions(dir.path() / "sealed",
                                 std::filesystem::perms::others_read | std::filesystem::perms::others_exec |
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root may write anywhere, so the sealed folder is tried as another user.
    const std::string asOther = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    const struct {
        std::filesystem::path data;
        const char* problem;
    } cases[] = {{file / "data", "cannot be made: Not a directory"},
                 {dir.path() / "sealed", "cannot be written: Permission denied"}};
    for (const auto& [data, problem] : cases) {
        // The shell opens the error file before env and setpriv run, so that happens with the
        // rights of the user running the tests, not those of the other user.
        const std::string command = fmt::format("env -i {} timeout 20 '{}' --data '{}' 2> '{}/errors'", asOther,
                                                SCRAPWING, data.string(), dir.path().string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << data;
        std::ifstream errors(dir.path() / "errors");
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(errors), {}),
                    testing::HasSubstr(fmt::format("The data folder {} {}", data.string(), problem)));
    }
}

}  // namespace
}  // namespace app
