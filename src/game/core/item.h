#pragma once

#include <string>
#include <string_view>

namespace game {

/// A character's texts, for its dialog box. No character has any yet, so the name finds nothing.
struct Item {
    explicit Item(std::string_view /*name*/) {}

    std::string name;
    std::string displayName;
    std::string description;
    float walkSpeed = 0.08f;
    float aiHP = 30;
    float aiWalkSpeed = 0;
};

}  // namespace game
