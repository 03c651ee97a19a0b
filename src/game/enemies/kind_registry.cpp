/*
 * Checks the tables of the enemy families against each other, and finds and runs the script for an
 * enemy's state. kindFaults compares the tables among themselves, and templateFaults compares them
 * with the enemies in the templates; both gather faults as text and do not throw. checkEnemyKinds
 * throws if there are any, and otherwise has the registry built. The registry is made once, from
 * families(), and turnOf and catalogueRows read it from then on.
 */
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
// The last kind leaves room for its ten states: 1990 past firstState, its offsets 0 to 9 end at
// 1999, the last index of a table of 2000.
constexpr int lastKind = firstState + stateCount - 10;

bool isOwnKind(const Family& family, int kind) {
    return std::ranges::count(family.kinds, kind) > 0;
}

int kindOf(int state) {
    // A kind owns the ten states that begin with it, so state 1234 belongs to kind 1230.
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
            // emplace keeps the first owner, so a third family is also reported against the first.
            // A family that lists a kind twice is reported with its own name on both sides.
            const auto [owner, isNew] = owners.emplace(kind, family.name);
            if (!isNew) {
                faults.push_back(
                    fmt::format("kind {} is declared by both {} and {}", kind, owner->second, family.name));
            }
        }
    }
}

/// The families that give each state a script, once for each script.
using ScriptOwners = std::map<int, std::vector<std::string_view>>;

/// The families, each named once: "moles" or "moles and voles".
std::string namesOf(std::vector<std::string_view> owners) {
    // unique drops only neighbours that are equal, so the names must be sorted first. The list is
    // a copy, and the caller's stays as it was.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    std::string names;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        // Three names come out as "a, b and c", and a single one stands alone.
        names += i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ";
        names += owners[i];
    }
    return names;
}

ScriptOwners checkScripts(std::span<const Family> families, Faults& faults) {
    ScriptOwners scripts;
    std::map<int, std::string_view> turnOwners;
    for (const Family& family : families) {
        for (const Script& script : family.scripts) {
            scripts[script.state].push_back(family.name);
            const int offset = script.state % 10;
            // A state whose last digit is 4 may not have a script in any family.
            if (!isOwnKind(family, kindOf(script.state)) || offset == 4 || script.state < firstState) {
                faults.push_back(fmt::format("{}: state {} is out of its family's range", family.name, script.state));
            }
            if (script.turn <= 0) faults.push_back(fmt::format("{}: state {} has no turn", family.name, script.state));
            // Scripts of one family may share a turn, but no two families may. States that share
            // one cannot follow each other within a tick, as runScripts goes on only to a higher
            // turn.
            const auto [owner, isNew] = turnOwners.emplace(script.turn, family.name);
            if (!isNew && owner->second != family.name) {
                faults.push_back(
                    fmt::format("turn {} is taken by both {} and {}", script.turn, owner->second, family.name));
            }
        }
    }
    // This waits until every family is read, so that a state gets one fault with its full count.
    for (const auto& [state, owners] : scripts) {
        if (owners.size() > 1) {
            faults.push_back(fmt::format("{}: state {} has {} scripts", namesOf(owners), state, owners.size()));
        }
    }
    return scripts;
}

/// The states that a row, or its set-up, puts its enemies in and that must have a script.
std::vector<int> statesOf(const CatalogueRow& row) {
    std::vector<int> states;
    // unscripted excuses the kind's own state alone. A row with trait::intro still needs a script
    // at AI_INTRO, and one with trait::scriptedDeath needs one at AI_DIE.
    if ((row.traits & trait::unscripted) == 0) states.push_back(row.kind);
    if ((row.traits & trait::intro) != 0) states.push_back(row.kind + Enemy::AI_INTRO);
    if ((row.traits & trait::scriptedDeath) != 0) states.push_back(row.kind + Enemy::AI_DIE);
    if (row.startsIn != 0) states.push_back(row.startsIn);
    return states;
}

/// Whether some name would be given a kind by both rows.
bool overlap(const CatalogueRow& one, const CatalogueRow& other) {
    const auto stem = [](std::string_view name) {
        return name.ends_with('*') ? name.substr(0, name.size() - 1) : name;
    };
    const std::string_view a = stem(one.name);
    const std::string_view b = stem(other.name);
    // With stems of different lengths, only a star on the shorter name can join them: "buildingp*"
    // takes in "buildingp7". Equal stems overlap with or without stars, since a star may also
    // stand for nothing.
    if (a.size() < b.size()) return one.name.ends_with('*') && b.starts_with(a);
    if (b.size() < a.size()) return other.name.ends_with('*') && a.starts_with(b);
    return a == b;
}

/// Rows apply in the order of their family, so a name that the rows of two families both fit would depend on the order
/// of the families.
void checkOverlaps(std::span<const Family> families, Faults& faults) {
    for (std::size_t i = 0; i < families.size(); ++i) {
        for (const CatalogueRow& row : families[i].rows) {
            // Starting at i + 1 compares each pair of families once, and never a family with
            // itself; within a family, several rows may fit one name.
            for (const Family& other : families.subspan(i + 1)) {
                for (const CatalogueRow& otherRow : other.rows) {
                    // checkRows has already reported equal names as a row that is there twice.
                    if (row.name == otherRow.name || !overlap(row, otherRow)) continue;
                    faults.push_back(fmt::format("rows {} of {} and {} of {} fit the same names", row.name,
                                                 families[i].name, otherRow.name, other.name));
                }
            }
        }
    }
}

void checkRows(std::span<const Family> families, const ScriptOwners& scripts, Faults& faults) {
    std::set<std::string_view> names;
    for (const Family& family : families) {
        for (const CatalogueRow& row : family.rows) {
            if (!names.insert(row.name).second) faults.push_back(fmt::format("row {} is there twice", row.name));
            // A row without a kind sets no state, so just its name is checked, here and in
            // checkOverlaps.
            if (row.kind == 0) continue;
            if (!isOwnKind(family, row.kind)) {
                faults.push_back(fmt::format("{}: the kind {} of row {} is out of its family's range", family.name,
                                             row.kind, row.name));
                // With a wrong kind, the states worked out from it would only repeat the same
                // fault.
                continue;
            }
            for (const int state : statesOf(row)) {
                if (!isOwnKind(family, kindOf(state))) {
                    faults.push_back(fmt::format("{}: state {} is out of its family's range", row.name, state));
                } else if (!scripts.contains(state)) {
                    faults.push_back(fmt::format("{}: state {} has no script", row.name, state));
                }
            }
            // waitsIn is the opposite of the states above: it must belong to the family and must
            // have no script.
            if (row.waitsIn == 0) continue;
            if (!isOwnKind(family, kindOf(row.waitsIn))) {
                faults.push_back(fmt::format("{}: state {} is out of its family's range", row.name, row.waitsIn));
            } else if (scripts.contains(row.waitsIn)) {
                faults.push_back(
                    fmt::format("{}: state {} is to wait with no script, but has one", row.name, row.waitsIn));
            }
        }
    }
    checkOverlaps(families, faults);
}

// The defaults stand for a state without a script, and a null run is what hasScript and runScripts
// test for.
struct Turn {
    Tick (*run)(Enemy&) = nullptr;
    int number = 0;
};

// turns is indexed by state minus firstState. rows holds pointers to the families' own rows, which
// must outlive the registry.
struct Registry {
    std::array<Turn, stateCount> turns{};
    std::vector<const CatalogueRow*> rows;
};

Registry build(std::span<const Family> families) {
    Registry registry;
    for (const Family& family : families) {
        for (const Script& script : family.scripts) {
            // A state out of range is passed over, as it would index outside turns. If two scripts
            // name one state, the later one replaces the earlier.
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
    // The range is tested before the registry is touched, so a state such as 0 simply gets the
    // empty Turn.
    return isBetween(state, firstState, firstState + stateCount - 1) ? registry().turns[state - firstState] : Turn{};
}

/// Every enemy in the template and beneath it, with its path.
void enemiesIn(const engine::Blueprint& blueprint, const std::string& path,
               std::vector<std::pair<std::string, const Enemy*>>& found) {
    const auto* enemy = blueprint.get<Enemy>();
    if (enemy && !blueprint.get<Mine>()) found.emplace_back(path, enemy);
    // The search goes on below a mine or a plain object too, so an enemy nested under either is
    // still found.
    for (const engine::Blueprint& child : blueprint.children) enemiesIn(child, path + "/" + child.name, found);
}

/// The name as an enemy's start-up leaves it.
std::string_view cut(std::string_view path) {
    // From "fort/bossfortressturret (2)" this leaves "bossfortressturret". Without a slash, rfind
    // gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find_first_of("(_ "));
}

}  // namespace

std::vector<std::string> kindFaults(std::span<const Family> families) {
    Faults faults;
    checkKinds(families, faults);
    // checkScripts runs before the body of checkRows, as its argument. Faults thus come in the
    // order kinds, scripts, rows, which decides the one that checkEnemyKinds shows in full.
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
                // There is no break, because several rows may fit one name and each of them counts
                // as used.
                used.insert(&row);
            }
        }
        // An enemy that brings its own default or intro state can act without a row.
        if (!hasRow && enemy->defaultState == 0 && enemy->introState == 0) {
            faults.push_back(fmt::format("the enemy {} has no row in any family, and would only stand", path));
        }
    }
    // A row that fits nothing is a fault only when the templates are the complete set; with a part
    // of them it may belong to one left out.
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
        // Building here puts the work at start-up rather than at the first lookup.
        registry();
        return;
    }
    // With three faults, the message is the first one followed by "(and 2 more)".
    const std::string more = faults.size() > 1 ? fmt::format(" (and {} more)", faults.size() - 1) : "";
    throw engine::ContentError(faults.front() + more);
}

std::span<const CatalogueRow* const> catalogueRows() {
    return registry().rows;
}

bool matches(const CatalogueRow& row, std::string_view name) {
    const std::string_view pattern = row.name;
    // A star also matches nothing at all: "stage3car*" fits "stage3car" as well as "stage3car2".
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

bool hasScript(int state) {
    return turnOf(state).run != nullptr;
}

void runScripts(Enemy& enemy) {
    // A script may change the enemy's state, and the new state runs in the same tick if its turn
    // is higher: descend at 890 can hand over to fight at 910. An unchanged state has the same
    // turn and stops the loop, and since turns must rise, two states cannot pass the enemy back
    // and forth forever. After Tick::end the enemy is not read again.
    for (int lastTurn = -1;;) {
        const Turn turn = turnOf(enemy.state);
        if (!turn.run || turn.number <= lastTurn || turn.run(enemy) == Tick::end) return;
        lastTurn = turn.number;
    }
}

}  // namespace game
