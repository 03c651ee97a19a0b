#pragma once

#include "engine/scene/component.h"
#include "game/stage/template_lists.h"

namespace game {

class CameraBound;

/// Holds the template lists, and scrolls the stage.
class StageService : public Component {
public:
    static constexpr int order = -1;

    void describe(Fields& fields) override;
    void awake() override;
    void start() override;
    void tick() override;

private:
    TemplateList charList, petList, weaponList, fxList, spawnList;
};

namespace MapManager {

/// The instance of the stage's template.
inline Ref<Object> objMap;
inline Vec3 defaultSpawnPos;
inline Vec3 teleportPos;

/// A run resumes at this bound at the latest, and the score measures the path up to the next.
inline constexpr int lastStartBound = 11;

StageService* GetInstance();

/// Whether a map's camera path has a bound of that number.
bool hasBound(int mapID, int number);
/// The running stage's bound of that number, or none.
CameraBound* boundOfMap(int number);

/// Builds the stage of GameUI::mapID, with the camera at GameUI::checkPointID.
void spawnMap();
/// Tears the stage down.
void removeRooms();

/// Moves the camera point one tick along the camera path.
void doScroll();
/// The camera looks down on the play plane from a little above.
inline constexpr float cameraHeight = 7;
/// Puts the camera where it stands when the camera point is at `point`.
void placeCamera(Vec3 point);

}  // namespace MapManager
}  // namespace game
