#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/enemies/family.h"

#include "engine/content/template.h"

namespace game {

/// What is wrong with the families' declarations, a line each, naming the kind, state or row: a kind outside the
/// enemies' range or declared twice, a state outside its family's kinds, one with no script or two (or a script where
/// a row waits with none), a turn that two families share, a name that the rows of two families both fit.
std::vector<std::string> kindFaults(std::span<const Family> families);

/// Enemies in the templates, or beneath them, whose name no row gives a kind: an enemy whose template gives it states
/// of its own needs none. When the templates are all that the game can make, also rows whose name no enemy has.
std::vector<std::string> templateFaults(std::span<const Family> families, std::span<const engine::Template> templates,
                                        bool areAll = true);

/// Refuses to start, with the first fault of kindFaults() as a ContentError; or else puts the registry together.
void checkEnemyKinds(std::span<const Family> declared = families());

/// Every family's rows, in the order in which they apply.
std::span<const CatalogueRow* const> catalogueRows();

/// Whether a row gives a kind to enemies of that name.
bool matches(const CatalogueRow& row, std::string_view name);

}  // namespace game
