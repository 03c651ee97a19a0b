/*
 * Plays an ending by tick number, with EndingCamera as director and an EndingChar on each ship.
 * The camera's tick moves the view, advances the dialogue and sets off blasts, then either plays
 * the cues of that tick or, past the curtain, fades out. Camera and ships add the same scrollVel,
 * so the ships stay in view, and the camera steers them by setting their state.
 */
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/flow/profile.h"
#include "game/stage/camera.h"
#include "game/stage/endings.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

using MapManager::scrollVel;

// A place in objPlayers, not a charID, so the list in the scene data has to keep this order.
constexpr size_t otis = 3;
constexpr size_t roland = 4;

/// A remark on the first line wipes the answer on the second.
struct Remark {
    int tick;
    int line;
    Color color;
    std::string_view words;
};

constexpr Remark remarks[] = {
    {60, 1, voice::yellow, "PAUL: She's gonna blow!"},
    {360, 1, voice::green, "ANGELICA: Out of the way you fat bug!"},
    {600, 2, voice::cyan, "ROLAND: I'll deal with you another day, bye!"},
    {960, 1, voice::red, "CREED: We made it! wait...\n    what happened to Otis?!"},
    {1200, 1, voice::green, "ANGELICA: NOOO! OTIS~\n   he didn’t make it... BOOHOO!"},
    {1680, 1, voice::magenta, "OTIS: Looking for me?"},
    {1860, 2, voice::green, "ANGELICA: You're alive... ASSHOLE!"},
    {2160, 1, voice::orange, "ROBOT 2187: Anyone seen robot 3587?"},
    {2400, 2, voice::red, "CREED: Hate to break it to ya but..."},
    {2640, 1, voice::red, "CREED: He probably exploded in the wreck"},
    {2880, 2, voice::orange, "ROBOT 2187: NOOoooOOOooo!!"},
    {3060, 1, voice::orange, "ROBOT 2187: We will never drill minerals together again *sob*"},
    {3360, 1, voice::yellow, "PAUL: Sorry boy, these things happen"},
    {3600, 1, voice::green, "ANGELICA: Just a job man, but I made a few bucks. Lets head down to the Kebab shop!"},
};

/// Where the story breaks off.
struct Curtain {
    int tick;
    std::string_view message;
};

// A higher difficulty lets the story run longer. At 0 it stops at tick 1441, before Otis returns
// at 1680. At 0.5 it stops at 3060, and the remark due on that very tick gives way to the fade.
Curtain curtainFor(float difficulty) {
    if (difficulty <= 0) return {1441, "You unlocked HARD MODE!!      \nBeat it to find out what really happens!"};
    if (difficulty <= 0.5f) return {3060, "You unlocked GAMER MODE!!      \nBeat it to find out what really happens!"};
    return {3900, "You unlocked WANKER MODE!!      \njust kidding! thanks for playing to the end!"};
}

void explodeInChain(Vec3 point) {
    for (int i = 0; i < 4; ++i) {
        // Each blast is placed from the one before, not from the starting point, so the chain
        // wanders.
        point += Vec3{Common::Rnd(10.0f) - 5, Common::Rnd(10.0f) - 5, Common::Rnd(4.0f) - 2};
        const float size = 0.6f + Common::Rnd(1.0f);
        Object* blast = MapManager::spawnOnStage(MapManager::fxList[MapManager::fxExplosion], point);
        if (blast) blast->setLocalScale(blast->localScale() * size);
    }
}

}  // namespace

void EndingChar::start() {
    spawnPos = object().position();
    euler = object().eulerAngles();
    startEulerZ = euler.z;
    setState(END_FLY);
    object().setParent(MapManager::rootRoom);
}

void EndingChar::tick() {
    // Ahead is to the left, the way the scene scrolls. The push is added to the speed each tick:
    // after 100 ticks it has grown to 0.1 a tick.
    const Vec3 ahead{-0.001f, 0.001f, 0};
    ++stateFrame;
    // The goals move with the scroll just as the ship does, so scrolling does not change the
    // distance between them.
    targetPos += scrollVel;
    spawnPos += scrollVel;
    pos = object().position();

    if (state == END_FLY) {
        hover();
    } else {
        vel += state == END_DIE ? -ahead : ahead;
        if (state == END_COMEBACK && stateFrame >= 110) setState(END_FLY);
        pos += vel + scrollVel;
        // From tick 111 on the speed no longer builds up, so a ship that fell back nearly keeps
        // its distance from the view.
        if (state == END_DIE && stateFrame > 110) vel = Vec3(0);
    }
    object().setEulerAngles(euler);
    place();
}

void EndingChar::hover() {
    // Height changes every 60 ticks and x every 110. Both test for a remainder of 1, so a count
    // that starts at 1 sets both goals at once.
    if (stateFrame % 60 == 1) targetPos.y = spawnPos.y + Common::Rnd(6.0f) - 3;
    if (stateFrame % 110 == 1) targetPos.x = spawnPos.x + Common::Rnd(2.0f) - 1;
    // Within 0.2 of the goal there is no push, which would otherwise keep switching sides.
    if (Common::getDist3(pos, targetPos) > 0.2f) {
        vel.x += signOf(targetPos.x - pos.x) * 0.004f;
        vel.y += signOf(targetPos.y - pos.y) * 0.006f;
    }
    // Climbing at 0.05 a tick takes 6 degrees off the starting angle, and sinking adds to it.
    euler.z = startEulerZ - 120 * vel.y;
    pos += vel + scrollVel;
    // The damping limits the speed: a steady push of 0.004 along x tends towards 0.04 a tick.
    vel *= 0.9f;
    // Out of step with the others.
    if (stateFrame == 1) stateFrame = Common::Rnd(110) + 1;
}

void EndingCamera::describe(Fields& fields) {
    fields("objPlayers", objPlayers);
    fields("objShip", objShip);
}

void EndingCamera::start() {
    dialogue.start();
    log("endingcam3 {}", dialogue.curtainName());
}

void EndingCamera::tick() {
    if (++stateFrame == 1) scrollVel = axis::left * 0.6f;
    // Comes before the blasts, which are placed around the targetCamPos that it works out.
    carryCamera();
    const float shake = Common::Rnd(0.2f);
    // Swings two ticks to one side and two to the other. The position is set, not added to, so the
    // shaking cannot carry the ship off.
    if (objShip) objShip->setPosition({0, stateFrame % 4 < 2 ? shake : -shake, 0});
    const Vec3 blastOffset{Common::Rnd(20.0f) + 5, Common::Rnd(40.0f) - 20, Common::Rnd(20.0f) - 7};
    dialogue.type();
    if (stateFrame < 840) explodeInChain(MapManager::targetCamPos + blastOffset);

    const Curtain curtain = curtainFor(GameUI::difficulty);
    if (stateFrame >= curtain.tick) {
        dialogue.fadeTo(curtain.message);
    } else {
        direct();
    }
}

void EndingCamera::carryCamera() {
    Object& rig = object();
    rig.moveBy(scrollVel);
    if (const MyCamera* camera = MyCamera::getInstance()) {
        // The game camera copies the rig's place instead of adding the scroll itself, so the two
        // cannot drift apart.
        camera->object().setPosition(rig.position());
        camera->object().setRotation(rig.rotation());
    }
    MapManager::targetCamPos = rig.position() + rig.forward() * 30.0f;
}

void EndingCamera::direct() {
    for (const auto& [tick, line, color, words] : remarks) {
        if (tick != stateFrame) continue;
        if (line == 1) dialogue.clear(2);
        dialogue.say(line, color, words);
    }
    if (stateFrame == 360) command(otis, EndingChar::END_DIE);
    if (stateFrame == 600) command(roland, EndingChar::END_ESCAPE);
    // The scroll brakes in steps from 0.6 to 0.5, 0.3 and then 0. The ships read the same value
    // and slow down with the camera.
    if (stateFrame == 960) scrollVel = axis::left * 0.5f;
    if (stateFrame == 1080) scrollVel = axis::left * 0.3f;
    if (stateFrame == 1680) {
        scrollVel = Vec3(0);
        command(otis, EndingChar::END_COMEBACK);
    }
}

void EndingCamera::command(size_t ship, int state) {
    // A cue for a ship that is not in the list is dropped, and the rest of the script goes on.
    if (ship < objPlayers.size() && objPlayers[ship]) objPlayers[ship]->setState(state);
}

}  // namespace game
