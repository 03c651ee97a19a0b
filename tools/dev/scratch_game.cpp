/*
 * Runs the game in a temporary folder; the folder is the first base class, so it is made before
 * Game is constructed and removed after Game is destroyed.
 */
#include "dev/scratch_game.h"

#include <cstdlib>

namespace dev {
namespace {

app::Game::Options keptIn(const std::filesystem::path& folder, app::Game::Options options) {
    options.folders = services::Folders::allIn(folder);
    return options;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scrapwing-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, remove_all reports failure without throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ScratchGame::ScratchGame(Options options) : Game(keptIn(path, std::move(options))) {
    step();
}

}  // namespace dev
