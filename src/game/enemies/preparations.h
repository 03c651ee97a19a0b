#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace engine {
class Object;
}

namespace game {

class Enemy;

/// What the rows of more than one family do that no column can say, and the helpers of those that only one does.
namespace prepare {

void bossPart(Enemy& part);
/// Its objPet are every enemy in it and beneath it.
void crew(Enemy& boss);

void startClipAt(const engine::Object* object, std::string_view clip, float time);
void tintSprite(const engine::Object* object, engine::Color color);
/// The enemy of the object that it stands on, if that is one.
Enemy* carrierOf(const Enemy& enemy);

}  // namespace prepare
}  // namespace game
