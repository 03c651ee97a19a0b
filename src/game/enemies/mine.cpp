/*
 * Keeps one block to a cell, by way of a map from cell to block that all blocks share. start(),
 * which also runs on reuse, sets a block's values and hands it to addMine(), which snaps it,
 * removes the cell's former holder and enters the block. onRemove() takes the entry out again.
 */
#include "game/enemies/mine.h"

#include <map>

#include "engine/content/fields.h"
#include "game/core/clock.h"
#include "game/core/geometry.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

using Cell = std::pair<int, int>;

std::map<Cell, Ref<Mine>> mineMap;

// Rounds to the nearest cell and ignores depth: an x of 7 lies in cell 1, an x of 8 in cell 2.
Cell cellOf(Vec3 point) {
    return {roundToInt(point.x / Mine::cellSize), roundToInt(point.y / Mine::cellSize)};
}

}  // namespace

void Mine::describe(Fields& fields) {
    Enemy::describe(fields);
    fields("depth", pos.z);
}

void Mine::start() {
    if (GameUI::state == GameUI::ST_CHARSELECT) return;
    if (!fxDie) fxDie = MapManager::fxList[MapManager::fxExplosion];
    teamID = team::blocks;
    rewardRatio = 1;
    initFlash();
    addMine(*this);
    damage = baseDamage = GameUI::aiDamageRatio * 20;
    hp = GameUI::aiHPRatio * 1.5f;
    dieState = S_DIE;
    if (!name().starts_with("enemymine1")) return;

    dieState = 0;
    protect(*this, 99999);
    GameUI::damageTotal += hp;
}

// A pooled block outlives its removal, and must not be taken for the holder of its old cell.
void Mine::onRemove() {
    if (getMine(object().position()) == this) removeMine(*this);
}

Vec3 Mine::snapToCell(Vec3 point) {
    return {snapTo(point.x, cellSize), snapTo(point.y, cellSize), point.z};
}

void Mine::addMine(Mine& mine) {
    // Only x and y come from the object; the depth is pos.z, the field that describe() fills.
    const Vec3 laidAt = mine.object().position();
    mine.placeAt(snapToCell({laidAt.x, laidAt.y, mine.pos.z}));
    if (Mine* holder = getMine(mine.pos); holder != &mine) MapManager::removeObject(holder);
    mineMap[cellOf(mine.pos)] = &mine;

    // A sweep on tick 100 sets this to 130, so the next comes with the first block laid on tick
    // 131 or later.
    if (removeMineFrame >= Common::FrameCount()) return;
    removeMineFrame = Common::FrameCount() + 30;
    checkRemoveMines();
}

Mine* Mine::getMine(Vec3 pos) {
    const auto entry = mineMap.find(cellOf(pos));
    return entry != mineMap.end() ? entry->second.get() : nullptr;
}

void Mine::removeMine(const Mine& mine) {
    mineMap.erase(cellOf(mine.object().position()));
}

void Mine::checkRemoveMines() {
    const float leftEdge = MapManager::targetCamPos.x - MapManager::camRangeX;
    // Gathered first, because onRemove() erases from the map and must not do so while the loop
    // walks it.
    std::vector<Mine*> leftBehind;
    for (const auto& [cell, mine] : mineMap) {
        if (mine && mine->object().position().x < leftEdge) leftBehind.push_back(mine);
    }
    for (Mine* mine : leftBehind) MapManager::removeObject(mine);
}

}  // namespace game
