/*
 * Checks the game's rules by filling the static state of GameUI, calling one rule function and
 * reading back what it returned or left in that state. FlowFixture supplies the platform whose
 * store, game services and language the tests look into. Several results arrive as side effects,
 * such as the enemy ratios after updateDiff, so the inputs have to be in place before the call.
 */
#include "game/flow/rules.h"

#include "game/flow/flow_fixture.h"
#include "game/flow/names.h"
#include "game/flow/pads.h"
#include "game/flow/score.h"
#include "game/flow/tuning.h"
#include "game/net/netplay_menu.h"

namespace game::GameUI {
namespace {

using Rules = FlowFixture;

TEST_F(Rules, ExperienceGainsOneLevelAtATimeWhichHealsAndIsSaved) {
    startStage();
    ship().hp = 1;
    addXPChar(0, 7500);
    EXPECT_EQ(charLevel[0], 1);
    addXPChar(0, 22500);
    // The gain of 22500 brings level 2 and leaves 22500 in hand. Level 3 has to wait for the next
    // call, where a single point is enough.
    EXPECT_EQ(std::pair(charLevel[0], charXP[0]), std::pair(2, 22500.0f));
    EXPECT_EQ(ship().hp, ship().maxHP);
    EXPECT_FALSE(platform.gameServices.isUnlocked(services::Achievement::level3));
    addXPChar(0, 1);
    EXPECT_EQ(platform.store.getInt("charLevel0"), 3);
    EXPECT_TRUE(platform.gameServices.isUnlocked(services::Achievement::level3));
}

TEST_F(Rules, EnemiesAreTunedToDifficultyMapPlayersAndDeaths) {
    struct Case {
        float difficulty;
        int map, pads, peers, deaths;
        /// Damage, HP, boss HP, bullet speed, shot frame, frequency, percent and frame range.
        std::vector<float> ratios;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, {0.5f, 0.9f, 1, 0.8f, 22, 50, 50, 40}},
        {0, 3, 1, 0, 0, {0.7f, 0.9f, 1, 0.9f, 22, 50, 50, 40}},
        {0, 1, 0, 1, 2, {0.8f, 0.9f, 1, 0.9f, 22, 50, 50, 40}},
        {0.5f, 4, 0, 0, 3, {1.35f, 1.45f, 1.5f, 1.5f, 17, 42, 70, 30}},
        {1, 6, 0, 0, 0, {2.2f, 2.3f, 2.6f, 2.2f, 10, 28, 100, 15}},
        {1, 8, 0, 5, 0, {2.82f, 3.02f, 3.9f, 2.42f, 8, 26, 110, 12}},
        {0, 4, 2, 0, 0, {1.002f, 1.152f, 1.37f, 1.044f, 20.8f, 48, 54.8f, 37.6f}},
        {0, 4, 2, 0, 1, {0.9f, 0.92f, 0.92f, 0.9f, 22, 42.4f, 47, 33}},
        {0, 8, 0, 0, 7, {0.5f, 0.6f, 0.6f, 0.5f, 30, 52, 35, 45}},
    };
    for (const Case& row : cases) {
        // The state is static and carries over from row to row, so each row sets every input,
        // zeros included. The seventh and eighth rows differ by one death: damage falls from 1.002
        // to 0.9 and boss HP from 1.37 to 0.92.
        std::tie(difficulty, mapID, deathCount, isMulti) =
            std::tuple(row.difficulty, row.map, row.deaths, row.peers > 0);
        controllers.resize(row.pads);
        NetplayMenu::playerList.resize(row.peers);
        updateDiff();
        EXPECT_THAT((std::vector{aiDamageRatio, aiHPRatio, bossHPRatio, aiBulletSpeedRatio, aiShootFrame,
                                 aiShootFrequency, aiShootPercent, aiShootFrameRange}),
                    testing::Pointwise(testing::FloatNear(1e-4f), row.ratios));
    }
}

TEST_F(Rules, EachQuestDifficultyAndModeHasItsOwnProgress) {
    const std::tuple<float, int, bool, int, int> cases[] = {
        {0, 10, false, 0, 1}, {0, 1, true, 3, 1}, {0.5f, 11, true, 14, 2}, {1, 20, false, 22, 3}, {1, 21, true, 22, 3}};
    for (const auto& [level, map, isCoop, slot, quest] : cases) {
        difficulty = level;
        // The call returns the slot and also sets questID, which is why questID is read after it.
        // At difficulty 1, solo map 20 and co-op map 21 both give slot 22.
        EXPECT_EQ(updateRecordID(map, isCoop), slot);
        EXPECT_EQ(questID, quest);
    }
}

TEST_F(Rules, EveryNameHasItsTranslationsAndIdsOutsideTheTablesAreHarmless) {
    const auto descriptions = [] {
        std::vector<std::string> texts;
        for (int id = 0; id < charCount; ++id)
            texts.insert(texts.end(), {getCharDescription(id), getPetShortDescription(id)});
        for (int map = 1; map <= 15; ++map) texts.push_back(getMapDescription(map));
        return texts;
    };
    const auto english = descriptions();
    platform.localisation.setLanguage("Español");
    // The texts are compared pair by pair, so a single one that stays the same after the switch
    // fails the test.
    EXPECT_THAT(descriptions(), testing::Pointwise(testing::Ne(), english));

    EXPECT_EQ(getMapName("map14"), "Fábrica");
    // The last name carries a number too large for a 32-bit int and must give an empty name like
    // the rest.
    for (const char* name : {"", "map", "map16", "map-1", "choosing", "map99999999999"})
        EXPECT_EQ(getMapName(name), "");
    EXPECT_EQ(getCharName(8), "No Name");
    EXPECT_EQ(getPetName(-1), "");
    EXPECT_EQ(getPetPrice(8) + getCharPrice(-1) + getUpgradePriceByLevel(5), 0);
}

TEST_F(Rules, AMapIsScoredFromItsStatisticsAndRatedWithinLimits) {
    mapID = 1;
    updateScore();
    EXPECT_EQ(stageScore[1], 16) << "only the bonus for staying alive";
    EXPECT_EQ(myRating, 6811) << "no country yet";

    std::tie(mapID, difficulty, deathCount) = std::tuple(8, 0.5f, 1);
    std::tie(distanceDone, distanceTotal, damageDone, damageTotal, hpTotal) = std::tuple(1, 2, 5, 8, 100);
    updateScore();
    EXPECT_EQ(stageScore[8], 79);

    // 9 is more than either total, 2 for distance and 8 for damage, so 240 is the score with both
    // measures overshot.
    std::tie(state, isMulti, difficulty, deathCount, distanceDone, damageDone) =
        std::tuple(ST_STAGECLEAR, true, 1, 0, 9, 9);
    updateScore();
    EXPECT_EQ(stageScore[8], 240);

    stageScore.fill(300);
    myCountry = "de";
    EXPECT_EQ(getRating(), 9400);
    EXPECT_EQ(stageScore[16], 300);
}

}  // namespace
}  // namespace game::GameUI
