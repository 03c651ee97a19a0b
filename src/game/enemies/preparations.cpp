#include "game/enemies/preparations.h"

#include <limits>

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/random.h"
#include "game/enemies/catalogue_row.h"
#include "game/enemies/enemy.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game::prepare {
namespace {

void startClipAt(const Object* object, std::string_view clip, float time) {
    if (auto* animation = object ? object->get<Animation>() : nullptr) animation->setNormalizedTime(clip, time);
}

void tintSprite(const Object* object, Color color) {
    if (auto* sprite = object ? object->getInChildren<SpriteRenderer>() : nullptr) sprite->color = color;
}

Enemy* carrierOf(const Enemy& enemy) {
    const Object* parent = enemy.object().parent();
    return parent ? parent->get<Enemy>() : nullptr;
}

}  // namespace

void ghost(Enemy& ghost) {
    if (auto* collider = ghost.object().getInChildren<BoxCollider>()) collider->setEnabled(false);
    tintSprite(&ghost.object(), white * 0);
}

// It dies only through its parts.
void tumblerHub(Enemy& hub) {
    hub.invFrame = std::numeric_limits<int>::max();
}

void bossPart(Enemy& part) {
    part.hitSound = "hit2";
}

void cargo(Enemy& cargo) {
    cargo.phaseFrame = 0;
    cargo.damage = cargo.baseDamage = GameUI::aiDamageRatio * 20 + 20;
    if (cargo.objParent) cargo.objLink = cargo.objParent->objLink;
}

void invidious(Enemy& /*prince*/) {
    log("bossInvidous");
}

void crew(Enemy& boss) {
    const auto members = boss.object().getAllInChildren<Enemy>();
    boss.objPet.assign(members.begin(), members.end());
}

void atomicBoy(Enemy& boy) {
    boy.introState = Enemy::BOSSATOMICBOY + Enemy::AI_IDLE;
}

void thruster(Enemy& thruster) {
    if (const Object* flame = thruster.link(1)) thruster.startScale = flame->localScale();
}

void threeWayTurret(Enemy& turret) {
    if (carrierOf(turret)) turret.removeRangeX = 200;
}

void crushinator(Enemy& boss) {
    boss.coinPos = axis::up * 15.0f;
}

void slowDrift(Enemy& rock) {
    rock.walkSpeed = Common::Rnd(0.04f) + 0.07f;
}

void fastDrift(Enemy& boulder) {
    boulder.walkSpeed = Common::Rnd(0.05f) + 0.2f;
}

void terrivore(Enemy& head) {
    if (GameUI::mapID != scrapyardMap) head.introState = Enemy::BOSSTERRIVORE + Enemy::AI_INTRO;
}

void terrivoreSegment(Enemy& segment) {
    segment.hp += Common::Rnd(2.0f, segment);
}

void building(Enemy& building) {
    building.teamID = team::harmless;
}

void blackBird(Enemy& boss) {
    boss.damage = boss.baseDamage = GameUI::aiDamageRatio * (GameUI::difficulty == 0 ? 15 : 20);
    Object& real = boss.object().child("real");
    real.setActive(false);
    for (const char* part : {"areaprone", "wall0", "wall1"}) real.child(part).setActive(true);
}

void kojorius(Enemy& boss) {
    boss.placeAt(boss.spawnPos + axis::up * 40.0f);
    crew(boss);
}

void kojoriusBird(Enemy& bird) {
    startClipAt(&bird.object(), "enemykojoriusbirdanim", Common::Rnd(1.0f));
    bird.objParent = carrierOf(bird);
    if (const Object* parent = bird.object().parent()) bird.spawnPos = bird.object().position() - parent->position();
    bird.object().setParent(MapManager::rootRoom);
}

void moored(Enemy& ship) {
    ship.walkSpeed = 0;
}

void bigWorm(Enemy& worm) {
    worm.invFrameHurt = 2;
    worm.coinPos = worm.object().forward() * 5.0f;
}

void protohydra(Enemy& boss) {
    startClipAt(boss.link(1), "bossprotohydraanim", 0.33f);
    startClipAt(boss.link(2), "bossprotohydraanim", 0.66f);
}

void snake(Enemy& head) {
    for (size_t i = 0; i < head.objLink.size(); ++i) {
        auto* segment = head.link(i) ? head.link(i)->get<GameObj>() : nullptr;
        if (!segment) continue;
        segment->spawnID = static_cast<int>(i);
        segment->valList = head.valList;
    }
}

void purpleWorm(Enemy& head) {
    snake(head);
    log("purple!");
}

void watcher(Enemy& watcher) {
    const bool isAbove = watcher.spawnPos.y > MapManager::targetCamPos.y;
    watcher.placeAt(watcher.spawnPos + (isAbove ? axis::up : axis::down) * 20.0f);
}

void maliceHelper(Enemy& /*helper*/) {
    log("malice helper");
}

void baby(Enemy& baby) {
    baby.walkSpeed = Common::Rnd(0.2f, baby) + 0.34f + 0.14f * GameUI::difficulty;
}

void greatOne(Enemy& boss) {
    for (const size_t index : {2, 3, 4}) tintSprite(boss.link(index), white.withAlpha(0));
}

}  // namespace game::prepare
