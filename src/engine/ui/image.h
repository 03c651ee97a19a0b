#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {

class Sprite;

/// Fills its object's rectangle with a picture, or with a plain colour. It takes no pointer.
class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    /// Shown in place of `sprite` while it is set.
    const Sprite* overrideSprite = nullptr;
    Color color = white;
    /// The share that shows, from the left.
    float fillAmount = 1;
    /// A border of this width keeps its shape while the middle stretches.
    float slice = 0;
    /// The picture is fitted into the rectangle and not stretched.
    bool keepsAspect = false;

    const Sprite* shownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void describe(Fields& fields) override;
};

}  // namespace engine
