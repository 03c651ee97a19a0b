/*
 * Keeps the lists of bosses and mid-bosses, adds up their hit points for the bar and times the
 * boss's entrance. Registering the first boss fades the music and sets bossMusicFrame;
 * announceBoss then counts down to it.
 */
#include "game/flow/bosses.h"

#include <algorithm>

#include "game/core/clock.h"
#include "game/core/game_obj.h"
#include "game/core/sound.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/screen.h"

namespace game::GameUI {
namespace {

using Actors = std::vector<Ref<GameObj>>;

constexpr int ticksToBossMusic = 240;
constexpr int voiceLeadTicks = 180;
constexpr std::string_view unannounced[] = {"bosscrushinator", "bossterrivore", "bossblackbird", "bossschlurgle"};

bool enlist(Actors& list, GameObj& obj, std::string_view name) {
    // Compared by address, so a reference whose actor is gone never matches.
    if (std::ranges::find(list, &obj, &Ref<GameObj>::get) != list.end()) return false;
    obj.hitSound = "hit2";
    bossName = name;
    list.emplace_back(&obj);
    return true;
}

float sumOf(const Actors& list, float GameObj::*points) {
    float sum = 0;
    for (const GameObj* obj : list) {
        // Negative points count as zero: parts at -5 and 20 give 20, so overkill on one does not
        // drain another.
        if (obj) sum += std::max(obj->*points, 0.0f);
    }
    return sum;
}

float barLength(const Actors& list, float& longest) {
    // Parts of 100 and 50 give 150, which stays when one is gone. The floor of 1 keeps the length
    // usable as a divisor.
    return longest = std::max({longest, sumOf(list, &GameObj::maxHP), 1.0f});
}

}  // namespace

void setBoss(GameObj& obj, std::string_view name) {
    if (!enlist(bossList, obj, name)) return;
    obj.isBoss = true;
    // Only the first boss starts the countdown; parts that register later join it.
    if (bossList.size() != 1) return;
    Common::targetMusicVolume = 0;
    bossMusicFrame = Common::FrameCount() + ticksToBossMusic;
}

void setMidBoss(GameObj& obj, std::string_view name) {
    if (!enlist(midBossList, obj, name)) return;
    if (midBossList.size() == 2) maxMidBossHP = 0;
    setShown(screenChild("uibossbar"), true);
}

float getBossHP() {
    return sumOf(bossList, &GameObj::hp);
}

float getBossMaxHP() {
    return barLength(bossList, maxBossHP);
}

float getMidBossHP() {
    return sumOf(midBossList, &GameObj::hp);
}

float getMidBossMaxHP() {
    return barLength(midBossList, maxMidBossHP);
}

void forgetOldBosses() {
    // A peer that joins a running stage has built it already, and its bosses have registered.
    const auto isOld = [](const GameObj* obj) { return !obj || obj->object().isDoomed(); };
    std::erase_if(bossList, isOld);
    std::erase_if(midBossList, isOld);
    // A boss of the new stage that is already listed keeps its countdown.
    if (bossList.empty()) bossMusicFrame = 0;
    bossCoinCount = 0;
    maxBossHP = 0;
}

void announceBoss() {
    // Registered at tick 1000, a boss speaks at 1060 and gets its music at 1240. The tests are for
    // equality, so this must run on every tick.
    const int ticksLeft = bossMusicFrame - Common::FrameCount();
    const GameObj* boss = bossList.empty() ? nullptr : bossList.front().get();
    if (ticksLeft == voiceLeadTicks && boss && std::ranges::count(unannounced, boss->name()) == 0) {
        Common::PlayForcedSound(boss->name() + "intro");
    }
    if (ticksLeft == 0) {
        setShown(screenChild("uibossbar"), true);
        Common::PlayMusic(mapID == getMaxStageID(questID) ? "bgmboss2" : "bgmboss1");
    }
}

}  // namespace game::GameUI
