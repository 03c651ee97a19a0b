/*
 * Draws numbers by stepping an index through a table fixed at compile time. The index is either
 * the shared rndID or the one an actor carries, so equal indexes and an equal order of draws give
 * equal numbers. RndReal uses the scene's generator instead and moves neither index.
 */
#include "game/core/random.h"

#include <array>

#include "engine/scene/scene.h"
#include "game/core/game_obj.h"

namespace game::Common {
namespace {

constexpr int tableSize = 1000;

/// Every hundredth ten times, shuffled behind a fixed opening. Peers with different tables cannot play together.
constexpr std::array<double, tableSize> rndList = [] {
    std::array<int, tableSize> hundredths{};
    for (int i = 0; i < tableSize; ++i) hundredths[i] = i % 100;

    Random shuffler(1977);
    for (int i = tableSize - 1; i > 0; --i) std::swap(hundredths[i], hundredths[shuffler.below(i + 1)]);

    int place = 0;
    for (const int opening : {72, 85, 5, 81, 64, 6, 79, 97, 46, 58}) {
        // Searches from the current place on, so that the openings already set are not moved
        // again.
        int from = place;
        while (hundredths[from] != opening) ++from;
        std::swap(hundredths[place++], hundredths[from]);
    }

    std::array<double, tableSize> table{};
    for (int i = 0; i < tableSize; ++i) table[i] = hundredths[i] / 100.0;
    return table;
}();

double draw(int& index) {
    // Steps before it reads: index 0 reads entry 1, and 999 wraps to entry 0. The abs keeps a
    // negative index inside the table.
    index = (std::abs(index % tableSize) + 1) % tableSize;
    return rndList[index];
}

}  // namespace

void setRndID(int val) {
    rndID = val;
}

int Rnd(int range) {
    // The largest entry is 0.99, so a range of 3 gives 2.97 at most, cut to 2.
    return static_cast<int>(range * draw(rndID));
}

float Rnd(float range) {
    return static_cast<float>(range * draw(rndID));
}

int Rnd(int range, GameObj& obj) {
    return static_cast<int>(range * draw(obj.rndID));
}

float Rnd(float range, GameObj& obj) {
    return static_cast<float>(range * draw(obj.rndID));
}

int RndReal(int range) {
    return Scene::current().random.below(range);
}

float RndReal(float range) {
    return Scene::current().random.between(0, range);
}

}  // namespace game::Common
