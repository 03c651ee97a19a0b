#pragma once

#include "engine/content/template.h"
#include "game/prelude.h"

namespace game {

/// A trigger that releases a series of enemies once the camera point comes near, and is then gone.
class Spawner : public Component {
public:
    static constexpr int ST_WAIT = 0;
    static constexpr int ST_SPAWN = 1;

    void describe(Fields& fields) override;
    void start() override;
    void tick() override;

    void setState(int newState);

    /// In order; the last one repeats.
    std::vector<Template> objSpawn;
    /// Handed to everything that it spawns.
    std::vector<float> valList;
    int spawnCount = 4;
    int spawnInterval = 20;
    /// It fires when the camera point is this far short of it.
    float spawnPosX = 50;
    float spawnPosY = 25;
    bool isAttachCamera = true;
    bool isUp = false;
    bool isBackward = false;
    /// These outlast a restart from a checkpoint a little beyond them.
    bool isBoss = false;
    bool isMidBoss = false;

    std::string objectID;
    int state = ST_WAIT;
    int stateFrame = 0;
    int spawnID = 0;

private:
    bool isLeftBehind() const;
    bool isReached() const;
    void spawn();
};

}  // namespace game
