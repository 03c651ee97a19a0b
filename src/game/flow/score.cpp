/*
 * Turns the statistics of a stage into a map score, and the scores of the rated maps into a
 * rating. updateScore() stores the running map's score first and then calls getRating(), which
 * clamps the stored scores in place before it averages them.
 */
#include "game/flow/score.h"

#include <algorithm>

#include "engine/math/vector.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"

namespace game::GameUI {
namespace {

using engine::roundToInt;

constexpr int pointsPerTerm = 20;
constexpr int lastRatedMap = 15;
constexpr int bestRatedScore = 240;

int pointsFor(float share) {
    return roundToInt(std::min<float>(share * pointsPerTerm, pointsPerTerm));
}

int stagePoints() {
    int points = 0;
    // A total of 0 earns no points, which also avoids a division by zero.
    if (distanceTotal != 0) points += pointsFor(distanceDone / distanceTotal);
    if (damageTotal != 0) points += pointsFor(damageDone / damageTotal);
    if (hpTotal != 0) points += pointsFor(1 - damageTaken / hpTotal);
    if (deathCount < 1) points += pointsPerTerm;
    if (state == ST_STAGECLEAR) points += pointsPerTerm;
    return points;
}

float scoreFactor() {
    float factor = difficulty + 1;
    if (isMulti) factor *= 1.2f;
    if (mapID <= 3) factor *= 0.8f;
    if ((mapID >= 7 && mapID <= 10) || (mapID >= 13 && mapID <= 15)) factor *= 1.25f;
    return factor;
}

}  // namespace

void updateScore() {
    // Five full terms on map 7 at difficulty 1 in single play give 100 * 2 * 1.25 = 250, which
    // getRating() cuts to 240.
    stageScore[mapID] = roundToInt(scoreFactor() * static_cast<float>(stagePoints()));
    getRating();
}

int getRating() {
    int sum = 0;
    for (int map = 1; map <= lastRatedMap; ++map) {
        stageScore[map] = std::clamp(stageScore[map], 0, bestRatedScore);
        sum += stageScore[map];
    }
    // Fifteen scores of 240 give 3600 / 15 * 10 + 7000 = 9400.
    myRating = roundToInt(static_cast<float>(sum) / lastRatedMap * 10) + 7000;
    if (myCountry == "none") myRating -= 200;
    return myRating;
}

}  // namespace game::GameUI
