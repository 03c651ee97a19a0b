/*
 * Reads clips from content and applies their curves to objects. readClips hands out a list that is
 * still in use if its hash is known, and otherwise reads each clip with its tracks and events. An
 * ease passes downwards: the clip's is the default for its tracks, and a track's for its curves.
 * At play time, Track::apply sets whatever the track has curves for.
 */
#include "engine/animation/clip.h"

#include <unordered_map>

#include "engine/render/renderer.h"

namespace engine {
namespace {

Track readTrack(const Node& path, const Node& stated, Ease clipEase, float& length) {
    Fields fields(stated);
    const Ease ease = readEase(fields, clipEase);
    const auto readCurve = [&](std::string_view name, auto& curve) {
        curve.read(fields, name, ease);
        // The clip lasts until the latest key of any track: curves ending at 1.5 and 2 make it 2
        // seconds.
        length = std::max(length, curve.endTime());
    };
    Track track{path};
    readCurve("position", track.position);
    readCurve("rotation", track.rotation);
    readCurve("scale", track.scale);
    readCurve("move", track.move);
    readCurve("turn", track.turn);
    readCurve("grow", track.grow);
    readCurve("active", track.active);
    readCurve("colour", track.colour);
    readCurve("opacity", track.opacity);
    fields.finish();
    return track;
}

Clip readClip(const Node& name, const Node& stated) {
    Fields fields(stated);
    Clip clip{name.text()};
    fields("loop", clip.loops);
    const Ease ease = readEase(fields, Ease::linear);
    const Node tracks = fields.valueOr("tracks", Node());
    for (const auto& [path, track] : tracks.entries()) clip.tracks.push_back(readTrack(path, track, ease, clip.length));
    // Read after the tracks, so a stated length replaces the one from the keys, even by a shorter
    // one.
    fields("length", clip.length);
    // Players divide by the length, so it must not be 0.
    if (clip.length <= 0) stated.fail("expected a length, or a key later than 0 seconds");

    const Node events = fields.valueOr("events", Node());
    for (const auto& [when, call] : events.entries()) {
        // "end" needs the final length, which is why events are read after it.
        const float time = when.text() == "end" ? clip.length : when.as<float>();
        if (time < 0 || time > clip.length) when.expected("a time within the clip, or end");
        clip.events.push_back({time, call.as<Call>(), call});
    }
    // Stable, so events at the same time keep the order in which they were stated.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    fields.finish();
    return clip;
}

}  // namespace

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::linear: return t;
        case Ease::smooth: return t * t * (3 - 2 * t);
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        // Overshoots before settling: 0 gives 0, 0.6 gives 1 + 0.16 * 0.62 = 1.099, and 1 gives 1.
        case Ease::back: return 1 + (t - 1) * (t - 1) * (2.7f * t - 1);
        // Stays 0 for every t, so there is no blending towards the next key.
        case Ease::step: break;
    }
    return 0;
}

Ease readEase(Fields& fields, Ease inherited) {
    // Changes the local copy only if the field is stated; otherwise the inherited ease is
    // returned.
    fields.choice("ease", inherited,
                  {{"linear", Ease::linear},
                   {"smooth", Ease::smooth},
                   {"in", Ease::in},
                   {"out", Ease::out},
                   {"back", Ease::back},
                   {"step", Ease::step}});
    return inherited;
}

void Track::apply(float time, Object& object, const Pose& rest) const {
    if (position) object.setLocalPosition(position.at(time));
    if (rotation) object.setLocalEulerAngles(rotation.at(time));
    if (scale) object.setLocalScale(scale.at(time));
    // Counted from the rest pose, so repeated calls don't add up. The offset follows the object's
    // rest rotation and mirroring: with a scale of -1 in x and no rotation, a move of 2 in x goes
    // to x - 2. Coming after position, it wins if a track has both.
    if (move) object.setLocalPosition(rest.position + rest.rotation * (move.at(time) * signOf(rest.scale)));
    if (turn) object.setLocalRotation(rest.rotation * mirrored(fromEuler(turn.at(time)), rest.scale));
    if (grow) object.setLocalScale(rest.scale * grow.at(time));
    if (Renderer* renderer = colour || opacity ? object.get<Renderer>() : nullptr) {
        if (colour) renderer->color = colour.at(time);
        // After the colour, which sets the alpha as well and would undo this.
        if (opacity) renderer->color.a = opacity.at(time);
    }
    // Last, so that an object being switched on already has its new pose and colour.
    if (active) object.setActive(active.at(time));
}

std::shared_ptr<const std::vector<Clip>> readClips(const Node& stated) {
    // Weak pointers, so a list is freed with its last user and read again when next wanted.
    static std::unordered_map<uint64_t, std::weak_ptr<const std::vector<Clip>>> known;
    if (auto clips = known[stated.hash()].lock()) return clips;
    auto clips = std::make_shared<std::vector<Clip>>();
    for (const auto& [name, clip] : stated.entries()) clips->push_back(readClip(name, clip));
    known[stated.hash()] = clips;
    return clips;
}

}  // namespace engine
