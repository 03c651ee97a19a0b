#include <gmock/gmock.h>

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

constexpr int mole = 3900;
constexpr int vole = 3910;

constexpr int moleKinds[] = {mole};
constexpr CatalogueRow moleRows[] = {{.name = "enemymole", .kind = mole, .traits = trait::intro}};
constexpr Script moleScripts[] = {{mole + Enemy::AI_INTRO, stand, 10}, {mole, stand, 20}};
constexpr Family moles{"moles", moleKinds, moleRows, moleScripts};

constexpr int voleKinds[] = {vole};
constexpr int beyondKinds[] = {4000};
constexpr int betweenKinds[] = {3905};
constexpr CatalogueRow dyingVole[] = {{.name = "enemyvole", .kind = vole, .traits = trait::scriptedDeath}};
constexpr CatalogueRow plainVole[] = {{.name = "enemyvole", .kind = vole}};
constexpr CatalogueRow standingVole[] = {{.name = "enemyvole", .kind = vole, .traits = trait::unscripted}};
constexpr CatalogueRow moleAsVole[] = {{.name = "enemyvole", .kind = mole}};
constexpr CatalogueRow moleAgain[] = {{.name = "enemymole"}};
constexpr Script voleScript[] = {{vole, stand, 30}};
constexpr Script twoVoleScripts[] = {{vole, stand, 30}, {vole, stand, 40}};
constexpr Script moleScriptOfVoles[] = {{mole + Enemy::AI_DIE, stand, 30}};
constexpr Script voleOnMolesTurn[] = {{vole, stand, 20}};
constexpr Script voleWithNoTurn[] = {{vole, stand, 0}};

struct Case {
    const char* fault;
    std::vector<Family> families;
};

TEST(KindRegistry, RefusesEachFaultOfTheDeclarationsByName) {
    const Case cases[] = {
        {"strays: kind 4000 is out of the enemies' range", {moles, {"strays", beyondKinds, {}, {}}}},
        {"strays: kind 3905 is out of the enemies' range", {moles, {"strays", betweenKinds, {}, {}}}},
        {"kind 3900 is declared by both moles and copies", {moles, {"copies", moleKinds, {}, {}}}},
        {"voles: state 3901 is out of its family's range", {moles, {"voles", voleKinds, {}, moleScriptOfVoles}}},
        {"voles: the kind 3900 of row enemyvole is out of its family's range",
         {moles, {"voles", voleKinds, moleAsVole, voleScript}}},
        {"state 3910 has 2 scripts", {moles, {"voles", voleKinds, {}, twoVoleScripts}}},
        {"enemyvole: state 3911 has no script", {moles, {"voles", voleKinds, dyingVole, voleScript}}},
        {"enemyvole: state 3910 has no script", {moles, {"voles", voleKinds, plainVole, {}}}},
        {"turn 20 is taken by both moles and voles", {moles, {"voles", voleKinds, {}, voleOnMolesTurn}}},
        {"voles: state 3910 has no turn", {moles, {"voles", voleKinds, {}, voleWithNoTurn}}},
        {"row enemymole is there twice", {moles, {"voles", voleKinds, moleAgain, voleScript}}},
    };
    for (const Case& each : cases) {
        const auto faults = kindFaults(each.families);
        ASSERT_EQ(faults.size(), 1u) << each.fault;
        EXPECT_THAT(faults[0], HasSubstr(each.fault));
    }
}

TEST(KindRegistry, TakesSoundDeclarations) {
    EXPECT_THAT(kindFaults(std::vector<Family>{moles, {"voles", voleKinds, standingVole, {}}}), IsEmpty());
    EXPECT_THAT(kindFaults(families()), IsEmpty());
}

TEST(KindRegistry, TheGameRefusesToStartWithTheFirstFault) {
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
    constexpr CatalogueRow rows[] = {{.name = "moleden"}, {.name = "enemymole"}, {.name = "enemyghost*"}};
    const std::vector<Family> declared{{"moles", moleKinds, rows, moleScripts}};
    const std::vector<engine::Template> made{engine::loadTemplate("enemymole"), engine::loadTemplate("enemyposed"),
                                             engine::loadTemplate("moleden")};
    EXPECT_THAT(templateFaults(declared, made),
                ElementsAre("the enemy moleden/enemystray_b has no row in any family, and would only stand",
                            "moles: row enemyghost* fits no enemy"));
}

TEST_F(KindTemplates, AnEnemyWithNoRowIsReportedMissingWhenItStarts) {
    engine::takeMissing();
    define("enemystray: {components: {Enemy: {}}}\nenemyposed: {components: {Enemy: {defaultState: 2000}}}");
    place("enemystray", {0, 0, 0});
    place("enemyposed", {5, 0, 0});
    place("enemyplane1", {10, 0, 0});
    EXPECT_THAT(engine::takeMissing(), ElementsAre("enemy row enemystray"));
}

}  // namespace
