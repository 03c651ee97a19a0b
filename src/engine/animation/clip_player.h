#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/pose.h"
#include "engine/scene/component.h"

namespace engine {

class Library;
struct Clip;

/// What Animation and Animator share: named clips that move the object and its children, one playing at a time.
class ClipPlayer : public Component {
public:
    bool has(std::string_view clip) const;
    bool isPlaying(std::string_view clip) const;
    /// Rewinds the clip that plays, and leaves everything standing as it is.
    void stop();

    void describe(Fields& fields) override;
    void prepare(Blueprint& blueprint) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void animate() override;

protected:
    /// An object that a track drives, and how it stood before any clip.
    struct Target {
        size_t track;
        Ref<Object> object;
        Pose rest;
    };
    struct Playback {
        const Clip* clip;
        double time = 0;
        float speed = 1;
        std::vector<Target> targets;
    };

    /// None, and reported as missing, if there is no such clip.
    Playback* playbackOf(std::string_view clip);
    void switchTo(Playback& playback);
    /// Poses the objects as the playing clip has them now.
    void show();

private:
    static constexpr int none = -1;

    int indexOf(std::string_view clip) const;

    std::shared_ptr<const std::vector<Clip>> clips;
    std::vector<Playback> playbacks;
    int opening = none;
    int playing = none;
};

void addAnimationComponents(Library& library);

}  // namespace engine
