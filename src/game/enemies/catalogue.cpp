/*
 * Turns table rows into settings on a live enemy. The enemy's name picks the rows, and each match
 * is applied in table order, so a later row can overwrite an earlier one. Within a row, the
 * states, hit points and speed come first, then the boss titles, and last the row's own function,
 * which sees the finished values and may change them.
 */
#include "game/enemies/catalogue.h"

#include "engine/base/missing.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy.h"
#include "game/enemies/kind_registry.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "services/localisation.h"

namespace game {
namespace {

using Row = CatalogueRow;

void setHitPoints(Enemy& enemy, const HitPoints& points, bool isMaxToo) {
    // No ratio and no fixed part means the row is silent about hit points, so both hp and maxHP
    // stay as they were.
    if (!points.ratio && points.plus == 0) return;
    enemy.hp = (points.ratio ? *points.ratio * points.times : 0) + points.plus;
    if (isMaxToo) enemy.maxHP = enemy.hp;
}

void apply(const Row& row, Enemy& enemy) {
    const auto has = [&row](unsigned trait) { return (row.traits & trait) != 0; };
    // Needs a ratio pointer, so rebuilt points made with fixed() would not count.
    const bool isRebuilt = row.rebuilt.ratio && GameUI::mapID == scrapyardMap;

    if (row.kind != 0) enemy.defaultState = row.kind;
    if (has(trait::intro)) enemy.introState = row.kind + Enemy::AI_INTRO;
    if (has(trait::scriptedDeath)) enemy.dieState = row.kind + Enemy::AI_DIE;
    setHitPoints(enemy, isRebuilt ? row.rebuilt : row.hp, !has(trait::hpOnly));
    // A speedUp without a speed is ignored. With 0.2 and 0.08, difficulty 0.5 gives 0.24 and
    // difficulty 1 gives 0.28.
    if (row.speed != 0) enemy.walkSpeed = row.speed + row.speedUp * GameUI::difficulty;
    // Must follow the speed, since it copies the result, difficulty included.
    if (has(trait::cruises)) enemy.defaultWalkSpeed = enemy.walkSpeed;
    if (has(trait::untargetable)) enemy.isTargetable = false;
    if (has(trait::loose)) enemy.rigidbody->isKinematic = false;
    if (has(trait::harmless)) enemy.damage = enemy.baseDamage = 0;
    if (row.weaponResistance != 0) enemy.weaponResistance = row.weaponResistance;
    if (row.removeRangeX != 0) enemy.removeRangeX = row.removeRangeX;
    // Written even when the row leaves it out, so a second matching row puts it back to 1 unless
    // it states its own. The rebuilt case below needs to come later to win.
    enemy.rewardRatio = row.rewardRatio;

    if (!row.midBoss.empty()) GameUI::setMidBoss(enemy, services::localise(row.midBoss));
    if (!row.boss.empty()) {
        (isRebuilt ? GameUI::setMidBoss : GameUI::setBoss)(enemy, services::localise(row.boss));
        if (isRebuilt) enemy.rewardRatio = 2;
    }
    if (row.also) row.also(enemy);
}

}  // namespace

void applyCatalogue(Enemy& enemy) {
    bool hasRow = false;
    for (const Row* row : catalogueRows()) {
        // There is no break after a match: a general row and a more exact one can both apply to
        // one enemy.
        if (!matches(*row, enemy.name())) continue;
        apply(*row, enemy);
        hasRow = true;
    }
    // With no state from a row or its template it would only stand there, and a map that sends it lacks something.
    if (!hasRow && enemy.defaultState == 0 && enemy.introState == 0) reportMissing("enemy row", enemy.name());
}

}  // namespace game
