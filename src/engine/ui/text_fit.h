#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text.h"

namespace engine {

struct FittedText {
    TextStyle style;
    std::vector<std::string_view> lines;
};

/// The lines of a text, at the style's size or as much smaller as fits the room. No word is ever broken.
FittedText fitText(std::string_view text, TextStyle style, Vec2 room, bool wraps);

}  // namespace engine
