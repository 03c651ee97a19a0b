/*
 * Posts key and mouse events to the input layer; all keys pass through hold, which remembers what
 * is down and posts changes only, so callers may repeat their wishes at every step.
 */
#include "dev/pilot/hands.h"

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"

namespace dev {

using namespace engine;

void Hands::hold(Key key, bool isDown) {
    if (std::exchange(held[static_cast<int>(key)], isDown) != isDown)
        Input::current().post(event::KeyChanged{key, isDown});
}

void Hands::steer(int x, int y) {
    hold(Key::left, x < 0);
    hold(Key::right, x > 0);
    hold(Key::down, y < 0);
    hold(Key::up, y > 0);
}

void Hands::letGo() {
    for (size_t key = 0; key < held.size(); ++key) hold(static_cast<Key>(key), false);
}

bool Hands::click(std::string_view path) {
    const Object* target = findObject(path);
    if (!target) return false;
    Input& input = Input::current();
    // The pointer has to move first, so that the press lands on the target.
    input.post(event::MouseMoved{pixelOf(*target)});
    input.post(event::MouseButtonChanged{MouseButton::left, true});
    input.post(event::MouseButtonChanged{MouseButton::left, false});
    return true;
}

}  // namespace dev
