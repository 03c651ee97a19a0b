/*
 * Works out where the player's files go, from the environment or from one given folder, and
 * creates nothing.
 */
#include "services/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace services {
namespace {

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

std::filesystem::path xdgFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, as the XDG specification asks.
    const bool isAbsolute = value && *value == '/';
    // With HOME=/home/me and XDG_STATE_HOME unset, the state folder is
    // /home/me/.local/state/scrapwing.
    return (isAbsolute ? value : homeFolder() / belowHome) / "scrapwing";
}

}  // namespace

Folders Folders::ofUser() {
    return {.config = xdgFolder("XDG_CONFIG_HOME", ".config"),
            .data = xdgFolder("XDG_DATA_HOME", ".local/share"),
            .state = xdgFolder("XDG_STATE_HOME", ".local/state")};
}

Folders Folders::allIn(const std::filesystem::path& folder) {
    // Made absolute now, so a later change of working directory does not move it.
    const auto absolute = std::filesystem::absolute(folder);
    return {.config = absolute, .data = absolute, .state = absolute};
}

}  // namespace services
