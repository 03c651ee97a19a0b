#pragma once

#include <filesystem>

#include "app/game.h"

namespace dev {

/// A folder that lasts as long as this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path path;
};

/// The real game on a throw-away profile, at its title screen.
class ScratchGame : private ScratchFolder, public app::Game {
public:
    explicit ScratchGame(Options options = {});
};

}  // namespace dev
