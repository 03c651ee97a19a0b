/*
 * Reads the command line, chooses the folders and plays the game in a window until the main loop
 * returns. The locals of play are destroyed in reverse order, so the log and the window outlive
 * the game. An exception from any of it ends in main as one line and exit code 1.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <random>

#include "app/game.h"
#include "app/game_log.h"
#include "engine/base/log.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "services/data_folder.h"

namespace app {
namespace {

void play(const services::Folders& folders, bool verbose) {
    const services::DataFolder data(folders.data);
    // Ahead of the window and the game, so that what they log while starting reaches the file.
    const GameLog log(folders.state / "scrapwing.log", verbose || GameLog::isAskedForVerbose());
    engine::Window window("Scrapwing");
    Game game({.folders = folders,
               .audio = engine::AudioMode::device,
               .seed = std::random_device()(),
               .useLocalServer = true});
    engine::Graphics graphics;
    engine::runMainLoop(window, graphics, [&] {
        game.step();
        return !game.isQuitting();
    });
    // Runs however the loop came to return, while the game still exists. An exception skips it.
    Game::saveOnQuit();
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    CLI::App command("Scrapwing, a side-scrolling shoot-'em-up");
    std::string data;
    command
        .add_option("--data", data,
                    "Keep the settings, the profile and the logs in this folder, not below ~/.config and ~/.local")
        ->type_name("DIR");
    bool verbose = false;
    command.add_flag("--verbose", verbose,
                     fmt::format("Show the log on the terminal too, as {}=1 does", app::GameLog::verboseVariable));
    // Returns from main by itself after --help or on a bad argument.
    CLI11_PARSE(command, argc, argv);

    try {
        app::play(data.empty() ? services::Folders::ofUser() : services::Folders::allIn(data), verbose);
    } catch (const std::exception& error) {
        // The log is already gone by now, so this goes straight to stderr.
        fmt::print(stderr, "scrapwing: {}\n", error.what());
        return 1;
    }
}
