#pragma once

#include <span>
#include <string_view>

#include "game/enemies/catalogue_row.h"
#include "game/enemies/script.h"

namespace game {

/// A family of kinds, declared whole in its file: the kinds that are its own, the rows that give them to enemies by
/// name, and the scripts of their states.
struct Family {
    std::string_view name;
    /// Multiples of ten from 2000 to 3990. The nine numbers above a kind are its states: the AI_ offsets.
    std::span<const int> kinds;
    std::span<const CatalogueRow> rows;
    Scripts scripts;
};

/// Every family, in the order in which their rows apply. Each is defined in its file and listed in families.cpp.
std::span<const Family> families();

}  // namespace game
