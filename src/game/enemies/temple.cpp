/*
 * Runs a ghost, a scorpion and a wall that comes and goes. The ghost starts invisible with its
 * collider off, fades in through materialise, and becomes solid when haunt takes over. The
 * scorpion steers by its target and is pushed back when hurt. The wall repeats a round of 900
 * ticks, in which its look and its colliders change at separate phases.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/preparations.h"
#include "game/stage/play_field.h"

namespace game {
namespace {

// A full fade from 0 past 1 takes 150 steps; 149 of them come to 0.998.
constexpr float fadeStep = 0.0067f;

void showGhost(const Enemy& ghost, float opacity) {
    if (auto* picture = ghost.object().getInChildren<SpriteRenderer>()) picture->color = white * opacity;
}

Tick materialise(Enemy& ghost) {
    if (ghost.stateFrame == 1) {
        ghost.alpha = 0;
        ghost.pos.x = ghost.spawnPos.x - 8 + Common::Rnd(16.0f, ghost);
        ghost.pos.y = ghost.spawnPos.y - 8 + Common::Rnd(16.0f, ghost);
        ghost.place();
    }
    if (ghost.alpha < 1) ghost.alpha += fadeStep;
    showGhost(ghost, ghost.alpha);
    if (ghost.stateFrame > 150) ghost.setState(ghost.defaultState);
    return Tick::goOn;
}

void turnSolid(Enemy& ghost) {
    ghost.object().setEulerAngles(Vec3(0));
    ghost.rigidbody->isKinematic = false;
    if (auto* collider = ghost.object().getInChildren<BoxCollider>()) collider->setEnabled(true);
    // Sets the opacity to exactly 1, as the fade steps add up to about 1.005.
    showGhost(ghost, 1);
}

/// One of eight ways, each with a picture that is numbered in sixteenths of a turn.
void chooseWay(Enemy& ghost) {
    ghost.angle = Common::Rnd(2 * pi, ghost);
    if (ghost.targetObj && Common::Rnd(100, ghost) < 40) ghost.angle = headingToTarget(ghost);
    ghost.angle = snapTo(ghost.angle, pi / 4);
    // After the snap only even numbers come out. The added 16 lifts negative headings: -pi / 4
    // gives -2 and so 14, while a full turn gives 16 and wraps to 0.
    const int sixteenths = (roundToInt(ghost.angle * 8 / pi) + 16) % 16;
    if (auto* picture = ghost.object().getInChildren<SpriteRenderer>()) {
        picture->sprite = loadSprite("enemyghost" + std::to_string(sixteenths));
    }
}

Tick haunt(Enemy& ghost) {
    if (ghost.stateFrame == 1) turnSolid(ghost);
    ghost.rigidbody->velocity = Vec3(0);
    // An old ghost keeps its heading, and so leaves the screen in the end.
    if (ghost.stateFrame % 90 == 1 && Common::FrameCount() < ghost.spawnFrame + 1200) chooseWay(ghost);
    // Between 0.08 and 0.32, so it slows down but never stops.
    ghost.walkSpeed = 0.2f + 0.12f * std::sin(0.08f * static_cast<float>(ghost.stateFrame));
    ghost.vel = directionOf(ghost.angle) * ghost.walkSpeed;
    // With half the scroll, the ghost lags behind the screen as the stage moves.
    ghost.placeAt(ghost.pos + ghost.vel + MapManager::scrollVel * 0.5f);
    return removeOffScreen(ghost, {.fromTick = 301, .x = ghost.removeRangeX, .y = 8});
}

void turnToPrey(Enemy& scorpion) {
    scorpion.rigidbody->isKinematic = false;
    if (!scorpion.targetObj) return;
    scorpion.targetAngle = headingToTarget(scorpion);
    // The turn is tied to the speed that scuttle has just set: at a standstill it does not turn,
    // and at the full 0.46 the step is 0.184.
    scorpion.angle = Common::turnTo(scorpion.angle, scorpion.targetAngle, 0.4f * scorpion.walkSpeed);
    scorpion.object().lookAt(scorpion.pos + directionOf(scorpion.angle), scorpion.object().up());
}

Tick scuttle(Enemy& scorpion) {
    if (scorpion.stateFrame % 180 == 1 && scorpion.isOwnedLocally()) scorpion.sendAction();
    scorpion.walkSpeed = 0.23f + 0.23f * std::sin(0.05f * static_cast<float>(scorpion.stateFrame));
    scorpion.rigidbody->velocity = Vec3(0);
    if (scorpion.stateFrame % 5 == 1) turnToPrey(scorpion);

    scorpion.pos.z = MapManager::targetCamPos.z;
    // True on the frame of the hurt and the one after it, when the scorpion is driven straight
    // away from the point of the hurt.
    const bool isReeling = Common::FrameCount() < scorpion.hurtFrame + 2;
    scorpion.vel = isReeling ? normalized(scorpion.pos - scorpion.hurtPos) * 0.2f
                             : scorpion.object().forward() * scorpion.walkSpeed;
    moveWithScroll(scorpion);
    return removeOffScreen(scorpion, {.fromTick = 181, .x = 20, .y = 20});
}

/// What is named "wall..." is the frame, which stays.
std::vector<MeshRenderer*> panelsOf(const Enemy& wall) {
    auto panels = wall.object().getAllInChildren<MeshRenderer>();
    std::erase_if(panels, [](const MeshRenderer* panel) { return panel->object().name().starts_with("wall"); });
    return panels;
}

// These are indices into the wall's materials, so their order must match that list.
enum Finish : size_t { opaque, fading };

void dressPanels(const Enemy& wall, Finish finish) {
    // A wall with too few materials keeps the look that it has.
    if (finish >= wall.materials.size()) return;
    for (MeshRenderer* panel : panelsOf(wall)) panel->material = wall.materials[finish];
}

void fadePanels(Enemy& wall, float change) {
    wall.alpha += change;
    for (MeshRenderer* panel : panelsOf(wall)) panel->material.color = white * wall.alpha;
}

void showPanels(const Enemy& wall, bool isShown) {
    for (MeshRenderer* panel : panelsOf(wall)) panel->setEnabled(isShown);
}

void setSolid(const Enemy& wall, bool isSolid) {
    for (BoxCollider* collider : wall.object().getAllInChildren<BoxCollider>()) collider->setEnabled(isSolid);
}

Tick comeAndGo(Enemy& wall) {
    // The colliders go at phase 30, with alpha near 0.8, and come back at 610, with alpha near
    // 0.74, so the wall is passable through most of both fades.
    const int phase = wall.stateFrame % 900;
    if (phase == 1) {
        // A fresh 1 undoes the step that phase 0 took at the end of the last round, along with any
        // rounding.
        wall.alpha = 1;
        dressPanels(wall, fading);
    }
    if (phase < 150) fadePanels(wall, -fadeStep);
    if (phase == 30) setSolid(wall, false);
    if (phase == 150) showPanels(wall, false);
    // Alpha is still close to 0 here, so the panels do not show until the fade begins at 501.
    if (phase == 400) showPanels(wall, true);
    if (isBetween(phase, 501, 649)) fadePanels(wall, fadeStep);
    if (phase == 610) setSolid(wall, true);
    if (phase == 650) dressPanels(wall, opaque);
    return Tick::goOn;
}

void prepareGhost(Enemy& ghost) {
    // It stays off until turnSolid, so that the ghost is not solid while it fades in.
    if (auto* collider = ghost.object().getInChildren<BoxCollider>()) collider->setEnabled(false);
    prepare::tintSprite(&ghost.object(), white * 0);
}

constexpr int kinds[] = {Enemy::ENEMYGHOST, Enemy::ENEMYSCORPION1, Enemy::ENEMYGHOSTWALL};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyghost", .kind = Enemy::ENEMYGHOST, .hp = small(1, 1), .traits = trait::intro, .also = prepareGhost},
    {.name = "enemyscorpion1", .kind = Enemy::ENEMYSCORPION1, .hp = small(10, 10)},
    {.name = "enemyghostwall", .kind = Enemy::ENEMYGHOSTWALL, .hp = small(5)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYGHOST + Enemy::AI_INTRO, materialise, 40},
    {Enemy::ENEMYGHOST, haunt, 50},
    {Enemy::ENEMYSCORPION1, scuttle, 30},
    {Enemy::ENEMYGHOSTWALL, comeAndGo, 60},
};

}  // namespace

Family templeFamily() {
    return {"temple", kinds, rows, scripts};
}

}  // namespace game
