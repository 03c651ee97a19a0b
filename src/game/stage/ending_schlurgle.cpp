/*
 * Plays another ending by tick number, in which one figure sinks, the messenger carries off a
 * skull and a heart floats away. The steps of tick change the places in pos, and a single loop at
 * its end writes them to the characters. Skull, shield and heart are looked up by name and moved
 * directly, and their steps are skipped if they are not found. After lastTick the fade takes over
 * and the characters stay put.
 */
#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/stage/camera.h"
#include "game/stage/endings.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

// These index both charList and pos, which run side by side. The entries from firstOnlooker on
// only bob.
constexpr size_t schlurgle = 0;
constexpr size_t messenger = 1;
constexpr size_t firstOnlooker = 2;
// The last speech starts at 2400 and needs about 255 ticks for its hundred or so letters, so it
// stands complete for a while before the fade.
constexpr int lastTick = 2880;

struct Speech {
    int tick;
    Color color;
    std::string_view words;
};

/// A lone space blanks the line.
constexpr Speech speeches[] = {
    {120, voice::grey, "SCHLURGLE: Noooo....I'm Schlurgle the wise....\n           I miscalculated..."},
    {540, voice::red, "MESSENGER: This is what I came for"},
    {780, voice::red, " "},
    {840, voice::green, "ANGELICA: What a strange man that was"},
    {1020, voice::green, " "},
    {1140, voice::yellow, "JONATHAN: Should we give him a hand?"},
    {1500, voice::yellow, " "},
    {1680, voice::grey, "SCHLURGLE: WooOOOoo... I am the heart of Schlurgle\n       it was fun playing with you"},
    {2040, voice::grey, "SCHLURGLE: but my work here is done, and I must now return to my dad"},
    {2400, voice::green,
     "ANGELICA: Spooky stuff... what rating is this game?\nAre you sure our 12 year old fans can handle that?"},
};

void explodeNear(Vec3 point) {
    const Vec3 scatter{Common::Rnd(18) - 9, Common::Rnd(6) - 3, Common::Rnd(4.0f) - 2};
    const float size = 1 + Common::Rnd(2.0f);
    Object* blast = MapManager::spawnOnStage(MapManager::fxList[MapManager::fxExplosion], point + scatter);
    if (blast) blast->setLocalScale(Vec3(size));
}

}  // namespace

void EndingCamera2::describe(Fields& fields) {
    fields("charList", charList);
}

void EndingCamera2::start() {
    if (const MyCamera* camera = MyCamera::getInstance()) camera->object().setPosition(object().position());
    dialogue.start();
    // Gives each place in pos an entry, so the loops can index both alike. A short list is filled
    // up with empty entries, which stay at the origin.
    charList.resize(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) pos[i] = charList[i] ? charList[i]->position() : Vec3(0);
}

void EndingCamera2::tick() {
    ++stateFrame;
    sinkSchlurgle();
    for (size_t i = firstOnlooker; i < pos.size(); ++i) {
        // The index shifts the phase, so the onlookers do not move as one. The sine is added to
        // the height each tick, which makes a swing of about 0.1 either way.
        pos[i].y += std::sin(static_cast<float>(i) + 0.1f * static_cast<float>(stateFrame)) * 0.01f;
    }
    fetchSkull();
    raiseHeart();
    for (const auto& [tick, color, words] : speeches) {
        if (tick == stateFrame) dialogue.say(1, color, words);
    }
    // Runs before the return below, or the closing message would never be typed.
    dialogue.type();

    if (stateFrame > lastTick) {
        dialogue.fadeTo("Thanks for playing to the end.\n more to come from Kestrine Games!");
        return;
    }
    for (size_t i = 0; i < pos.size(); ++i) {
        if (charList[i]) charList[i]->setPosition(pos[i]);
    }
}

void EndingCamera2::sinkSchlurgle() {
    if (stateFrame < 120) explodeNear(pos[schlurgle] + Vec3(5, 2, -10));
    // Up 0.2 and down 0.26 in every four ticks makes a shudder that sinks by 0.06, or 0.9 in 60
    // ticks.
    if (stateFrame % 4 == 1) pos[schlurgle].y += 0.2f;
    if (stateFrame % 4 == 3) pos[schlurgle].y -= 0.26f;
    const auto time = static_cast<float>(stateFrame);
    // The angle is worked out from the tick instead of being added up: at tick 1000 the last one
    // is -52.
    if (charList[schlurgle]) charList[schlurgle]->setEulerAngles({8, -3, -22 - 0.03f * time});
    if (Object* shield = findObject("bossshield")) shield->setEulerAngles({10, 0, -20 - 0.1f * time});
}

void EndingCamera2::fetchSkull() {
    // The messenger drops in quickly, slows down, waits for some 120 ticks and then leaves upward
    // with the skull.
    if (isBetween(stateFrame, 361, 479)) pos[messenger] += Vec3(-0.18f, -0.04f, 0);
    if (isBetween(stateFrame, 481, 539)) pos[messenger] += Vec3(-0.04f, -0.06f, 0);
    if (!isBetween(stateFrame, 661, 959)) return;
    if (Object* skull = findObject("bossskull")) {
        skull->setParent(charList[messenger]);
        // Placed before pos moves on, while the messenger still stands there. As his child, the
        // skull follows when tick puts him in his new place.
        skull->setPosition(pos[messenger] + axis::down * 3.0f);
        skull->setLocalScale(Vec3(0.7f));
    }
    pos[messenger] += Vec3(-0.1f, 0.3f, 0);
}

// The heart has no entry in pos and moves from wherever it is. It rises by about 28 units, bobs
// during its speech and then drifts off to the upper right.
void EndingCamera2::raiseHeart() {
    Object* heart = findObject("bossheart");
    if (!heart) return;
    if (isBetween(stateFrame, 1441, 1679)) {
        heart->setParent(&object());
        heart->moveBy(axis::up * 0.12f);
    }
    if (isBetween(stateFrame, 1681, 2039))
        heart->moveBy({0, std::sin(0.1f * static_cast<float>(stateFrame)) * 0.06f, 0});
    if (isBetween(stateFrame, 2041, 2339)) heart->moveBy({0.2f, 0.2f, 0});
}

}  // namespace game
