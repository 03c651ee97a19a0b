/*
 * Collects the screens' button handlers on one component and, when it starts, publishes the
 * instance and initialises the video service.
 */
#include "game/flow/ui_canvases.h"

#include "engine/scene/handlers.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/net/room_list.h"
#include "services/services.h"

namespace game {
namespace {

void btnDialogOK() {
    Common::PlayForcedSound("click");
    UICanvases::isPressOK = true;
}

}  // namespace

void UICanvases::expose(Handlers& handlers) {
    handlers("btnDialogOK", btnDialogOK);
    GameUI::exposeScreens(handlers, *this);
}

// Hands out the netplay menu's own list by reference, so changes made through it reach that menu.
std::vector<Ref<Object>>& UICanvases::btnList() {
    return NetplayMenu::buttonList;
}

void UICanvases::start() {
    instance = this;
    auto& platform = services::Services::current();
    platform.videos.initialise(platform.settings.advertisingID);
}

}  // namespace game
