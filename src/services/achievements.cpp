/*
 * Keeps one fixed table of what each achievement is called, asks for and counts up to, and hands
 * it out whole or a row at a time. The table lives as long as the program, so the span and the
 * references given out stay valid without a copy.
 */
#include "services/achievements.h"

#include <algorithm>

namespace services {
namespace {

// The order of the rows is the order that allAchievements gives. A row without a last number takes
// the default of one step, so "Own 5 pets" is a single step here and the five are not counted by
// this table.
constexpr AchievementInfo achievements[] = {
    {Achievement::someCoins, "someCoins", "Pocket Money", "Collect 10,000 coins", 10000},
    {Achievement::manyCoins, "manyCoins", "Scrap Tycoon", "Collect 100,000 coins", 100000},
    {Achievement::someKills, "someKills", "Ace", "Destroy 1,000 enemies", 1000},
    {Achievement::manyKills, "manyKills", "One-Ship Army", "Destroy 10,000 enemies", 10000},
    {Achievement::someDeaths, "someDeaths", "Just a Scratch", "Lose 10 ships", 10},
    {Achievement::manyDeaths, "manyDeaths", "Spare Parts", "Lose 100 ships", 100},
    {Achievement::revives, "revives", "Guardian Angel", "Pick up 10 revive capsules", 10},
    {Achievement::someStages, "someStages", "Frequent Flyer", "Clear 10 stages", 10},
    {Achievement::manyStages, "manyStages", "Veteran", "Clear 100 stages", 100},
    {Achievement::someCoopStages, "someCoopStages", "Team Player", "Clear 5 stages in co-op", 5},
    {Achievement::manyCoopStages, "manyCoopStages", "Squadron Leader", "Clear 50 stages in co-op", 50},
    {Achievement::questNormal, "questNormal", "Rebel", "Finish quest 1 on Normal"},
    {Achievement::questHard, "questHard", "Hero", "Finish quest 1 on Hard"},
    {Achievement::questGamer, "questGamer", "Legend", "Finish quest 1 on Gamer"},
    {Achievement::pets, "pets", "Petting Zoo", "Own 5 pets"},
    {Achievement::level3, "level3", "Earning Your Wings", "Take a pilot to level 3"},
    {Achievement::level7, "level7", "Top of the Class", "Take a pilot to level 7"},
    {Achievement::crushinator, "crushinator", "Crushed It", "Defeat the Crushinator"},
    {Achievement::halcyon, "halcyon", "Calm After the Storm", "Defeat Halcyon"},
    {Achievement::greatOne, "greatOne", "Not So Great", "Defeat the Great One"},
    {Achievement::superSkyBreaker, "superSkyBreaker", "Clear Skies", "Defeat the Super Sky Breaker"},
    {Achievement::fortress, "fortress", "Siege Breaker", "Defeat the Fortress"},
    {Achievement::schlurgle, "schlurgle", "Last Slurp", "Defeat Schlurgle"},
};

}  // namespace

std::span<const AchievementInfo> allAchievements() {
    return achievements;
}

const AchievementInfo& infoOf(Achievement achievement) {
    // Nothing checks the search, so every enumerator must have a row: without one this would read
    // past the end of the table.
    return *std::ranges::find(achievements, achievement, &AchievementInfo::achievement);
}

}  // namespace services
