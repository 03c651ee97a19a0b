/*
 * Moves a robot in straight legs along the axes of the play plane. startLeg fixes the length and
 * heading, aimAtTargetPos may choose a new aim, turn brings the robot round to it, and endLegIfDue
 * enters the same state again, which begins the next leg.
 */
#include "game/enemies/right_angles.h"

#include "engine/physics/rigidbody.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/stage/play_field.h"

namespace game::rightAngles {
namespace {

constexpr float quarterTurn = pi / 2;

}  // namespace

void startLeg(Enemy& robot, int lengths) {
    robot.pos.z = MapManager::targetCamPos.z;
    robot.rigidbody->isKinematic = false;
    // With `lengths` at 3, a leg lasts 40, 60 or 80 ticks.
    robot.endFrame = 40 + 20 * Common::Rnd(lengths, robot);
    robot.angle = robot.targetAngle = snapTo(headingOf(robot.object().forward()), quarterTurn);
}

void aimAtTargetPos(Enemy& robot) {
    const float heading = snapTo(headingOf(robot.targetPos - robot.pos), quarterTurn);
    robot.targetAngle = Common::turnTo(robot.targetAngle, heading, quarterTurn);
}

void turn(Enemy& robot, float speed) {
    robot.angle = Common::turnTo(robot.angle, robot.targetAngle, speed);
    const Vec3 way = directionOf(robot.angle);
    // Going straight up or down, the way is parallel to axis::up, which then cannot fix the roll,
    // so the robot's own up is used.
    robot.object().lookAt(robot.pos + way, std::abs(way.x) > 0.1f ? axis::up : robot.object().up());
}

void endLegIfDue(Enemy& robot, int stuckFromTick) {
    const bool isStuck = Common::getDist3(robot.oldPos2, robot.pos) < 0.5f * robot.walkSpeed;
    if ((isStuck && robot.stateFrame >= stuckFromTick) || robot.stateFrame > robot.endFrame)
        robot.setState(robot.state);
}

}  // namespace game::rightAngles
