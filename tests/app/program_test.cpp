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
    } cases[] = {{"", "no display"}, {"SDL_VIDEODRIVER=dummy", "OpenGL"}};
    for (const auto& [environment, message] : cases) {
        const TempDir data;
        const std::string command = fmt::format("env -i {0} timeout 20 '{1}' --data '{2}' 2> '{2}/errors'", environment,
                                                SCRAPWING, data.path().string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << environment;
        std::ifstream errors(data.path() / "errors");
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(errors), {}), testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace app
