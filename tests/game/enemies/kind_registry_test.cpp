/*
 * Feeds small invented enemy families to the registry's checks and expects each broken rule to be
 * reported in words that name the culprit. A family joins kinds, catalogue rows and scripts;
 * kindFaults compares families with themselves and each other, templateFaults compares rows with
 * loaded templates, and checkEnemyKinds turns faults into an exception. The sound family of moles
 * is the constant partner, and a second family brings in the fault. The game's own declarations go
 * through the same checks, and the last test shows what happens at run time to an enemy that has
 * no row.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/missing.h"
#include "engine/content/node.h"
#include "game/enemies/kind_registry.h"
#include "support/stage_test.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

Tick stand(Enemy& /*enemy*/) {
    return Tick::goOn;
}

// States are a kind's number plus an offset, and the expected messages spell the sums out: mole +
// AI_DIE is 3901, vole + AI_INTRO is 3912, vole + AI_IDLE is 3913. Changing either number means
// changing those texts.
constexpr int mole = 3900;
constexpr int vole = 3910;

constexpr int moleKinds[] = {mole};
constexpr CatalogueRow moleRows[] = {{.name = "enemymole", .kind = mole, .traits = trait::intro}};
// The last value is the script's turn. It may not be 0 or be shared between families, so the voles
// use 30 and 40 unless a clash is wanted. The first entry is there because the row's intro trait
// calls for a script in that state.
constexpr Script moleScripts[] = {{mole + Enemy::AI_INTRO, stand, 10}, {mole, stand, 20}};
constexpr Family moles{"moles", moleKinds, moleRows, moleScripts};

constexpr int voleKinds[] = {vole};
constexpr int beyondKinds[] = {4000};
// 3905 falls between the two kinds in use, while 4000 lies past them; both have to be refused with
// the same wording.
constexpr int betweenKinds[] = {3905};
// A scripted death asks for a script in state 3911, which voleScript, with 3910 alone, does not
// supply.
constexpr CatalogueRow dyingVole[] = {{.name = "enemyvole", .kind = vole, .traits = trait::scriptedDeath}};
constexpr CatalogueRow plainVole[] = {{.name = "enemyvole", .kind = vole}};
// The unscripted trait is what lets this row pass with no scripts, where plainVole fails for want
// of one in state 3910.
constexpr CatalogueRow standingVole[] = {{.name = "enemyvole", .kind = vole, .traits = trait::unscripted}};
constexpr CatalogueRow moleAsVole[] = {{.name = "enemyvole", .kind = mole}};
constexpr CatalogueRow moleAgain[] = {{.name = "enemymole"}};
constexpr CatalogueRow voleStartingAnywhere[] = {
    {.name = "enemyvole", .kind = vole, .startsIn = vole + Enemy::AI_INTRO}};
constexpr CatalogueRow voleStartingAsMole[] = {{.name = "enemyvole", .kind = vole, .startsIn = mole + Enemy::AI_INTRO}};
// The two settings ask for opposite things: the state in startsIn must have a script, and the
// state in waitsIn must have none. This row is therefore at fault with voleAndIdleScripts and
// sound with voleScript.
constexpr CatalogueRow voleWaitingScripted[] = {{.name = "enemyvole", .kind = vole, .waitsIn = vole + Enemy::AI_IDLE}};
constexpr CatalogueRow voleWaitingAsMole[] = {{.name = "enemyvole", .kind = vole, .waitsIn = mole + Enemy::AI_IDLE}};
constexpr CatalogueRow allMoles[] = {{.name = "enemymo*"}};
constexpr CatalogueRow moreMoles[] = {{.name = "enemymole*"}};
constexpr Script voleScript[] = {{vole, stand, 30}};
// Both scripts share turn 30, which is accepted within one family.
constexpr Script voleAndIdleScripts[] = {{vole, stand, 30}, {vole + Enemy::AI_IDLE, stand, 30}};
constexpr Script twoVoleScripts[] = {{vole, stand, 30}, {vole, stand, 40}};
constexpr Script moleScriptOfVoles[] = {{mole + Enemy::AI_DIE, stand, 30}};
constexpr Script voleOnMolesTurn[] = {{vole, stand, 20}};
constexpr Script voleWithNoTurn[] = {{vole, stand, 0}};

struct Case {
    const char* fault;
    std::vector<Family> families;
};

TEST(KindRegistry, RefusesEachFaultOfTheDeclarationsByName) {
    // Each set is broken in one way and otherwise complete. For example, voleOnMolesTurn gives
    // state 3910 the turn 20 that the moles already use for state 3900, and nothing else about it
    // is wrong.
    const Case cases[] = {
        {"strays: kind 4000 is out of the enemies' range", {moles, {"strays", beyondKinds, {}, {}}}},
        {"strays: kind 3905 is out of the enemies' range", {moles, {"strays", betweenKinds, {}, {}}}},
        {"kind 3900 is declared by both moles and copies", {moles, {"copies", moleKinds, {}, {}}}},
        {"voles: state 3901 is out of its family's range", {moles, {"voles", voleKinds, {}, moleScriptOfVoles}}},
        {"voles: the kind 3900 of row enemyvole is out of its family's range",
         {moles, {"voles", voleKinds, moleAsVole, voleScript}}},
        {"voles: state 3910 has 2 scripts", {moles, {"voles", voleKinds, {}, twoVoleScripts}}},
        {"enemyvole: state 3911 has no script", {moles, {"voles", voleKinds, dyingVole, voleScript}}},
        {"enemyvole: state 3910 has no script", {moles, {"voles", voleKinds, plainVole, {}}}},
        {"turn 20 is taken by both moles and voles", {moles, {"voles", voleKinds, {}, voleOnMolesTurn}}},
        {"voles: state 3910 has no turn", {moles, {"voles", voleKinds, {}, voleWithNoTurn}}},
        {"row enemymole is there twice", {moles, {"voles", voleKinds, moleAgain, voleScript}}},
        // What a row's set-up starts it in.
        {"enemyvole: state 3912 has no script", {moles, {"voles", voleKinds, voleStartingAnywhere, voleScript}}},
        {"enemyvole: state 3902 is out of its family's range",
         {moles, {"voles", voleKinds, voleStartingAsMole, voleScript}}},
        {"enemyvole: state 3913 is to wait with no script, but has one",
         {moles, {"voles", voleKinds, voleWaitingScripted, voleAndIdleScripts}}},
        {"enemyvole: state 3903 is out of its family's range",
         {moles, {"voles", voleKinds, voleWaitingAsMole, voleScript}}},
        // Names that rows of two families both fit, whichever family comes first.
        {"rows enemymole of moles and enemymo* of voles fit the same names",
         {moles, {"voles", voleKinds, allMoles, voleScript}}},
        {"rows enemymole* of voles and enemymole of moles fit the same names",
         {{"voles", voleKinds, moreMoles, voleScript}, moles}},
        {"rows enemymo* of voles and enemymole* of others fit the same names",
         {{"voles", voleKinds, allMoles, voleScript}, {"others", {}, moreMoles, {}}}},
    };
    for (const Case& each : cases) {
        const auto faults = kindFaults(each.families);
        // Exactly one fault is required, so a check that also complains about a neighbouring rule
        // fails here. The assertion also keeps faults[0] from being read when the list is empty.
        ASSERT_EQ(faults.size(), 1u) << each.fault;
        EXPECT_THAT(faults[0], HasSubstr(each.fault));
    }
}

TEST(KindRegistry, NamesTheFamiliesOfAStateWithTwoScripts) {
    constexpr Script moleScript[] = {{mole, stand, 10}};
    // Declaring the moles' kind again is a fault of its own, so the wanted message is looked for
    // among several instead of being the sole one.
    EXPECT_THAT(kindFaults(std::vector<Family>{moles, {"copies", moleKinds, {}, moleScript}}),
                testing::Contains("copies and moles: state 3900 has 2 scripts"));
}

TEST(KindRegistry, TakesSoundDeclarations) {
    // Rows of one family may overlap, applied in their order; names that only share a start do not.
    constexpr CatalogueRow moleRowsOverlapping[] = {{.name = "enemymo*"}, {.name = "enemymole", .kind = mole}};
    // The first two names begin like enemymole, but no name could fit both them and the moles'
    // row: one is a different exact name, and the other needs "hill" after the shared start.
    constexpr CatalogueRow voleRows[] = {{.name = "enemymolex"},
                                         {.name = "enemymolehill*"},
                                         {.name = "enemyvole", .kind = vole, .waitsIn = vole + Enemy::AI_IDLE}};
    constexpr CatalogueRow startingVole[] = {{.name = "enemyvole", .kind = vole, .startsIn = vole + Enemy::AI_IDLE}};
    EXPECT_THAT(kindFaults(std::vector<Family>{moles, {"voles", voleKinds, standingVole, {}}}), IsEmpty());
    EXPECT_THAT(kindFaults(std::vector<Family>{{"moles", moleKinds, moleRowsOverlapping, moleScripts},
                                               {"voles", voleKinds, standingVole, {}}}),
                IsEmpty());
    EXPECT_THAT(kindFaults(std::vector<Family>{moles, {"voles", voleKinds, voleRows, voleScript}}), IsEmpty());
    EXPECT_THAT(kindFaults(std::vector<Family>{moles, {"voles", voleKinds, startingVole, voleAndIdleScripts}}),
                IsEmpty());
    // The families that the game itself declares must be free of faults as well.
    EXPECT_THAT(kindFaults(families()), IsEmpty());
}

TEST(KindRegistry, NoticesTheTerrivoreWithoutTheEntranceThatItsSetUpGivesIt) {
    // Works on a copy, so that taking a script away leaves the game's own list as it was for other
    // tests.
    std::vector<Family> declared(families().begin(), families().end());
    const auto terrivore = std::ranges::find(declared, std::string_view("terrivore"), &Family::name);
    ASSERT_NE(terrivore, declared.end());
    // This vector has to stay alive until kindFaults has read the changed family, which is why it
    // is a local of the test body.
    std::vector<Script> scripts(terrivore->scripts.begin(), terrivore->scripts.end());
    std::erase_if(scripts, [](const Script& script) { return script.state == Enemy::BOSSTERRIVORE + Enemy::AI_INTRO; });
    terrivore->scripts = scripts;
    // The single expected fault shows that a row of this family really starts in the intro state,
    // and that nothing else depended on the removed script.
    EXPECT_THAT(kindFaults(declared), ElementsAre(fmt::format("bossterrivore: state {} has no script",
                                                              Enemy::BOSSTERRIVORE + Enemy::AI_INTRO)));
}

TEST(KindRegistry, TheGameRefusesToStartWithTheFirstFault) {
    // The copies repeat the moles' kind and bring scripts for a vole state that is not theirs. The
    // message names the first fault and just counts the other 3.
    const std::vector<Family> broken{moles, {"copies", moleKinds, {}, twoVoleScripts}};
    EXPECT_THAT([&] { checkEnemyKinds(broken); }, testing::ThrowsMessage<engine::ContentError>(HasSubstr(
                                                      "kind 3900 is declared by both moles and copies (and 3 more)")));
    EXPECT_NO_THROW(checkEnemyKinds());
}

class KindTemplates : public StageTest {};

TEST_F(KindTemplates, RefusesAnEnemyWithNoRowAndARowWithNoEnemy) {
    define(R"(
enemymole: {components: {Enemy: {}}}
enemyposed: {components: {Enemy: {defaultState: 3910}}}
moleden:
  components: {Enemy: {}}
  children: {enemymole_a: {components: {Enemy: {}}}, enemystray_b: {components: {Enemy: {}}}}
)");
    // The templates and rows miss each other in both directions: enemystray_b has no row, and
    // enemyghost* has no enemy. The child enemymole_a is covered by the row enemymole despite its
    // suffix, and enemyposed needs no row because it sets a defaultState.
    constexpr CatalogueRow rows[] = {{.name = "moleden"}, {.name = "enemymole"}, {.name = "enemyghost*"}};
    const std::vector<Family> declared{{"moles", moleKinds, rows, moleScripts}};
    const std::vector<engine::Template> made{engine::loadTemplate("enemymole"), engine::loadTemplate("enemyposed"),
                                             engine::loadTemplate("moleden")};
    EXPECT_THAT(templateFaults(declared, made),
                ElementsAre("the enemy moleden/enemystray_b has no row in any family, and would only stand",
                            "moles: row enemyghost* fits no enemy"));
}

TEST_F(KindTemplates, AnEnemyWithNoRowIsReportedMissingWhenItStarts) {
    // Empties the list of whatever was reported before, so that the final check sees this test's
    // entries alone.
    engine::takeMissing();
    define("enemystray: {components: {Enemy: {}}}\nenemyposed: {components: {Enemy: {defaultState: 2000}}}");
    place("enemystray", {0, 0, 0});
    place("enemyposed", {5, 0, 0});
    place("enemyplane1", {10, 0, 0});
    // Of the three placed enemies just the stray is reported: enemyposed has a defaultState and
    // enemyplane1 is a kind with a row of its own.
    EXPECT_THAT(engine::takeMissing(), ElementsAre("enemy row enemystray"));
}

}  // namespace
