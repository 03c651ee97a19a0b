#pragma once

#include <vector>

#include "engine/content/template.h"
#include "game/prelude.h"

namespace game {

/// Templates by number, stated as a map. A number that has none gives none.
struct TemplateList {
    std::vector<Template> entries;

    Template operator[](int index) const { return index >= 0 && index < size() ? entries[index] : nullptr; }
    int size() const { return static_cast<int>(entries.size()); }
};

void read(const Node& node, TemplateList& list);

namespace MapManager {

/// Ships by character, pets by pet number, weapons by kind.
inline TemplateList charList;
inline TemplateList petList;
inline TemplateList weaponList;

/// 1 to 4 are the weapons' effects.
inline TemplateList fxList;
inline constexpr int fxExplosion = 0;
inline constexpr int fxHurtSmoke = 5;

inline TemplateList spawnList;
inline constexpr int spawnCoin10 = 0;
inline constexpr int spawnHealthBar = 1;
inline constexpr int spawnLevelUp = 2;
inline constexpr int spawnReviveCapsule = 4;
inline constexpr int spawnCoin25 = 5;
inline constexpr int spawnCoin100 = 6;
inline constexpr int spawnCoin250 = 7;

}  // namespace MapManager
}  // namespace game
