#pragma once

#include "game/enemies/enemy.h"

namespace game {

/// A block in a cell of the grid, as submarines lay them. It has no script and no object id.
class Mine : public Enemy {
public:
    static constexpr float cellSize = 5;
    /// The next sweep may run once this tick has passed.
    static inline int removeMineFrame = 0;

    void describe(Fields& fields) override;
    void start() override;
    void onReuse() override { start(); }
    void onRemove() override;

    /// The middle of the cell in which a point lies, at the point's depth.
    static Vec3 snapToCell(Vec3 point);
    /// Snaps a block to its cell and removes whatever block was there. Now and then it also sweeps.
    static void addMine(Mine& mine);
    /// The block in the cell of a point, or none.
    static Mine* getMine(Vec3 pos);
    /// Empties the cell in which a block stands.
    static void removeMine(const Mine& mine);
    /// The sweep: removes the blocks that the play area has left behind.
    static void checkRemoveMines();
};

}  // namespace game
