/*
 * Reaches an enemy's linked parts and sets up what it spawns. Lookups and spawns can come back
 * empty, and the helpers that spawn then stop before they touch the piece.
 */
#include "game/enemies/parts.h"

#include "engine/animation/animation.h"
#include "engine/base/missing.h"
#include "game/core/random.h"

namespace game {

Object& linked(Enemy& enemy, size_t index) {
    Object* part = enemy.link(index);
    // For index 2 this asks for a child named "objLink 2".
    return part ? *part : enemy.object().child("objLink " + std::to_string(index));
}

GameObj* linkedActor(const Enemy& enemy, size_t index) {
    const Object* part = enemy.link(index);
    // Also null when the linked object carries no GameObj.
    return part ? part->get<GameObj>() : nullptr;
}

void playClip(const Object& part, std::string_view clip) {
    if (auto* animation = part.get<Animation>()) {
        animation->play(clip);
    } else {
        reportMissing("clip", clip);
    }
}

void flickerFlame(const Enemy& enemy, Object& flame, Vec3 scale, float flare) {
    const float height = scale.y + Common::Rnd(flare);
    // Two ticks upright, two upside down: a height of 2 with a flare of 0.5 runs from 2 to 2.5 and
    // then from -2 to -2.5.
    flame.setLocalScale({scale.x, enemy.stateFrame % 4 < 2 ? height : -height, scale.z});
}

GameObj* shedPiece(Enemy& enemy, int spawnType, float heading, float radius) {
    GameObj* piece = enemy.doSpawn(spawnType);
    if (!piece) return nullptr;
    piece->placeAt(piece->pos + directionOf(heading) * radius);
    piece->rndID = Common::Rnd(100, enemy);
    return piece;
}

void launchFromBay(Enemy& bay, float size, Vec3 facing) {
    GameObj* fighter = bay.doSpawn(0);
    if (!fighter) return;
    const Vec3 up = bay.object().up();
    fighter->placeAt(bay.pos + up * 2.0f);
    // Comes before lookAt(), which aims from the position that this leaves.
    walkOntoPlayPlane(*fighter);
    Object& body = fighter->object();
    body.setLocalScale(Vec3(size));
    body.lookAt(fighter->pos + facing, axis::back);
    fighter->vel = up * 0.15f;
    // Copied last, so that euler agrees with the way the body has been turned.
    fighter->euler = body.eulerAngles();
}

}  // namespace game
