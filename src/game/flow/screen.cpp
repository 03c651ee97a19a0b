/*
 * Swaps whole screens, opens and closes the popup over them, and writes to their labels and
 * images. The handles objUI and objOverlay are shared with the screens, and the setters accept a
 * null object, so a caller can pass on a lookup that found nothing. Opening a popup saves the
 * focused button, and removeOverlay() puts it back.
 */
#include "game/flow/screen.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/item.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/profile.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"

namespace game::GameUI {
namespace {

constexpr std::string_view connectingPopup = "popupConnecting";

template <class T>
T* componentOf(const Object* object) {
    return object ? object->get<T>() : nullptr;
}

std::string upperCased(std::string_view text) {
    std::string upper(text);
    // toupper() is undefined for negative values, hence the cast to unsigned char.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

void openPopup(Object& popup, Selectable* focus) {
    objOverlay = &popup;
    popup.setActive(true);
    // There is room for one saved focus, so it must be stored before selectedButton changes.
    backSelectedButton = selectedButton;
    selectedButton = focus;
    focusSelectedButton();
}

}  // namespace

void discard(Ref<Object>& held) {
    destroy(std::exchange(held, nullptr).get());
}

// Without a template the handle ends up empty, so callers that go on to use it have to check it.
void replace(Ref<Object>& held, Template with) {
    discard(held);
    if (with) held = &instantiate(*with, Vec3(0));
}

Object* screenChild(std::string_view path) {
    return objUI ? &objUI->child(path) : nullptr;
}

Object* overlayChild(std::string_view path) {
    return objOverlay ? &objOverlay->child(path) : nullptr;
}

void setShown(Object* object, bool isShown) {
    if (object) object->setActive(isShown);
}

void setText(Object* label, std::string_view text) {
    if (auto* words = componentOf<Text>(label)) words->setText(std::string(text));
}

void setFill(Object* image, float amount) {
    if (auto* picture = componentOf<Image>(image)) picture->fillAmount = amount;
}

void setSprite(Object* image, std::string_view sprite) {
    if (auto* picture = componentOf<Image>(image)) picture->sprite = loadSprite(sprite);
}

void setOverlay(Object& obj, std::string_view btnName) {
    openPopup(obj, obj.get<Selectable>(btnName));
}

// Hides the popup without destroying it, because one opened through openPopup() belongs to the
// screen and can be shown again.
void removeOverlay() {
    if (!objOverlay) return;
    objOverlay->setActive(false);
    objOverlay = nullptr;
    selectedButton = backSelectedButton;
    focusSelectedButton();
}

void showLoadingGamedata() {
    if (state == ST_TITLE && objUI) openPopup(objUI->child(connectingPopup), nullptr);
}

void hideLoadingGamedata() {
    // The name check keeps the end of loading from closing a different popup.
    if (objOverlay && objOverlay->name() == connectingPopup) removeOverlay();
}

void showDialog(std::string_view name, std::string_view msg) {
    // An open overlay is reused, so the next message changes the text and portrait in place.
    if (!objOverlay) replace(objOverlay, GetInstance()->objDialog);
    // For the name "paul" the title comes from the item "charpaul" and the portrait is
    // "uicharpaul2".
    setText(overlayChild("txtName"), upperCased(Item(fmt::format("char{}", name)).displayName));
    setText(overlayChild("txtMsg"), upperCased(msg));
    setSprite(overlayChild("charportrait"), fmt::format("uichar{}2", name));
    UICanvases::isPressOK = false;
}

void showDialogNoBtn(std::string_view name, std::string_view msg) {
    showDialog(name, msg);
    setShown(overlayChild("btnOK"), false);
}

std::string coinText() {
    // Four digits are a minimum: 12345 is shown whole.
    return fmt::format("{:04}", myCoin);
}

void updateCoinUI() {
    if (objUI) setText(findObject("txtCoins"), coinText());
}

void updateHeartUI() {
    if (objUI) setText(findObject("txtHearts"), fmt::format("{:03}", myContinue));
}

}  // namespace game::GameUI
