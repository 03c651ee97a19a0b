#include "game/enemies/catalogue.h"

#include "engine/physics/rigidbody.h"
#include "game/enemies/catalogue_row.h"
#include "game/enemies/enemy.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "services/localisation.h"

namespace game {
namespace {

using Row = CatalogueRow;

bool matches(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

void setHitPoints(Enemy& enemy, const HitPoints& points, bool isMaxToo) {
    if (!points.ratio && points.plus == 0) return;
    enemy.hp = (points.ratio ? *points.ratio * points.times : 0) + points.plus;
    if (isMaxToo) enemy.maxHP = enemy.hp;
}

void apply(const Row& row, Enemy& enemy) {
    const auto has = [&row](unsigned trait) { return (row.traits & trait) != 0; };
    const bool isRebuilt = row.rebuilt.ratio && GameUI::mapID == scrapyardMap;

    if (row.kind != 0) enemy.defaultState = row.kind;
    if (has(Row::intro)) enemy.introState = row.kind + Enemy::AI_INTRO;
    if (has(Row::scriptedDeath)) enemy.dieState = row.kind + Enemy::AI_DIE;
    setHitPoints(enemy, isRebuilt ? row.rebuilt : row.hp, !has(Row::hpOnly));
    if (row.speed != 0) enemy.walkSpeed = row.speed + row.speedUp * GameUI::difficulty;
    if (has(Row::cruises)) enemy.defaultWalkSpeed = enemy.walkSpeed;
    if (has(Row::untargetable)) enemy.isTargetable = false;
    if (has(Row::loose)) enemy.rigidbody->isKinematic = false;
    if (has(Row::harmless)) enemy.damage = enemy.baseDamage = 0;
    if (row.weaponResistance != 0) enemy.weaponResistance = row.weaponResistance;
    if (row.removeRangeX != 0) enemy.removeRangeX = row.removeRangeX;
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
    for (const Row& row : catalogueRows()) {
        if (matches(row.name, enemy.name())) apply(row, enemy);
    }
}

}  // namespace game
