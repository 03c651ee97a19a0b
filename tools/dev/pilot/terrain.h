#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Collider;
}

namespace dev {

/// A wall that stands for good: not a door, and no part of an enemy.
bool isFixedWall(const engine::Collider& collider);

struct Cell {
    int x, y;
};

/// A rectangle of cells, with a number for each.
class Field {
public:
    static constexpr int unreached = 9999;

    Field() = default;
    Field(Cell least, Cell most);

    bool contains(Cell cell) const {
        return cell.x >= least.x && cell.x <= most.x && cell.y >= least.y && cell.y <= most.y;
    }
    int at(Cell cell) const { return contains(cell) ? values[indexOf(cell)] : unreached; }
    void set(Cell cell, int value) { values[indexOf(cell)] = value; }

    template <class Visit>
    void forEach(Visit visit) const {
        for (int y = least.y; y <= most.y; ++y) {
            for (int x = least.x; x <= most.x; ++x) visit(Cell{x, y});
        }
    }

    Cell least{0, 0}, most{-1, -1};

private:
    size_t indexOf(Cell cell) const { return (cell.y - least.y) * (most.x - least.x + 1) + cell.x - least.x; }

    std::vector<int> values;
};

/// Where in the running stage's play plane a box of some size is clear of the fixed walls.
class Terrain {
public:
    Terrain(float cellSize, engine::Vec2 halfBox) : cellSize(cellSize), halfBox(halfBox) {}

    Cell cellAt(engine::Vec2 point) const;
    engine::Vec2 centreOf(Cell cell) const { return engine::Vec2(cell.x, cell.y) * cellSize; }
    bool isOpen(Cell cell);

    /// The cells that the local ship can fly to when the camera point stands there, all unreached.
    Field playArea(engine::Vec2 cameraPoint, engine::Vec2 range, float scale) const;
    /// Fills in how many steps through open cells each cell lies from the nearest source.
    void flood(Field& field, std::span<const Cell> sources);

    /// The z of the play plane.
    float depth = 0;

private:
    float cellSize;
    engine::Vec2 halfBox;
    std::unordered_map<uint64_t, bool> known;
};

}  // namespace dev
