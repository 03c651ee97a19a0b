/*
 * Registers the game's component classes with the Library, each under a text name. The work is one
 * flat run of calls that keeps no state and makes no choices. The name is a string of its own and
 * is not derived from the class, so renaming a class leaves the registered name as it was.
 */
#include "game/components.h"

#include "engine/content/library.h"
#include "game/core/common.h"
#include "game/core/debris.h"
#include "game/core/effects.h"
#include "game/core/set_pieces.h"
#include "game/enemies/enemy.h"
#include "game/enemies/mine.h"
#include "game/flow/game_flow.h"
#include "game/flow/hud_fade.h"
#include "game/flow/menu_props.h"
#include "game/flow/service_screens.h"
#include "game/flow/transfer.h"
#include "game/flow/ui_canvases.h"
#include "game/net/lobby.h"
#include "game/stage/camera.h"
#include "game/stage/check_point.h"
#include "game/stage/endings.h"
#include "game/stage/hp_bar.h"
#include "game/stage/map_manager.h"
#include "game/stage/pickup.h"
#include "game/stage/player.h"
#include "game/stage/props.h"
#include "game/stage/spawner.h"
#include "game/weapons/weapon.h"

namespace game {

// No two names here are the same, and none repeats one from the engine's addUiComponents(). A new
// component needs its header above and a line here with a name that is still free.
void addComponents(Library& library) {
    // One of four classes whose name differs from the registered one; the others are GameFlow,
    // Lobby and StageService. Searching for only one of the two names misses the uses of the
    // other.
    library.addComponent<CommonServices>("Common");
    library.addComponent<HudFade>("HudFade");
    library.addComponent<Character>("Character");
    library.addComponent<PlaySound>("PlaySound");
    library.addComponent<FX>("FX");
    library.addComponent<FXRecycle>("FXRecycle");
    library.addComponent<FaceCamera>("FaceCamera");
    library.addComponent<FaceCameraConst>("FaceCameraConst");
    library.addComponent<SelfDestructer>("SelfDestructer");
    library.addComponent<LevelUp>("LevelUp");
    library.addComponent<Corpse>("Corpse");
    library.addComponent<CorpseBoss>("CorpseBoss");
    library.addComponent<CorpseSkyBreaker>("CorpseSkyBreaker");
    library.addComponent<BossBubbling>("BossBubbling");
    library.addComponent<BossCover>("BossCover");

    // The name matches the `GameUI::` scope that game code uses, not the class.
    library.addComponent<GameFlow>("GameUI");
    library.addComponent<UICanvases>("UICanvases");
    library.addComponent<uiTransfer>("uiTransfer");
    library.addComponent<Lobby>("NetplayMenu");
    library.addComponent<Showpiece>("Showpiece");
    library.addComponent<StageSelectAnim>("StageSelectAnim");
    library.addComponent<Carousel>("Carousel");
    library.addComponent<ServiceScreens>("ServiceScreens");
    library.addComponent<VideoCard>("VideoCard");
    library.addComponent<AchievementList>("AchievementList");

    // Here too the name follows the `MapManager::` scope, while the class is StageService.
    library.addComponent<StageService>("MapManager");
    library.addComponent<MyCamera>("MyCamera");
    library.addComponent<CameraBound>("CameraBound");
    library.addComponent<CheckPoint>("CheckPoint");
    library.addComponent<AttachCamera>("AttachCamera");
    library.addComponent<IntroCam>("IntroCam");
    library.addComponent<Spawner>("Spawner");
    library.addComponent<Rail>("Rail");
    library.addComponent<Breakable>("Breakable");
    library.addComponent<RigidbodyBasic>("RigidbodyBasic");
    library.addComponent<CrushinatorRigidbody>("CrushinatorRigidbody");
    library.addComponent<Player>("Player");
    library.addComponent<HPBar>("HPBar");
    library.addComponent<Pickup>("Pickup");
    library.addComponent<EndingCamera>("EndingCamera");
    library.addComponent<EndingCamera2>("EndingCamera2");
    library.addComponent<EndingChar>("EndingChar");

    library.addComponent<Weapon>("Weapon");
    library.addComponent<Enemy>("Enemy");
    library.addComponent<Mine>("Mine");
}

}  // namespace game
