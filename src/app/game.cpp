/*
 * Joins sound, services and engine, registers components and content, and builds the scene from
 * the template named "game". The engine reaches the services only through the two hooks set here.
 * Members are destroyed in reverse order, so the engine goes before the services that its hooks
 * use.
 */
#include "app/game.h"

#include "engine/base/missing.h"
#include "engine/base/share_folder.h"
#include "game/components.h"
#include "game/enemies/kind_registry.h"
#include "game/flow/profile.h"
#include "game/flow/profile_keys.h"

namespace app {
namespace {

std::filesystem::path contentFolder() {
    return engine::shareFolder() / "content";
}

}  // namespace

Game::Game(const Options& options)
    : audio(engine::shareFolder() / "sounds", options.audio, options.recording),
      services({.folders = options.folders,
                .contentFolder = contentFolder(),
                .useLocalServer = options.useLocalServer,
                .line = options.line,
                .profileKinds = game::GameUI::profileKinds()}),
      engine(options.seed) {
    // Both hooks hold this, so a Game has to stay where it was constructed.
    engine.updateServices = [this] { services.update(); };
    engine.ui.localise = [this](std::string_view term) {
        // A missing term is reported, but text() is still asked and decides what is shown.
        if (!services.localisation.hasTerm(term)) engine::reportMissing("text", term);
        return services.localisation.text(term);
    };
    game::addComponents(engine.library);
    engine.library.addFolder(contentFolder());
    game::checkEnemyKinds();

    const engine::Template scene = engine.library.find("game");
    if (!scene) throw engine::ContentError(contentFolder().string() + ": expected a template named \"game\"");
    engine::instantiate(*scene);
}

void Game::saveOnQuit() {
    game::GameUI::saveOnQuit();
}

void Game::step() {
    engine.step();
    // After the engine, so that it follows what this step has changed.
    audio.step();
}

}  // namespace app
