/*
 * Runs the screen where the player picks a ship and two pets and buys upgrades, and the fly-out
 * that follows. enterHangar() builds the screen and replays the saved choices through their
 * buttons. After that doCharSelect() redraws the labels, marks and stat boxes from the shared
 * state on each call, so most handlers just change that state and the models on the stands.
 * selectedCharID is the character on show, which may be locked, while myCharID changes only to an
 * unlocked one.
 */
#include "game/flow/screens/hangar.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/menu_props.h"
#include "game/flow/menus.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"
#include "game/stage/camera.h"
#include "game/stage/characters.h"
#include "game/stage/template_lists.h"

namespace game::GameUI {
namespace {

constexpr int petsForAchievement = 5;
constexpr int flyOutTicks = 120;

/// By stat: its row of boxes and its upgrade button.
constexpr std::pair<std::string_view, std::string_view> statControls[MAX_STAT] = {
    {"uistathealth", "btnBuyHealth"}, {"uistatweapon", "btnBuyWeapon"}, {"uistatammo", "btnBuyAmmo"}};

std::string charButton(int charID) {
    return fmt::format("uicharselect/uichar{}", charID);
}

std::string petButton(int petID) {
    return fmt::format("uicharselect/petlayer/uistatboxpet{}", petID);
}

// Needs a screen, as objUI is used unchecked; doCharSelect() returns early without one.
Object& petStand(int slot) {
    return objUI->child(fmt::format("charselect/uipets/petparent{}", slot));
}

void light(Object* image) {
    if (auto* picture = image ? image->get<Image>() : nullptr) picture->color = white;
}

/// Puts a harmless copy of a ship or a pet on a stand, in place of the last.
Object* putOnStand(Object& stand, Template model, const char* name) {
    // The stand is cleared before the model is checked, so a missing template leaves it empty
    // instead of showing the last choice.
    for (Object* previous : stand.children()) destroy(previous);
    if (!model) return nullptr;
    Object& dummy = instantiate(*model, stand.position(), stand.rotation());
    keepOnlyLooks(dummy);
    dummy.setName(name);
    dummy.setParent(&stand);
    return &dummy;
}

void putUpBackdrop() {
    const Template stage = loadTemplate(fmt::format("stage{}", mapID));
    if (!stage) return;
    // A screen with a parent made for this map gets the backdrop there, and others get it under
    // charselect. Resetting the local pose then lines it up with whichever parent it has.
    Object* stand = findObject(fmt::format("stage{}parent", mapID));
    Object& backdrop = instantiate(*stage, stand ? *stand : objUI->child("charselect"));
    backdrop.setLocalPose({});
    keepOnlyLooks(backdrop);
}

void updateUnlockChar() {
    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        // A character without a button on this screen is passed over, since light() accepts null.
        if (unlockedChar[charID]) light(findObject(charButton(charID)));
    }
}

void replayChoices() {
    pressButton(charButton(myCharID));
    // Each press fills the slot that petSlotID names, so the slot is set first. Slot 0 comes last
    // and is therefore the current one when the screen opens.
    for (const int slot : {1, 0}) {
        petSlotID = slot;
        pressButton(petButton(myPetID[slot]));
    }
}

void enterHangar() {
    if (std::ranges::count(unlockedPet, true) >= petsForAchievement) unlockAchievement(services::Achievement::pets);
    // Raises these two characters to a minimum ammunition level and keeps a higher one: level 1
    // becomes 2 here, while level 3 stays.
    stat[character::bigTed][statAmmo] = std::max(stat[character::bigTed][statAmmo], 2);
    stat[character::yoloCreed][statAmmo] = std::max(stat[character::yoloCreed][statAmmo], 4);
    Common::PlayMusic("bgm0");
    if (const MyCamera* rig = MyCamera::getInstance()) rig->object().setPosition({-30, 0, 0});
    fadeIn();
    replace(objUI, GetInstance()->objCharSelect);
    // The steps below look up children of objUI, so they cannot run without the screen.
    if (!objUI) return;
    if (Object* taxi = findObject("charpaul")) taxi->moveBy(axis::back * Common::Rnd(1.0f));
    putUpBackdrop();
    replayChoices();
    updateUnlockChar();
    updateUnlockPet();
    doDisableABXY();
}

void showCharacter() {
    // Pets and stats are hidden while the character on show is locked.
    for (const char* part : {"uicharselect/petlayer", "charselect/uipets", "uicharselect/uistatbox"}) {
        setShown(screenChild(part), unlockedChar[selectedCharID]);
    }
    setText(screenChild("uicharselect/txtCharName"), getCharName(selectedCharID));
    setText(screenChild("uicharselect/txtCharLevel"), fmt::format("Lv.{}", charLevel[selectedCharID]));
    setText(screenChild("uicharselect/story/txt"), getCharDescription(selectedCharID));
    setText(screenChild("uicharselect/uistatbox/auto/txt"), getAutoName(selectedCharID));
    setSprite(screenChild("uicharselect/uistatbox/auto/icon"), getAutoImage(selectedCharID));
    setText(screenChild("uicharselect/uistatbox/super/txt"), getSuperName(selectedCharID));
    setSprite(screenChild("uicharselect/uistatbox/super/icon"), getSuperImage(selectedCharID));
    for (int id = 0; id < charCount; ++id) markChosen(screenChild(charButton(id)), id == selectedCharID);
}

void tintPet(int slot, Color color) {
    for (MeshRenderer* mesh : petStand(slot).getAllInChildren<MeshRenderer>()) mesh->material.color = color;
}

// The current slot and the focused button are separate things. The current slot has a bright pet
// and a marked button, while the circle turns blue for the focus, even on the slot that is not
// current.
void markSlot(int slot) {
    const bool isCurrent = slot == petSlotID;
    tintPet(slot, isCurrent ? white : Color{0.6f, 0.6f, 0.6f, 0.8f});
    Object* button = screenChild(fmt::format("uicharselect/petlayer/petslot{}", slot));
    markChosen(button, isCurrent);

    auto* circle = objUI->get<SpriteRenderer>(fmt::format("charselect/uipets/uistatcircle{}", slot));
    if (!circle) return;
    const bool hasFocus = selectedButton && &selectedButton->object() == button;
    circle->color = hasFocus ? white : isCurrent ? white.withAlpha(0.9f) : Color{0.5f, 0.5f, 0.5f, 0.9f};
    circle->sprite = loadSprite(hasFocus ? "uistatboxcircleblue" : "uistatboxcircle");
}

void showPets() {
    const int pet = myPetID[petSlotID];
    setText(screenChild("uicharselect/petlayer/txtItemName"), getPetName(pet));
    setText(screenChild("uicharselect/petlayer/txtItemDesc"), getPetShortDescription(pet));
    for (int id = 0; id < petCount; ++id) markChosen(screenChild(petButton(id)), id == pet);
    // Both slots are redrawn, because choosing one has to dim the other.
    for (const int slot : {0, 1}) markSlot(slot);
}

void btnChar(int charID) {
    playUnlessReplayed("click");
    selectedCharID = charID;
    // A locked character appears on the stand but leaves myCharID and mySkinID alone, so a launch
    // still uses the last unlocked one.
    if (unlockedChar[charID]) myCharID = mySkinID = charID;
    putOnStand(objUI->child("charselect/charparent"), MapManager::charList[charID], "chardummy");
}

void btnPetSlot(int slot) {
    playClick();
    petSlotID = slot;
}

void btnBackCharSelect() {
    playClick();
    saveRecord();
    setState(isMulti ? ST_TITLE : ST_STAGESELECT);
}

void btnLaunch() {
    // Further presses during the fly-out are ignored, so it does not start over.
    if (state != ST_FLYOUT) setState(ST_FLYOUT);
}

void beginFlyOut() {
    // Brings the chosen ship back to the stand if a locked character was on show.
    pressButton(charButton(mySkinID));
    if (auto* doors = findComponent<Animation>("charselect")) doors->play("chardooranim");
    Common::PlayForcedSound("launch");
}

}  // namespace

void btnPet(UICanvases& canvas, int petID) {
    playUnlessReplayed("click");
    // The slot keeps its pet when the chosen one is not owned and has to be offered first.
    if (!unlockedPet[petID]) return offerPet(canvas, petID);
    myPetID[petSlotID] = petID;
    playUnlessReplayed("pickuppet");
    if (Object* pet = putOnStand(petStand(petSlotID), MapManager::petList[petID], "petdummy"))
        pet->setLocalScale(Vec3(1));
}

void updateUnlockPet() {
    for (int pet = 0; pet < petCount; ++pet) {
        Object& button = objUI->child(petButton(pet));
        if (unlockedPet[pet]) light(&button.child(fmt::format("imgPet{}", pet)));
        // An owned pet gets an empty label, so a call after a purchase also removes the old price.
        setText(&button.child(fmt::format("txtPet{}", pet)), unlockedPet[pet] ? "" : std::to_string(getPetPrice(pet)));
    }
}

void updateStat() {
    // The levels below are read for myCharID, which is a different character from the one on show
    // while that one is locked.
    if (!unlockedChar[selectedCharID]) return;
    for (int type = 0; type < MAX_STAT; ++type) {
        const auto& [boxes, buyButton] = statControls[type];
        const int level = stat[myCharID][type];
        // Boxes are numbered from 2, so level 1 lights none and level 3 lights boxes 2 and 3.
        for (int i = 2; i <= maxStatLevel; ++i) {
            auto* box = findComponent<Image>(fmt::format("{}{}", boxes, i));
            if (box) box->overrideSprite = loadSprite(level >= i ? "uistatbox2" : "uistatbox1");
        }
        auto* buy = findComponent<Selectable>(buyButton);
        if (!buy) continue;
        // Set before the label, which reads it to choose between the price and "MAX".
        buy->interactable = level < maxStatLevel;
        setText(&buy->object().child("txtCost"),
                buy->interactable ? std::to_string(getUpgradePrice(myCharID, type)) : "MAX");
    }
}

void doCharSelect() {
    if (stateFrame == 1) enterHangar();
    if (!objUI) return;
    if (!selectedButton) focusButton("btnLaunch");
    // Holds the level to the limit before showCharacter() prints it.
    charLevel[myCharID] = std::min(charLevel[myCharID], maxLevel);
    showCharacter();
    showPets();
    updateStat();
    updateCoinUI();
    // Worked out again on each call, because picking another ship can change it.
    myAmmo = getMaxAmmo(myCharID);
    doControllerUI();
    if (isShortcutPressed("BtnX")) pressButton("btnLaunch");
    goBackOnCancel();
}

void doFlyOut() {
    if (stateFrame == 1 && objUI) beginFlyOut();
    // With 120 ticks of flight the state changes at tick 121.
    if (stateFrame > flyOutTicks) setState(isMulti ? ST_LOBBY : ST_READY);
}

void exposeHangar(Handlers& handlers, UICanvases& canvas) {
    handlers("btnChar", btnChar);
    // The handler keeps a reference to the canvas, which therefore has to outlive it.
    handlers("btnPet", btnPet, std::ref(canvas));
    handlers("btnPetSlot", btnPetSlot);
    handlers("btnBackCharSelect", btnBackCharSelect);
    handlers("btnLaunch", btnLaunch);
    exposePurchases(handlers, canvas);
}

}  // namespace game::GameUI
