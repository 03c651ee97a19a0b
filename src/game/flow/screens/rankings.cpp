/*
 * Shows the leaderboard and the screen for choosing a country flag. Both screens hold one sample
 * entry, a Pattern, which is copied for each row or flag and then hidden. doRanking builds its
 * screen before asking for the leaderboard, and showRankings fills it when the rows arrive.
 * Picking a flag saves the country and returns to the ranking, which is built afresh with it.
 */
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/flow/blocks.h"
#include "game/flow/focus.h"
#include "game/flow/menus.h"
#include "game/flow/profile.h"
#include "game/flow/ranking.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"
#include "services/localisation.h"
#include "services/rooms/rooms_client.h"

namespace game::GameUI {
namespace {

constexpr int rowsInColumn = 15;
constexpr int flagsInRow = 9;
constexpr std::string_view flagFolder = "flags/";
constexpr std::string_view flagSuffix = "_2x";

/// A part of the current screen that stands for many.
struct Pattern {
    std::string_view screen;
    std::string_view path;

    // Null when there is no screen or when another screen, without this path, is up.
    Object* original() const { return objUI ? objUI->find(path) : nullptr; }

    Object& copyTo(Vec3 place) const {
        // Copies from the loaded template, not from the entry on screen, but hangs the copy under
        // that entry's parent. original() must therefore be non-null here.
        Object& copy = instantiate(*loadTemplate(screen)->find(path), *original()->parent());
        copy.setLocalPosition(place);
        return copy;
    }
};

constexpr Pattern rowPattern{"uiranking", "screen/uirankingcanvas/entry"};
constexpr Pattern flagPattern{"uicountry", "screen/uicountrycanvas/flag"};

void enter(std::string_view screen) {
    discard(objBG);
    replace(objUI, loadTemplate(screen));
    doDisableABXY();
}

void navigate() {
    if (!selectedButton) focusButton("btnBack");
    doControllerUI();
    if (isShortcutPressed("BtnB")) pressButton("btnBack");
}

std::string flagOf(std::string_view country) {
    const std::string sprite = fmt::format("{}{}{}", flagFolder, country, flagSuffix);
    // A country without a sprite of its own gets the badge; "xx" is looked up as "flags/xx_2x".
    return findSprite(sprite) ? sprite : "flags/badge_2x";
}

void layOutFlags() {
    int k = 0;
    for (const Sprite* sprite : loadSprites(flagFolder)) {
        const std::string name = sprite->name().substr(flagFolder.size());
        engine::log("{} {}", k, name);
        // Fills rows of nine from the top left: k = 10 is column 1 of row 1, so x = 120 - 480 =
        // -360 and y = 290 - 100 = 190.
        Object& flag = flagPattern.copyTo({k % flagsInRow * 120 - 480, 290 - k / flagsInRow * 100, 0});
        setSprite(&flag, sprite->name());
        // Cuts the suffix, so "flags/us_2x" ends up as "us". btnFlag takes the country from this
        // object name, so the name must stay the bare country.
        flag.setName(name.substr(0, name.size() - flagSuffix.size()));
        setShown(&flag.child("chosen"), flag.name() == myCountry);
        ++k;
    }
    setShown(flagPattern.original(), false);
}

/// The player's own flag, name, rating and place, for the half of the screen that a short list leaves empty.
void showOwnStanding() {
    setSprite(screenChild("screen/me/flag"), flagOf(myCountry));
    setText(screenChild("screen/me/txtName"), services::RoomsClient::current().nickname());
    setText(screenChild("screen/me/txtRating"), std::to_string(myRating));
    setText(screenChild("screen/me/txtRank"),
            myRank > 0 ? fmt::format("#{}", myRank) : services::localise("Not ranked yet"));
}

void btnFlag(const Object& flag) {
    myCountry = flag.name();
    saveRecord();
    clickTo(ST_RANKING);
}

}  // namespace

void doRanking() {
    if (stateFrame == 1) {
        enter(rowPattern.screen);
        setSprite(screenChild("screen/btnCountry/icon"), flagOf(myCountry));
        showOwnStanding();
        getLeaderboard();
    }
    navigate();
}

void showRankings(std::vector<RankingRow> rows) {
    // A request that timed out may be answered as well as its retry.
    if (!rowPattern.original() || !rowPattern.original()->isActiveSelf()) return;
    placeOwnRow(rows);
    for (int i = 0; i < std::ssize(rows); ++i) {
        // Fills a column of 15 before the next: i = 16 is row 1 of column 1, at x = 590 - 510 = 80
        // and y = 335 - 37 = 298.
        Object& entry = rowPattern.copyTo({i / rowsInColumn * 590 - 510, 335 - i % rowsInColumn * 37, 0});
        setShown(&entry.child("bg"), isOwnRow(rows[i]));
        // The player's own row uses the local choice, so it matches the flag shown elsewhere on
        // the screen whatever country the row carries.
        setSprite(&entry.child("flag"), flagOf(isOwnRow(rows[i]) ? myCountry : rows[i].country));
        setText(&entry.child("txt"), rankingText(rows[i]));
    }
    setShown(rowPattern.original(), false);
    setShown(screenChild("screen/me"), std::ssize(rows) <= rowsInColumn);
}

void doCountry() {
    if (stateFrame == 1) {
        enter(flagPattern.screen);
        layOutFlags();
    }
    navigate();
}

void exposeRankings(Handlers& handlers, UICanvases& canvas) {
    handlers("btnRankings", clickTo, ST_RANKING);
    handlers("btnCountry", clickTo, ST_COUNTRY);
    handlers("btnBackRanking", clickTo, ST_TITLE);
    handlers("btnBackCountry", clickTo, ST_RANKING);
    handlers("btnFlag", [&canvas] { btnFlag(canvas.object()); });
}

}  // namespace game::GameUI
