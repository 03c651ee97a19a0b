/*
 * Sells upgrades and pets for coins in two steps. An offer checks the price, notes on the canvas
 * what is wanted and opens a popup; the matching finish handler reads that note, takes the coins
 * and saves. With too few coins the offer becomes a popup that leads to the shop.
 */
#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "engine/scene/handlers.h"
#include "engine/ui/image.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/menus.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "game/flow/screen.h"
#include "game/flow/screens/hangar.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"
#include "services/localisation.h"

namespace game::GameUI {
namespace {

// Indexed by the type given to btnBuy, so the order must match that of the stats: type 1 opens
// popupUpgradeWeapon.
constexpr std::string_view upgradePopups[MAX_STAT] = {"popupUpgradeHealth", "popupUpgradeWeapon", "popupUpgradeAmmo"};

Object& openPopup(UICanvases& canvas, std::string_view name) {
    Object& popup = canvas.object().child(fmt::format("uicharselect/{}", name));
    setOverlay(popup, "btnYes");
    return popup;
}

void offerShop(UICanvases& canvas) {
    openPopup(canvas, "popupNoMoney");
    Common::PlayForcedSound("noammo");
}

// Leaves myCoin alone when it returns false; a price equal to the coins held goes through and
// leaves 0.
bool pay(int price) {
    if (myCoin < price) return false;
    myCoin -= price;
    return true;
}

void btnBuy(UICanvases& canvas, int type) {
    // Kept for btnBuyFinish, which is not told the type again.
    canvas.popupType = type;
    const int price = getUpgradePrice(myCharID, type);
    if (myCoin < price) return offerShop(canvas);
    playClick();
    setText(&openPopup(canvas, upgradePopups[type]).child("txtUpgradeCost"), std::to_string(price));
}

void btnBuyFinish(UICanvases& canvas, int isYes) {
    Common::PlayForcedSound(isYes ? "upgrade" : "click");
    int& level = stat[myCharID][canvas.popupType];
    // pay comes last because it takes the coins: a refusal or a full level must end the test
    // before it. level is a reference into stat, so the increment below is what gets saved.
    if (isYes && level < maxStatLevel && pay(getUpgradePriceByLevel(level))) {
        ++level;
        saveRecord();
    }
    removeOverlay();
    updateStat();
}

void btnNoMoneyFinish(int isYes) {
    playClick();
    if (isYes) {
        // Makes the shop's back button return to the character select.
        UICanvases::isShopBackToTitle = false;
        setState(ST_SHOP);
    }
    removeOverlay();
}

void btnCharBuyFinish(UICanvases& canvas, int isYes) {
    if (isYes) Common::PlayForcedSound("buy");
    if (const int pet = canvas.tempPetID; isYes && pet >= 0 && pay(getPetPrice(pet))) {
        unlockedPet[pet] = true;
        saveRecord();
        updateUnlockPet();
        CustomLog(fmt::format("buyPet{}", pet));
        btnPet(canvas, pet);
        // Cleared so that another yes cannot charge for the same pet again.
        canvas.tempPetID = -1;
    }
    removeOverlay();
}

}  // namespace

void offerPet(UICanvases& canvas, int petID) {
    const int price = getPetPrice(petID);
    if (myCoin < price) return offerShop(canvas);
    // Set only once the price is covered, so a refused offer leaves the earlier value in place.
    canvas.tempPetID = petID;
    Object& popup = openPopup(canvas, "popupUnlock");
    setText(&popup.child("txtCost"), std::to_string(price));
    setText(&popup.child("txtUnlockChar"), fmt::format("{} {}?", services::localise("Unlock"), getPetName(petID)));
    setText(&popup.child("txtDesc"), getPetShortDescription(petID));
    if (auto* picture = popup.get<Image>("imageChar")) picture->overrideSprite = loadSprite(getPetPngName(petID));
}

void exposePurchases(Handlers& handlers, UICanvases& canvas) {
    handlers("btnBuy", btnBuy, std::ref(canvas));
    handlers("btnBuyFinish", btnBuyFinish, std::ref(canvas));
    handlers("btnNoMoneyFinish", btnNoMoneyFinish);
    handlers("btnCharBuyFinish", btnCharBuyFinish, std::ref(canvas));
}

}  // namespace game::GameUI
