/*
 * Works the local ship's keys from what is on the screen. While the ship is alive in a stage, the
 * trigger is worked at every step, the screen is rescanned and a direction chosen at every sixth,
 * and the plan is renewed at every twelfth. Planning turns sightings into a spot, the spot into a
 * goal cell that has a way on, and floods step counts out from that cell. Steering then weighs
 * short courses by walls, hazards and those counts, so a scan has to come before both.
 */
#include "dev/pilot/autopilot.h"

#include "game/core/clock.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"

namespace dev {

using namespace game;

namespace {

constexpr float cellSize = 1.5f;
// Used against hazards only; walls are tested with the half box that is given to Terrain.
constexpr float shipRadius = 1.4f;
constexpr int foresight = 36;
/// It changes its mind no faster than a person does, so that the damage it takes says how hard a map is.
constexpr int decisionTicks = 6;

Vec2 cameraPoint() {
    return Vec2(MapManager::targetCamPos);
}

Vec2 range() {
    return {MapManager::camRangeX, MapManager::camRangeY};
}

// The margins are those of Terrain::playArea, so that a point kept here falls in a cell of that
// area. Change both together.
Vec2 keptOnScreen(Vec2 point, Vec2 camera) {
    return {clamp(point.x, camera.x - range().x + 3, camera.x + range().x - 3),
            clamp(point.y, camera.y - range().y + 3 * MapManager::camScale, camera.y + range().y - 2)};
}

float apart(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The side of the screen that the scroll is heading for.
std::vector<Cell> leadingEdge(const Field& area) {
    const Vec3 scroll = MapManager::scrollVel;
    const bool isLevel = std::abs(scroll.x) >= std::abs(scroll.y);
    std::vector<Cell> edge;
    area.forEach([&](Cell cell) {
        const bool leads = isLevel ? cell.x == (scroll.x > 0 ? area.most.x : area.least.x)
                                   : cell.y == (scroll.y > 0 ? area.most.y : area.least.y);
        // Without a scroll every cell counts as edge, so the flood from it marks each open cell 0
        // and only walls are ruled out.
        if (leads || scroll == Vec3(0)) edge.push_back(cell);
    });
    return edge;
}

}  // namespace

void Autopilot::act() {
    ++steps;
    if (GameUI::state == GameUI::ST_GAMEOVER) answerContinueDialog();
    const Player* ship = Player::GetMyPlayer();
    if (!GameUI::isInStage() || !ship || ship->hp <= 0 || !MapManager::rootRoom) {
        hands.letGo();
        return;
    }
    if (std::exchange(stageId, MapManager::rootRoom->id()) != stageId) {
        // A new Terrain also drops the cells remembered from the previous stage, whose walls stood
        // elsewhere.
        terrain.emplace(cellSize, Vec2(2.6f, 2));
        terrain->depth = MapManager::targetCamPos.z;
    }
    // Runs at every step, not just on decisions, so that a hold of 3 steps can end on time. It
    // uses the targets of the latest scan.
    workTrigger();
    if (steps % decisionTicks != 0) return;
    lookout.scan();
    if (steps % (2 * decisionTicks) == 0) {
        notePatience();
        planRoute(*ship);
    }
    steer(*ship);
}

void Autopilot::answerContinueDialog() {
    // Nothing checks whether the button was found; a miss is simply tried again 30 steps later.
    if (steps % 30 == 0) hands.click(GameUI::myContinue > 0 ? "btnContinue" : "btnDontContinue");
}

// A tap fires the special weapon and a hold charges a shot, during which the gun is silent.
void Autopilot::workTrigger() {
    // The two extra steps keep the key up between holds. A special at step 1000 holds space for
    // steps 1000 to 1002, the next hold can start at 1006, and the next special at 1600.
    const bool isFree = steps > holdUntil + 2 && GameUI::state == GameUI::ST_GAME;
    const bool isWorthIt = lookout.targets.size() >= 5 || !GameUI::bossList.empty();
    if (isFree && isWorthIt && GameUI::myAmmo > 0 && steps >= nextSuper) {
        holdUntil = steps + 3;
        // A charge that falls due while the trigger is busy is skipped until the next multiple of
        // 900.
        nextSuper = steps + 600;
    } else if (isFree && steps % 900 == 0) {
        constexpr int holds[] = {30, 60, 145};
        holdUntil = steps + holds[charges++ % 3];
    }
    hands.hold(Key::space, steps < holdUntil);
}

void Autopilot::notePatience() {
    // Damage is negated so that progress lowers the number in both cases. weakestHP keeps the last
    // reading, not the lowest one.
    const float hp = GameUI::bossList.empty() ? -GameUI::damageDone : GameUI::getBossHP();
    const bool hasProgressed = std::exchange(weakestHP, hp) > hp;
    if (hasProgressed || lookout.targets.empty()) lastProgress = steps;
    // Away from bosses the first success restores the usual tactics; against a boss the mood that
    // works is kept.
    if (GameUI::bossList.empty() && hasProgressed) mood = 0;
    if (steps - lastProgress < 240) return;
    mood = whim.next();
    lastProgress = steps;
}

Vec2 Autopilot::chooseSpot(const Player& ship) const {
    const Vec2 at(ship.object().position());
    const float facing = ship.object().forward().x >= 0 ? 1 : -1;
    Vec2 spot = cameraPoint() - Vec2(facing * range().x * 0.45f, 0);
    float best = 0;
    const auto offer = [&](Vec2 place, float worth) {
        // Distance dilutes worth: a prize of 4 at 4 units scores 4 / 16 = 0.25, a target of 1
        // right here 1 / 12 = 0.08. As best starts at 0, something worth 0 is never chosen.
        const float appeal = worth / (12 + apart(place, at));
        if (appeal <= best) return;
        best = appeal;
        spot = place;
    };

    for (const Sighting& prize : lookout.prizes) {
        if (apart(keptOnScreen(prize.centre, cameraPoint()), prize.centre) < 6) offer(prize.centre, prize.worth);
    }
    for (const Sighting& target : lookout.targets) {
        // Seeded afresh on each plan, so a target gets the same fancies until the mood changes.
        // The draws depend on the order of the vary calls below. In mood 0 nothing is drawn and
        // the usual values hold.
        Random fancy(mood + target.whim % 64 * (mood != 0));
        const auto vary = [&](float least, float most, float usual) {
            return mood ? fancy.between(least, most) : usual;
        };
        const float standOff = target.reach[0] + vary(3, 30, 26);
        // Aims 8 ticks ahead of a target that moves up or down: at 0.25 units a tick, 2 units.
        const float lift = target.reach[1] * vary(-0.9f, 0.9f, 0) + target.velocity.y * 8;
        const Vec2 place = keptOnScreen(target.centre + Vec2(-facing * standOff, lift), cameraPoint());
        // Keeping the place on the screen may have pushed it past the target or off its height,
        // where shots forward would miss.
        const bool isInLine =
            (target.centre.x - place.x) * facing > 2 && std::abs(target.centre.y - place.y) < target.reach[1] + 4;
        if (isInLine) offer(place, target.worth * vary(0.05f, 3, 1));
    }
    return spot;
}

// A cell is only worth being in if there is a short way on from it: the scroll shuts every dead end.
void Autopilot::planRoute(const Player& ship) {
    const Field area = terrain->playArea(cameraPoint(), range(), MapManager::camScale);
    const std::vector<Cell> edge = leadingEdge(area);
    // The area itself has to stay unreached, since flood enters unreached cells only and the route
    // below starts from another copy.
    Field onward = area;
    terrain->flood(onward, edge);

    const Vec2 spot = chooseSpot(ship);
    const bool isScrolling = MapManager::scrollVel != Vec3(0) && !edge.empty();
    const bool isLevel = std::abs(MapManager::scrollVel.x) >= std::abs(MapManager::scrollVel.y);
    Cell best = terrain->cellAt(spot);
    float lowest = 1e9f;
    area.forEach([&](Cell cell) {
        if (onward.at(cell) == Field::unreached) return;
        const int straight = !isScrolling ? 0 : isLevel ? std::abs(cell.x - edge[0].x) : std::abs(cell.y - edge[0].y);
        // Only the detour is charged, not the distance to the edge. A cell 10 columns from the
        // edge but 14 steps away, 3 units from the spot, costs 3 + 0.8 * 4 = 6.2.
        const float cost = apart(terrain->centreOf(cell), spot) + 0.8f * static_cast<float>(onward.at(cell) - straight);
        if (cost >= lowest) return;
        lowest = cost;
        best = cell;
    });
    goal = apart(terrain->centreOf(best), spot) < cellSize ? spot : terrain->centreOf(best);
    route = area;
    // If the best cell is walled or off the area, the whole route stays unreached, and
    // costOfCourse charges its capped value everywhere.
    terrain->flood(route, {&best, 1});
}

/// Of flying one way for some ticks and then holding still.
float Autopilot::costOfCourse(const Player& ship, Cell direction, int ticksHeld) {
    const Vec2 start(ship.object().position()), scroll(MapManager::scrollVel);
    const Vec2 velocity = Vec2(normalized({direction.x, direction.y, 0})) * ship.walkSpeed;
    // The ship and the screen's limits are both carried along by the scroll. A course held for 6
    // ticks has, at tick 20, 6 ticks of flight and 20 of drift.
    const auto after = [&](int ticks) {
        const Vec2 drift = scroll * static_cast<float>(ticks);
        return keptOnScreen(start + velocity * static_cast<float>(std::min(ticks, ticksHeld)) + drift,
                            cameraPoint() + drift);
    };

    float cost = 0;
    for (int ticks = 2; ticks <= foresight; ticks += 2) {
        // Dangers don't count while the ship is still invulnerable, less a margin of 10 ticks. At
        // frame 100 with invFrame 130, the ticks up to 18 are skipped and 20 counts.
        if (Common::FrameCount() + ticks + 10 < ship.invFrame) continue;
        const Vec2 at = after(ticks);
        // Falls from 10 at tick 2 to 1.5 at tick 36, so near dangers outweigh those that a later
        // decision can still avoid.
        const float urgency = 60.0f / static_cast<float>(ticks + 4);
        if (!terrain->isOpen(terrain->cellAt(at))) cost += 3 * urgency;
        for (const Sighting& hazard : lookout.hazards) {
            const float room = hazard.gapTo(at, static_cast<float>(ticks)) - shipRadius;
            // A near miss costs little and a hit jumps: a room of 1 gives 0.5 times the urgency, a
            // room of -1 gives 7 times.
            if (room < 2) cost += urgency * (room < 0 ? 6 - room : (2 - room) * 0.5f);
        }
    }
    const Vec2 soon = after(std::min(ticksHeld, 6));
    // The route covers the screen as it was when planned, hence no drift in the limits here. The
    // cap keeps a cell without a route at 0.3 * 80 = 24, so that dodging still matters there.
    const int way = std::min(route.at(terrain->cellAt(keptOnScreen(soon, cameraPoint()))), 80);
    return cost + 0.3f * static_cast<float>(way) + 0.3f * apart(soon, goal) + 0.3f * std::abs(soon.y - goal.y);
}

void Autopilot::steer(const Player& ship) {
    Cell best{0, 0};
    // Standing still goes first and ties keep the earlier course, so the ship moves only for a
    // gain.
    float lowest = costOfCourse(ship, best, 0);
    for (const Cell direction : {Cell{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // The duration serves the forecast alone; the keys stay down until the next decision
        // chooses again.
        for (const int ticksHeld : {decisionTicks, 2 * decisionTicks, 4 * decisionTicks}) {
            const float cost = costOfCourse(ship, direction, ticksHeld);
            if (cost >= lowest) continue;
            lowest = cost;
            best = direction;
        }
    }
    hands.steer(best.x, best.y);
}

}  // namespace dev
