#include "dev/check.h"

#include <fmt/core.h>

#include <algorithm>

#include "dev/check_map.h"
#include "dev/scratch_game.h"
#include "engine/audio/check_sounds.h"
#include "engine/base/missing.h"
#include "engine/base/share_folder.h"
#include "engine/content/library.h"
#include "engine/render/bitmap.h"
#include "game/enemies/kind_registry.h"
#include "game/flow/profile.h"

namespace dev {

using namespace engine;

namespace {

using Faults = std::vector<std::string>;

/// Besides the scene and the maps, the game asks for these by name.
void loadNamedTemplates() {
    for (const char* screen : {"uiranking", "uicountry", "uiTransferSave", "uiTransferLoad", "uinoticecover"})
        loadTemplate(screen);
    for (int quest = 1; quest <= game::GameUI::questCount; ++quest) {
        loadTemplate(fmt::format("uistageselect{}", quest));
        loadTemplate(fmt::format("ending{}", quest));
    }
}

/// Links are followed when an instance is made.
void instantiateLoaded(Engine& engine) {
    Object& shelf = createObject();
    shelf.setActive(false);
    for (const Template loaded : engine.library.loadedTemplates()) instantiate(*loaded, shelf);
    destroy(&shelf);
    engine.scene.finishStep();
}

void checkRest(Engine& engine, Faults& faults) {
    loadNamedTemplates();
    for (const auto& [name, where] : engine.library.unusedTemplates()) {
        faults.push_back(fmt::format("{}: unused template {}", where, name));
    }
    for (const std::string& fault : checkSounds(shareFolder() / "sounds")) faults.push_back(fault);
    for (const std::string& fault : checkPictures(engine.library.sprites)) faults.push_back(fault);
}

}  // namespace

Faults checkContent(const std::vector<int>& maps) {
    // The game would refuse to start on any of these, with the first.
    if (Faults faults = game::kindFaults(game::families()); !faults.empty()) return faults;
    ScratchGame game;
    Faults faults;
    for (int map = 1; map <= game::GameUI::mapCount; ++map) {
        if (!maps.empty() && std::ranges::count(maps, map) == 0) continue;
        for (const std::string& fault : checkMap(game, map)) faults.push_back(fmt::format("map {}: {}", map, fault));
    }
    if (maps.empty()) checkRest(game.engine, faults);
    // Now every enemy that those maps, and what they make, can send is loaded.
    const auto loaded = game.engine.library.loadedTemplates();
    for (std::string& fault : game::templateFaults(game::families(), loaded, maps.empty())) {
        faults.push_back(std::move(fault));
    }
    instantiateLoaded(game.engine);
    for (const std::string& missing : takeMissing()) faults.push_back("missing " + missing);
    return faults;
}

}  // namespace dev
