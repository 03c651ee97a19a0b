/*
 * Climbs two levels from the running program's own path: /opt/bin/game gives /opt/share/scrapwing.
 */
#include "engine/base/share_folder.h"

namespace engine {

std::filesystem::path shareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/scrapwing";
}

}  // namespace engine
