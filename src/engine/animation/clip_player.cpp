/*
 * Plays at most one clip at a time on an object and its descendants. describe makes a playback for
 * each clip, prepare checks paths and events against the blueprint, and awake looks up the targets
 * and notes how they stand. After that, animate advances the time by a step, poses the targets
 * through show and invokes the events it passed. The state they share is `playing`, an index into
 * playbacks or none.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/missing.h"
#include "engine/content/library.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Keeps a clip of a whole number of steps from ending a step late through rounding.
constexpr double slack = 1e-5;

/// Visits every descendant at a path, of an object or of a template. A name that ends in * is a beginning.
template <class Tree, class Visitor>
void visitMatches(Tree& tree, std::string_view path, const Visitor& visit) {
    // The tree's own root, and also where the recursion ends once the path is used up.
    if (path.empty() || path == ".") return visit(tree);
    const std::string_view step = path.substr(0, path.find('/'));
    const auto consider = [&](Tree& child, std::string_view name) {
        if (step.ends_with('*') ? name.starts_with(step.substr(0, step.size() - 1)) : name == step) {
            // Skips the slash too. The last step has none, so the minimum keeps the start within
            // the path and leaves it empty.
            visitMatches(child, path.substr(std::min(step.size() + 1, path.size())), visit);
        }
    };
    if constexpr (std::is_same_v<Tree, Object>) {
        for (Object* child : tree.children()) consider(*child, child->name());
    } else {
        for (Tree& child : tree.children) consider(child, child.name);
    }
}

void checkTrack(const Track& track, const Blueprint& blueprint) {
    bool isFound = false;
    visitMatches(blueprint, track.path.text(), [&](const Blueprint& target) {
        isFound = true;
        // Track::apply silently passes over an object without a renderer, so the mistake is caught
        // here.
        if ((track.colour || track.opacity) && !target.get<Renderer>()) track.path.expected("an object that is drawn");
    });
    if (!isFound) track.path.expected("the path of a child of " + blueprint.name);
}

void checkEvent(const Clip::Event& event, const Blueprint& blueprint) {
    const auto answers = [&](const Blueprint::Part& part) { return Handlers::answers(*part.original, event.call); };
    // One component that answers the call is enough.
    if (std::ranges::none_of(blueprint.components, answers)) event.stated.expected("an operation of " + blueprint.name);
}

/// Whether the clip passes that time, in any round, after `from` and no later than `to`. Its very start counts.
bool passes(const Clip& clip, double time, double from, double to) {
    // Other times count only after `from`, which would leave out an event at 0 in the first step.
    // Asking for to > 0 keeps a clip held at speed 0 from firing it again and again.
    if (from == 0 && time == 0) return to > 0;
    // The slack shifts both ends alike, so an event on the border of two steps falls into just one
    // of them.
    if (!clip.loops) return from + slack < time && time <= to + slack;
    // Compares how often the time was passed before and after: with length 2 and time 0.5, going
    // from 2.4 to 2.6 gives floor(0.95) = 0 and floor(1.05) = 1. Running backwards passes nothing.
    return std::floor((from + slack - time) / clip.length) < std::floor((to + slack - time) / clip.length);
}

}  // namespace

void ClipPlayer::describe(Fields& fields) {
    clips = readClips(fields.valueOr("clips", Node()));
    // Playbacks point into the list, which the shared pointer in `clips` keeps alive.
    for (const Clip& clip : *clips) playbacks.push_back({&clip});
    if (const Node* name = fields.take("play")) {
        opening = indexOf(name->text());
        if (opening == none) name->expected("one of the clips");
    }
}

void ClipPlayer::prepare(Blueprint& blueprint) {
    for (const Clip& clip : *clips) {
        for (const Track& track : clip.tracks) checkTrack(track, blueprint);
        for (const Clip::Event& event : clip.events) checkEvent(event, blueprint);
    }
}

// Before any start-up, which may rename the children or move them elsewhere.
void ClipPlayer::awake() {
    for (Playback& playback : playbacks) {
        const std::vector<Track>& tracks = playback.clip->tracks;
        for (size_t i = 0; i < tracks.size(); ++i) {
            visitMatches(object(), tracks[i].path.text(), [&](Object& target) {
                // The rest pose is noted before this player has moved anything; move, turn and
                // grow count from it. A path with a star can give one track several targets.
                playback.targets.push_back({i, &target, target.localPose()});
            });
        }
    }
}

void ClipPlayer::onEnable() {
    // A clip chosen beforehand is kept. After a disabling, which stops everything, the opening
    // clip starts again, if there is one.
    if (playing == none) playing = opening;
    show();
}

void ClipPlayer::onDisable() {
    stop();
}

int ClipPlayer::indexOf(std::string_view clip) const {
    const auto found = std::ranges::find_if(playbacks, [&](const Playback& each) { return each.clip->name == clip; });
    return found == playbacks.end() ? none : static_cast<int>(found - playbacks.begin());
}

bool ClipPlayer::has(std::string_view clip) const {
    return indexOf(clip) != none;
}

bool ClipPlayer::isPlaying(std::string_view clip) const {
    return playing != none && playbacks[playing].clip->name == clip;
}

ClipPlayer::Playback* ClipPlayer::playbackOf(std::string_view clip) {
    const int index = indexOf(clip);
    if (index == none) reportMissing("clip", clip);
    return index == none ? nullptr : &playbacks[index];
}

void ClipPlayer::switchTo(Playback& playback) {
    // Works only for a reference to an element of playbacks.
    const int index = static_cast<int>(&playback - playbacks.data());
    // The same clip runs on; a different one is stopped and rewound. The new clip's time is left
    // alone, so a time set in advance holds.
    if (index != playing) stop();
    playing = index;
}

void ClipPlayer::stop() {
    // Rewinds the time but leaves the speed as it was set.
    if (playing != none) playbacks[std::exchange(playing, none)].time = 0;
}

void ClipPlayer::show() {
    if (playing == none) return;
    const Playback& playback = playbacks[playing];
    const Clip& clip = *playback.clip;
    // Whole rounds are taken off: 5 seconds into a loop of 2 is 2 rounds and 1 second. A negative
    // time wraps too: -0.5 gives -1 rounds and so 1.5.
    const double rounds = clip.loops ? std::floor(playback.time / clip.length) : 0;
    // The slack reaches a key that rounding left just ahead, and the minimum keeps it from running
    // past the end.
    const auto time = static_cast<float>(std::min<double>(playback.time - rounds * clip.length + slack, clip.length));
    for (const Target& target : playback.targets) {
        // A target may have gone since awake.
        if (target.object) clip.tracks[target.track].apply(time, *target.object, target.rest);
    }
}

void ClipPlayer::animate() {
    if (playing == none) return;
    Playback& playback = playbacks[playing];
    const Clip& clip = *playback.clip;
    const double from = playback.time;
    const double to = playback.time += static_cast<double>(playback.speed) / stepsPerSecond;
    show();
    // Stopped before the events, so that one of them can play it again.
    if (!clip.loops && (to + slack >= clip.length || to < 0)) stop();
    // Uses the clip and the times from before the stop, so the remaining events still fire if an
    // earlier one plays another clip.
    for (const Clip::Event& event : clip.events) {
        if (passes(clip, event.time, from, to)) Handlers::invoke(object(), event.call);
    }
}

void addAnimationComponents(Library& library) {
    library.addComponent<Animation>("Animation");
    library.addComponent<Animator>("Animator");
}

}  // namespace engine
