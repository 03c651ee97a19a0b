/*
 * Builds the small game that StageTest runs in: an engine with its services, templates written in
 * YAML, and the static state of a stage in play. The constructor has to register the components
 * before it makes the scene from templates, and to fill the character and weapon lists before the
 * stage is built. The helpers then place objects, advance ticks and collect actors from the
 * current room.
 */
#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/base/share_folder.h"
#include "engine/engine.h"
#include "game/components.h"
#include "game/flow/controls.h"
#include "game/flow/display.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/stage/map_manager.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"
#include "services/services.h"
#include "support/stage_test.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

// A scrollSpeed of 0 holds the camera at the first bound, so positions in the tests stay fixed
// relative to the view. The second bound gives the path a direction, to the right.
constexpr const char* standIns = R"(
testscene:
  children:
    Common: {components: {Common: {}}}
    MapManager:
      components:
        MapManager:
          spawnList: {0: itemcoin10, 5: itemcoin25, 6: itemcoin100, 7: itemcoin250}
    MyCamera: {components: {MyCamera: {}}}
stage1:
  children:
    cameraBound0: {scale: 1.75, components: {CameraBound: {scrollSpeed: 0}}}
    cameraBound1: {position: [1000, 0], scale: 1.75, components: {CameraBound: {}}}
testship:
  layer: player
  components: {Player: {}}
  children:
    areaprone: {components: {SphereCollider: {radius: 1, trigger: true}}}
testweapon: {components: {Weapon: {}}}
testpickup:
  layer: pickup
  components: {Pickup: {}, Rigidbody: {kinematic: true}, SphereCollider: {radius: 0.5, trigger: true}}
itemcoin10: {base: testpickup}
itemcoin25: {base: testpickup}
itemcoin100: {base: testpickup}
itemcoin250: {base: testpickup}
)";

// Searches the current room and nothing outside it. The result holds plain pointers, which are
// good until the objects are destroyed.
template <class Test>
std::vector<GameObj*> actorsWhere(Test isWanted) {
    std::vector<GameObj*> actors = MapManager::rootRoom->getAllInChildren<GameObj>();
    std::erase_if(actors, [&](GameObj* actor) { return !isWanted(*actor); });
    return actors;
}

}  // namespace

// Members are destroyed in reverse order: the engine goes first, and the temporary folder outlives
// the services that were given its path.
struct StageTest::Systems {
    TempDir data;
    Audio audio{""};
    services::Services services{
        {.folders = services::Folders::allIn(data.path()), .contentFolder = shareFolder() / "content"}};
    Engine engine;
};

StageTest::StageTest() : systems(std::make_unique<Systems>()) {
    static int gamesInThisProcess = 0;
    if (++gamesInThisProcess > 1)
        throw std::logic_error("The game's state is static: run these one by one, as ctest does.");

    systems->engine.library.addFolder(shareFolder() / "content");
    addComponents(systems->engine.library);
    define(standIns);
    instantiate(*loadTemplate("testscene"));
    // Starts the new components now, since the lines below already use the lists of MapManager.
    systems->engine.scene.startPending();

    MapManager::charList.entries.assign(GameUI::charCount, loadTemplate("testship"));
    // Runs up to and including the last kind, so that a weapon's place in the list equals its
    // kind.
    for (int kind = 0; kind <= Weapon::jonathanTurretShot; ++kind) {
        const std::string name = fmt::format("testweapon{}", kind);
        define(name + ": {base: testweapon}");
        MapManager::weaponList.entries.push_back(loadTemplate(name));
    }
    GameUI::loadRecord();
    GameUI::mapID = 1;
    GameUI::aspectRatio = 16.0f / 9;
    // Play is entered directly, without the ready sequence and its wait.
    GameUI::state = GameUI::ST_GAME;
    GameUI::stateFrame = 1000;
    rebuildStage();
}

// Defined here because the unique_ptr needs the complete Systems to delete it.
StageTest::~StageTest() = default;

void StageTest::define(const std::string& yaml) {
    systems->engine.library.addTemplates(yaml);
}

void StageTest::rebuildStage() {
    MapManager::spawnMap();
    MapManager::doScroll();
    run();
}

Object& StageTest::place(const std::string& name, Vec3 position, Vec3 angles) {
    Object* made = MapManager::spawnOnStage(loadTemplate(name), position, fromEuler(angles));
    if (!made) throw std::logic_error("no template " + name);
    // Without this the object would reach the caller before its components had started.
    systems->engine.scene.startPending();
    return *made;
}

Ref<Player> StageTest::launchShip(Vec3 position, int charID) {
    GameUI::myCharID = GameUI::mySkinID = charID;
    GameUI::kPressA = 1;
    GameUI::spawnMyPlayer();
    // Flying in takes 60 ticks and the protection lasts 60 more, so after 121 the ship flies
    // freely and can be hit.
    run(121);
    Player::GetMyPlayer()->placeAt(position);
    return Player::GetMyPlayer();
}

void StageTest::run(int ticks) {
    for (int i = 0; i < ticks; ++i) systems->engine.step();
}

std::vector<GameObj*> StageTest::actorsNamed(std::string_view name) {
    return actorsWhere([name](const GameObj& actor) { return actor.name() == name; });
}

std::vector<GameObj*> StageTest::weaponsOfKind(int kind) {
    // Both conditions are needed, because weaponType is a field of GameObj and so exists on actors
    // that are not weapons.
    return actorsWhere(
        [kind](const GameObj& actor) { return actor.weaponType == kind && actor.object().get<Weapon>(); });
}
