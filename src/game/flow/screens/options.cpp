/*
 * Runs the options screen. Each row of the options table ties a button to a setting and a function
 * that writes it; choose marks that button within its group and runs the function. doOptions
 * builds the screen on frame 1 and on frame 2 presses the buttons that match the current values,
 * so marks and values go through the same handlers as a player's press. The record is saved when
 * btnBackOptions leaves for the title.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/render/quality.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/menus.h"
#include "game/flow/profile.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/transfer.h"
#include "game/flow/ui_canvases.h"
#include "services/localisation.h"

namespace game::GameUI {
namespace {

using services::Localisation;

// Groups the table's rows: choosing one row clears the mark of the other rows with the same value.
enum class Setting { side, sensitivity, quality, sound, music };

// The action is registered under handler, while button names the child object that gets the mark.
// The two differ for quality and sound, as with btnFast and btnQuality0, so one cannot stand in
// for the other.
struct Option {
    Setting setting;
    std::string_view handler;
    std::string_view button;
    void (*apply)();
};

void setQuality(int level) {
    Common::PlayForcedSound("btnclick");
    qualityLevel = level;
    setQualityLevel(level);
}

constexpr Option options[] = {
    {Setting::side, "btnLeft", "btnLeft", [] { controlDirX = -1; }},
    {Setting::side, "btnRight", "btnRight", [] { controlDirX = 1; }},
    {Setting::sensitivity, "btnSensitivity1", "btnSensitivity1", [] { sensitivity = 1; }},
    {Setting::sensitivity, "btnSensitivity2", "btnSensitivity2", [] { sensitivity = 1.5f; }},
    {Setting::sensitivity, "btnSensitivity3", "btnSensitivity3", [] { sensitivity = 2; }},
    {Setting::quality, "btnFast", "btnQuality0", [] { setQuality(0); }},
    {Setting::quality, "btnGood", "btnQuality1", [] { setQuality(1); }},
    {Setting::quality, "btnBest", "btnQuality2", [] { setQuality(2); }},
    {Setting::sound, "btnSFXOn", "btnSFXon", [] { hasSound = true; }},
    {Setting::sound, "btnSFXOff", "btnSFXoff", [] { hasSound = false; }},
    {Setting::music, "btnMusicOn", "btnMusicOn", [] { hasMusic = true; }},
    {Setting::music, "btnMusicOff", "btnMusicOff", [] { hasMusic = false; }},
};

void choose(const Option& chosen, Object& canvas) {
    playUnlessReplayed("click");
    for (const Option& option : options) {
        // Compares addresses, so chosen must be a reference into the table itself; with a copy no
        // button would be marked. Choosing btnRight marks it, unmarks btnLeft and skips the rows
        // of other settings.
        if (option.setting == chosen.setting) markChosen(&canvas.child(option.button), &option == &chosen);
    }
    chosen.apply();
}

void showLanguage() {
    setText(findObject("txtLanguage"), Localisation::current().language());
}

void turnLanguage(int by) {
    playUnlessReplayed("click");
    const auto& languages = Localisation::languages;
    const auto now = std::ranges::find(languages, Localisation::current().language()) - languages.begin();
    // Adding the size keeps the index from going negative: with 5 languages, index 0 and by = -1
    // give (0 - 1 + 5) % 5 = 4, the last one.
    Localisation::current().setLanguage(languages[(now + by + std::ssize(languages)) % std::ssize(languages)]);
    showLanguage();
}

std::string qualityButton() {
    return fmt::format("btnQuality{}", qualityLevel);
}

void enterOptions() {
    replace(objUI, GetInstance()->objOptions);
    showLanguage();
    focusButton(qualityButton());
    doDisableABXY();
    for (const char* name : {"btnSave", "btnLoad"}) setShown(findObject(name), false);
}

void replayChoices() {
    // The outer tests also take in values beyond the buttons: 0.5 presses btnSensitivity1, whose
    // handler then writes 1 back.
    if (sensitivity <= 1) pressButton("btnSensitivity1");
    if (sensitivity == 1.5f) pressButton("btnSensitivity2");
    if (sensitivity >= 2) pressButton("btnSensitivity3");
    pressButton(qualityButton());
    pressButton(controlDirX >= 0 ? "btnRight" : "btnLeft");
    pressButton(hasSound ? "btnSFXon" : "btnSFXoff");
    pressButton(hasMusic ? "btnMusicOn" : "btnMusicOff");
}

void btnBackOptions() {
    playClick();
    saveRecord();
    setState(ST_TITLE);
}

}  // namespace

void doOptions() {
    if (stateFrame == 1) enterOptions();
    if (stateFrame == 2) replayChoices();
    doControllerUI();
    if (isShortcutPressed("BtnB")) pressButton("btnBack");
}

void exposeOptions(Handlers& handlers, UICanvases& canvas) {
    // The reference to option stays valid after the loop because it points into the static table.
    for (const Option& option : options) handlers(option.handler, [&] { choose(option, canvas.object()); });
    handlers("btnLanguageLeft", turnLanguage, -1);
    handlers("btnLanuageRight", turnLanguage, 1);
    handlers("btnOptionSave", [] { uiTransfer::open("uiTransferSave"); });
    handlers("btnOptionLoad", [] { uiTransfer::open("uiTransferLoad"); });
    handlers("btnBackOptions", btnBackOptions);
}

}  // namespace game::GameUI
