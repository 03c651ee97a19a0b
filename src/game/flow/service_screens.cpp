/*
 * Links the platform's services to what the player sees. While enabled, ServiceScreens lends the
 * services callbacks that open or close the video card, open the achievement list, or queue a
 * notice; its frame then shows the queued notices one after another. VideoCard and AchievementList
 * drive the contents of their own objects, reading progress from the services.
 */
#include "game/flow/service_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/content/fields.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/flow/menus.h"
#include "game/flow/pads.h"
#include "game/flow/screen.h"
#include "services/services.h"

namespace game {

using namespace GameUI;
using services::localise;
using services::Services;

namespace {

// Moves the animation on by hand, and only at time scale 0. An object without an animation is left
// alone.
void animateWhileTimeStands(Object& object) {
    if (auto* animation = object.get<Animation>(); animation && Scene::current().timeScale == 0) animation->animate();
}

void skipVideo() {
    playClick();
    Services::current().videos.skip();
}

void closeList() {
    playClick();
    destroyOverlay();
}

// With 3 of 10 steps done, the text reads "3/10" and the bar is 0.3 full. The text is blank once
// earned or when there is a single step. The bar divides by info.steps, so that must not be 0.
void fillEntry(Object& entry, const services::AchievementInfo& info) {
    const auto& gameServices = Services::current().gameServices;
    const int progress = gameServices.progress(info.achievement);
    const bool isEarned = gameServices.isUnlocked(info.achievement);
    setText(&entry.child("txtTitle"), localise(info.title));
    setText(&entry.child("txtDesc"), localise(info.description));
    setText(&entry.child("txtProgress"), isEarned || info.steps == 1 ? "" : fmt::format("{}/{}", progress, info.steps));
    setFill(&entry.child("bar"), static_cast<float>(progress) / static_cast<float>(info.steps));
    setShown(&entry.child("earned"), isEarned);
}

}  // namespace

void ServiceScreens::describe(Fields& fields) {
    fields("objVideoCard", objVideoCard);
    fields("objAchievements", objAchievements);
    fields("objUnlocked", objUnlocked);
    fields("objSaveFailed", objSaveFailed);
}

void ServiceScreens::onEnable() {
    Services& platform = Services::current();
    // The result tells the service whether a card really came up.
    platform.videos.openCard = [this] {
        replace(card, objVideoCard);
        return static_cast<bool>(card);
    };
    platform.videos.closeCard = [this] { discard(card); };
    platform.gameServices.onShowAchievements = [this] { openOverlay(objAchievements, "btnClose"); };
    platform.gameServices.onUnlocked = [this](const auto& info) { announce({objUnlocked, std::string(info.title)}); };
    platform.store.onFlushFailed = [this](const auto&) { announce({objSaveFailed, "The disk is full or read-only."}); };
}

// The callbacks capture this, so they must not outlast the component's time in use.
void ServiceScreens::onDisable() {
    Services& platform = Services::current();
    platform.videos.openCard = nullptr;
    platform.videos.closeCard = platform.gameServices.onShowAchievements = nullptr;
    platform.gameServices.onUnlocked = nullptr;
    platform.store.onFlushFailed = nullptr;
}

void ServiceScreens::frame() {
    if (!notices.empty()) showNotices();
}

// Drops a notice without a template, and one whose template and term both match a queued one. The
// notice on show stays queued until it ends, so a save that fails repeatedly during that time adds
// no second notice.
void ServiceScreens::announce(const Notice& next) {
    if (next.look && std::ranges::count(notices, next) == 0) notices.push_back(next);
}

// Needs a non-empty queue, which frame checks. One call puts the front notice up, later calls wait
// for its "show" animation to end, and the last one removes it. The next notice appears on the
// call after that.
void ServiceScreens::showNotices() {
    if (!notice) {
        replace(notice, notices.front().look);
        return setText(&notice->child("plate/txt"), localise(notices.front().term));
    }
    // Without this step a notice raised at time scale 0 could not finish its animation and would
    // hold up the queue.
    animateWhileTimeStands(*notice);
    if (const auto* slide = notice->get<Animation>(); slide && slide->isPlaying("show")) return;
    discard(notice);
    notices.pop_front();
}

void VideoCard::expose(Handlers& handlers) {
    handlers("btnSkip", skipVideo);
}

void VideoCard::frame() {
    animateWhileTimeStands(object());
    setFill(&object().child("track/bar"), Services::current().videos.progress());
    if (getButtonDownAny("BtnB")) skipVideo();
}

void AchievementList::expose(Handlers& handlers) {
    handlers("btnClose", closeList);
}

// Entries are filled once, in the order of allAchievements, so the object needs a "list/entry"
// child for each achievement. Progress made while the list is open does not show.
void AchievementList::start() {
    int index = 0;
    for (const auto& info : services::allAchievements()) {
        fillEntry(object().child(fmt::format("list/entry{}", index++)), info);
    }
}

void AchievementList::frame() {
    // Reacts only while this list is the current overlay; otherwise the press would close whatever
    // else is open.
    if (objOverlay == &object() && getButtonDownAny("BtnB")) closeList();
}

}  // namespace game
