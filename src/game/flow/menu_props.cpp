/*
 * Turns copies of actors and stages into models for the menus, and moves them there. keepOnlyLooks
 * leaves just the parts that draw or animate, StageSelectAnim sets the bosses' clips going, and
 * Carousel wraps a row of children around without end.
 */
#include "game/flow/menu_props.h"

#include "engine/animation/animation.h"
#include "engine/content/fields.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/scene.h"
#include "game/flow/profile.h"
#include "game/stage/camera.h"
#include "game/stage/spawner.h"

namespace game {
namespace {

template <class... Kinds>
bool isAnyOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

}  // namespace

void keepOnlyLooks(Object& copy) {
    // Inactive parts count too: one switched on later would otherwise begin to act.
    for (Component* component : copy.getAllInChildren<Component>(Include::inactive)) {
        if (isAnyOf<Renderer, Sky, ClipPlayer, StageSelectAnim>(component)) continue;
        // These would have hidden their own markers.
        if (isAnyOf<Spawner, CameraBound>(component)) {
            for (Renderer* marker : component->object().getAllInChildren<Renderer>()) destroy(marker);
        }
        destroy(component);
    }
}

void StageSelectAnim::start() {
    auto* animation = object().get<Animation>();
    if (!animation) return;
    // This one and the next start a third of the clip apart, so that they do not move in step.
    if (object().name() == "hydrablue") animation->setNormalizedTime("bossprotohydraanim", 0.33f);
    if (object().name() == "hydragreen") animation->setNormalizedTime("bossprotohydraanim", 0.66f);
}

void StageSelectAnim::tick() {
    auto* animation = object().get<Animation>();
    if (animation && object().name() == "bosscrushinator") animation->play("bosscrushinatorwalk");
}

void Carousel::describe(Fields& fields) {
    fields("spacing", spacing);
}

void Carousel::afterFrame() {
    const float shift = object().localPosition().x;
    const float round = spacing * static_cast<float>(object().children().size());
    float home = 0;
    for (Object* card : object().children()) {
        // With spacing 10 and four children a round is 40. At a shift of -25 the first child's -25
        // becomes 15, so it is placed at 40, just after the fourth at 30.
        card->setLocalPosition({std::remainder(home + shift, round) - shift, card->localPosition().y, 0});
        home += spacing;
    }
}

}  // namespace game
