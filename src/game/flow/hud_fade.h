#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Lets the fight show through a panel of the HUD: the panel fades while the ship, an enemy, enemy fire or a pickup
/// lies behind it, and comes back once the way is clear. It only looks; nothing in play reads it.
class HudFade : public Component {
public:
    void start() override;
    void frame() override;

    /// How much of the panel shows, from the faded share up to 1.
    float opacity() const { return shown; }

private:
    template <class Part>
    struct Paint {
        Ref<Part> part;
        float alpha;
        float outlineAlpha;
    };

    void paint() const;

    std::vector<Paint<engine::Image>> images;
    std::vector<Paint<engine::Text>> texts;
    float shown = 1;
};

}  // namespace game
