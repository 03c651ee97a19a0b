#include "game/enemies/kind_registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/enemies/mine.h"

namespace game {
namespace {

using Faults = std::vector<std::string>;

constexpr int firstState = Enemy::ENEMYPLANE1;
constexpr int stateCount = 2000;
constexpr int lastKind = firstState + stateCount - 10;

bool isOwnKind(const Family& family, int kind) {
    return std::ranges::count(family.kinds, kind) > 0;
}

int kindOf(int state) {
    return state - state % 10;
}

void checkKinds(std::span<const Family> families, Faults& faults) {
    std::map<int, std::string_view> owners;
    for (const Family& family : families) {
        for (const int kind : family.kinds) {
            if (kind % 10 != 0 || !isBetween(kind, firstState, lastKind)) {
                faults.push_back(fmt::format("{}: kind {} is out of the enemies' range, {} to {} in tens", family.name,
                                             kind, firstState, lastKind));
            }
            const auto [owner, isNew] = owners.emplace(kind, family.name);
            if (!isNew) {
                faults.push_back(
                    fmt::format("kind {} is declared by both {} and {}", kind, owner->second, family.name));
            }
        }
    }
}

/// The scripts of each state.
std::map<int, int> checkScripts(std::span<const Family> families, Faults& faults) {
    std::map<int, int> scripts;
    std::map<int, std::string_view> turnOwners;
    for (const Family& family : families) {
        for (const Script& script : family.scripts) {
            ++scripts[script.state];
            const int offset = script.state % 10;
            if (!isOwnKind(family, kindOf(script.state)) || offset == 4 || script.state < firstState) {
                faults.push_back(fmt::format("{}: state {} is out of its family's range", family.name, script.state));
            }
            if (script.turn <= 0) faults.push_back(fmt::format("{}: state {} has no turn", family.name, script.state));
            const auto [owner, isNew] = turnOwners.emplace(script.turn, family.name);
            if (!isNew && owner->second != family.name) {
                faults.push_back(
                    fmt::format("turn {} is taken by both {} and {}", script.turn, owner->second, family.name));
            }
        }
    }
    for (const auto& [state, count] : scripts) {
        if (count > 1) faults.push_back(fmt::format("state {} has {} scripts", state, count));
    }
    return scripts;
}

/// The states that a row puts its enemies in.
std::vector<int> statesOf(const CatalogueRow& row) {
    std::vector<int> states;
    if ((row.traits & trait::unscripted) == 0) states.push_back(row.kind);
    if ((row.traits & trait::intro) != 0) states.push_back(row.kind + Enemy::AI_INTRO);
    if ((row.traits & trait::scriptedDeath) != 0) states.push_back(row.kind + Enemy::AI_DIE);
    return states;
}

void checkRows(std::span<const Family> families, const std::map<int, int>& scripts, Faults& faults) {
    std::set<std::string_view> names;
    for (const Family& family : families) {
        for (const CatalogueRow& row : family.rows) {
            if (!names.insert(row.name).second) faults.push_back(fmt::format("row {} is there twice", row.name));
            if (row.kind == 0) continue;
            if (!isOwnKind(family, row.kind)) {
                faults.push_back(fmt::format("{}: the kind {} of row {} is out of its family's range", family.name,
                                             row.kind, row.name));
                continue;
            }
            for (const int state : statesOf(row)) {
                if (!scripts.contains(state))
                    faults.push_back(fmt::format("{}: state {} has no script", row.name, state));
            }
        }
    }
}

struct Turn {
    Tick (*run)(Enemy&) = nullptr;
    int number = 0;
};

struct Registry {
    std::array<Turn, stateCount> turns{};
    std::vector<const CatalogueRow*> rows;
};

Registry build(std::span<const Family> families) {
    Registry registry;
    for (const Family& family : families) {
        for (const Script& script : family.scripts) {
            if (isBetween(script.state, firstState, firstState + stateCount - 1)) {
                registry.turns[script.state - firstState] = {script.run, script.turn};
            }
        }
        for (const CatalogueRow& row : family.rows) registry.rows.push_back(&row);
    }
    return registry;
}

const Registry& registry() {
    static const Registry built = build(families());
    return built;
}

Turn turnOf(int state) {
    return isBetween(state, firstState, firstState + stateCount - 1) ? registry().turns[state - firstState] : Turn{};
}

/// Every enemy in the template and beneath it, with its path.
void enemiesIn(const engine::Blueprint& blueprint, const std::string& path,
               std::vector<std::pair<std::string, const Enemy*>>& found) {
    const auto* enemy = blueprint.get<Enemy>();
    if (enemy && !blueprint.get<Mine>()) found.emplace_back(path, enemy);
    for (const engine::Blueprint& child : blueprint.children) enemiesIn(child, path + "/" + child.name, found);
}

/// The name as an enemy's start-up leaves it.
std::string_view cut(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find_first_of("(_ "));
}

}  // namespace

std::vector<std::string> kindFaults(std::span<const Family> families) {
    Faults faults;
    checkKinds(families, faults);
    checkRows(families, checkScripts(families, faults), faults);
    return faults;
}

std::vector<std::string> templateFaults(std::span<const Family> families, std::span<const engine::Template> templates,
                                        bool areAll) {
    std::vector<std::pair<std::string, const Enemy*>> enemies;
    for (const engine::Template made : templates) enemiesIn(*made, made->name, enemies);
    std::set<const CatalogueRow*> used;
    Faults faults;
    for (const auto& [path, enemy] : enemies) {
        const std::string_view name = cut(path);
        bool hasRow = false;
        for (const Family& family : families) {
            for (const CatalogueRow& row : family.rows) {
                if (!matches(row, name)) continue;
                hasRow = true;
                used.insert(&row);
            }
        }
        if (!hasRow && enemy->defaultState == 0 && enemy->introState == 0) {
            faults.push_back(fmt::format("the enemy {} has no row in any family, and would only stand", path));
        }
    }
    for (const Family& family : areAll ? families : std::span<const Family>{}) {
        for (const CatalogueRow& row : family.rows) {
            if (!used.contains(&row)) faults.push_back(fmt::format("{}: row {} fits no enemy", family.name, row.name));
        }
    }
    return faults;
}

void checkEnemyKinds(std::span<const Family> declared) {
    const Faults faults = kindFaults(declared);
    if (faults.empty()) {
        registry();
        return;
    }
    const std::string more = faults.size() > 1 ? fmt::format(" (and {} more)", faults.size() - 1) : "";
    throw engine::ContentError(faults.front() + more);
}

std::span<const CatalogueRow* const> catalogueRows() {
    return registry().rows;
}

bool matches(const CatalogueRow& row, std::string_view name) {
    const std::string_view pattern = row.name;
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

bool hasScript(int state) {
    return turnOf(state).run != nullptr;
}

void runScripts(Enemy& enemy) {
    for (int lastTurn = -1;;) {
        const Turn turn = turnOf(enemy.state);
        if (!turn.run || turn.number <= lastTurn || turn.run(enemy) == Tick::end) return;
        lastTurn = turn.number;
    }
}

}  // namespace game
