/*
 * Builds a small but complete game world in a temporary folder and offers the steps that bring it
 * to a point worth testing. The constructor joins platform, engine and templates and puts the
 * scene up; after that, time passes only through step(), on which the waiting helpers are built.
 * startStage() has to come before loseShip(), which waits for play to be under way.
 */
#include "game/flow/flow_fixture.h"

#include "engine/base/share_folder.h"
#include "game/components.h"
#include "game/flow/cloud.h"
#include "game/flow/profile_keys.h"

namespace game {

using namespace GameUI;

namespace {

// The names matter more than the contents: the scene's lists refer to ship, shot, charge, glow and
// the coins by name, and tests find buttons and labels the same way. A template with a base takes
// over what that one has, so coin25 is a Pickup through coin10. The menu is for tests of focus:
// btnTop lies above btnBottom, and its popup starts inactive.
constexpr const char* standIns = R"(
scene:
  components:
    Common: {}
    GameUI: {objGameUI: hud, objPause: pause, objContinue: continue}
    MapManager:
      charList: {0: ship, 1: ship}
      weaponList: {0: shot, 60: charge, 61: charge, 62: glow, 63: glow, 69: charge}
      spawnList: {0: coin10, 5: coin25, 6: coin100, 7: coin250}
  children:
    camera: {components: {MyCamera: {}}}
    fade:
      components: {Canvas: {}}
      children:
        imgWhite: {components: {Image: {}}}

stage1:
  children:
    cameraBound0: {scale: 1.75, components: {CameraBound: {}}}
    cameraBound1: {position: [500, 0, 0], scale: 1.75, components: {CameraBound: {}}}

ship: {components: {Player: {}}}
shot: {components: {GameObj: {}}}
charge: {base: shot}
glow: {base: shot}
coin10: {components: {Pickup: {}}}
coin25: {base: coin10}
coin100: {base: coin10}
coin250: {base: coin10}

screen: {components: {Canvas: {}, UICanvases: {}}}
label: {components: {Text: {}}}
button: {components: {Rect: {size: [200, 50]}, Button: {}}}

hud:
  base: screen
  children:
    btnPause: {base: button, components: {Button: {onClick: btnPause}}}
    btnGameA: {base: button}
    btnJoyBG: {children: {btnJoy: {}}}
    iconweapon: {children: {char0: {}, char1: {}}}
    txtWeapon: {base: label}
    txtCoins: {base: label}
    txtLv: {base: label}
    uibossbar:
      active: false
      children:
        txtname: {base: label}
        uibossbar2: {components: {Image: {}}}

pause:
  base: screen
  children:
    btnResume: {base: button, components: {Button: {onClick: btnResume}}}
    btnQuit: {base: button, components: {Button: {onClick: btnQuit}}}

continue:
  base: screen
  children:
    btnEarn: {base: button, components: {Button: {onClick: btnEarn}}}
    btnContinue: {base: button, components: {Button: {onClick: btnContinue}}, children: {txt: {base: label}}}
    btnDontContinue: {base: button, components: {Button: {onClick: btnDontContinue}}}

menu:
  base: screen
  children:
    btnTop: {base: button, position: [0, 100, 0]}
    btnBottom: {base: button, position: [0, -100, 0]}
    popup:
      active: false
      children:
        btnOK: {base: button}
)";

}  // namespace

// The platform takes its folders from dir, which works because dir is declared before it and so
// exists already. In the body, components and templates are registered before the scene is
// instantiated from them.
FlowFixture::FlowFixture()
    : platform({.folders = services::Folders::allIn(dir.path()),
                .contentFolder = shareFolder() / "content",
                .profileKinds = GameUI::profileKinds()}) {
    // Reports a video card as opened without showing anything.
    platform.videos.openCard = [] { return true; };
    // The platform is updated through the world, so stepping the world also brings the cloud's
    // answers and the progress of videos.
    world.updateServices = [this] { platform.update(); };
    addComponents(world.library);
    world.library.addComponent<GameObj>("GameObj");
    world.library.addTemplates(standIns);
    state = ST_LOGIN;
    instantiate(*loadTemplate("scene"));
    world.scene.startPending();
}

void FlowFixture::step(int count) {
    for (int i = 0; i < count; ++i) world.step();
}

// The condition is checked before each step, so one that already holds costs no step. After 2000
// steps in vain the exception fails the test instead of letting it hang.
void FlowFixture::stepUntil(const std::function<bool()>& condition) {
    for (int steps = 0; !condition(); ++steps) {
        if (steps == 2000) throw std::runtime_error("waited in vain");
        step();
    }
}

void FlowFixture::startStage() {
    // The record is loaded only after the cloud's answer, so that no copy arrives in the middle of
    // the stage.
    stepUntil([] { return hasCloudAnswered; });
    loadRecord();
    setState(ST_READY);
    stepUntil([] { return state == ST_GAME; });
}

void FlowFixture::loseShip() {
    // stateFrame stands still while a solo game is paused, so calling this under the pause menu
    // would end in the exception.
    stepUntil([] { return state == ST_GAME && stateFrame > 300; });
    ship().hp = 0;
    ship().setState(GameObj::S_DIE);
    stepUntil([this] { return world.scene.timeScale == 0 || state == ST_READY; });
}

// A missing label and an empty one both give an empty string.
std::string FlowFixture::textOf(std::string_view path) {
    const auto* label = findComponent<Text>(path);
    return label ? label->text() : "";
}

std::vector<std::string> FlowFixture::analytics() const {
    std::vector<std::string> events;
    std::ifstream log(dir.path() / "analytics.log");
    // Reads three words at a time and keeps the third. This relies on each entry having exactly
    // three words; a space within a name would shift all that follow. Without a log the list is
    // empty.
    for (std::string date, time, name; log >> date >> time >> name;) events.push_back(name);
    return events;
}

}  // namespace game
