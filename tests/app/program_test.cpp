#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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
        const std::string command = fmt::format("env -i {0} timeout 20 '{1}' --data '{2}' 2> '{2}/errors'", environment,
                                                SCRAPWING, data.path().string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << environment;
        std::ifstream errors(data.path() / "errors");
        // What to do comes first, before any complaint of a library that looked for a display.
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(errors), {}), testing::StartsWith(message));
    }
}

}  // namespace
}  // namespace app
