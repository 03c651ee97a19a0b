/*
 * Maps the play plane onto square cells and finds shortest ways between them. Openness is looked
 * up in the physics world on first need and then remembered, which works because only walls that
 * stand still are counted.
 */
#include "dev/pilot/terrain.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace dev {

using namespace engine;

bool isFixedWall(const Collider& collider) {
    return collider.object().name().starts_with("wall") && !collider.object().getInParent<Rigidbody>();
}

Field::Field(Cell least, Cell most)
    : least(least),
      most(most),
      values(std::max(most.x - least.x + 1, 0) * std::max(most.y - least.y + 1, 0), unreached) {}

Cell Terrain::cellAt(Vec2 point) const {
    return {roundToInt(point.x / cellSize), roundToInt(point.y / cellSize)};
}

bool Terrain::isOpen(Cell cell) {
    // The cast to 32 bits keeps a negative y from spilling into the half that holds x.
    const uint64_t key = uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
    const auto [entry, isNew] = known.try_emplace(key);
    if (isNew) {
        const auto touched = overlapBox(Vec3(centreOf(cell), depth - 1), Vec3(halfBox, 1));
        entry->second = std::ranges::none_of(touched, [](const Collider* collider) { return isFixedWall(*collider); });
    }
    return entry->second;
}

Field Terrain::playArea(Vec2 cameraPoint, Vec2 range, float scale) const {
    return {cellAt(cameraPoint - range + Vec2(3, 3 * scale)), cellAt(cameraPoint + range - Vec2(3, 2))};
}

// Breadth first, so the first visit to a cell is by a shortest way.
void Terrain::flood(Field& field, std::span<const Cell> sources) {
    std::vector<Cell> queue;
    const auto reach = [&](Cell cell, int steps) {
        if (!field.contains(cell) || field.at(cell) != Field::unreached || !isOpen(cell)) return;
        field.set(cell, steps);
        queue.push_back(cell);
    };
    for (const Cell source : sources) reach(source, 0);
    for (size_t i = 0; i < queue.size(); ++i) {
        // Copied, because reach adds to the queue and may move its contents.
        const auto [x, y] = queue[i];
        for (const Cell next : {Cell{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) reach(next, field.at({x, y}) + 1);
    }
}

}  // namespace dev
