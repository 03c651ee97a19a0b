/*
 * Small steps that set up an enemy or its parts before use, and a lookup of the enemy that carries
 * another.
 */
#include "game/enemies/preparations.h"

#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/enemy.h"

namespace game::prepare {

void bossPart(Enemy& part) {
    part.hitSound = "hit2";
}

void crew(Enemy& boss) {
    const auto members = boss.object().getAllInChildren<Enemy>();
    // Replaces the whole list, so a second call adds no duplicates.
    boss.objPet.assign(members.begin(), members.end());
}

void startClipAt(const Object* object, std::string_view clip, float time) {
    // A missing object or animation is passed over in silence, where playClip() would report it.
    if (auto* animation = object ? object->get<Animation>() : nullptr) animation->setNormalizedTime(clip, time);
}

void tintSprite(const Object* object, Color color) {
    if (auto* sprite = object ? object->getInChildren<SpriteRenderer>() : nullptr) sprite->color = color;
}

Enemy* carrierOf(const Enemy& enemy) {
    const Object* parent = enemy.object().parent();
    // Looks one level up only, and gives null if that parent is not an Enemy.
    return parent ? parent->get<Enemy>() : nullptr;
}

}  // namespace game::prepare
