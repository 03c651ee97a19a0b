/*
 * Maps the settings of an image to its fields; `overrideSprite` can be set only from code.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace engine {

void Image::describe(Fields& fields) {
    fields("sprite", sprite);
    fields("colour", color);
    fields("fill", fillAmount);
    fields("slice", slice);
    fields("keepAspect", keepsAspect);
}

}  // namespace engine
