#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/handlers.h"

namespace engine {

/// What a clip does to the objects at one path.
struct Track {
    Node path;
    Curve<Vec3> position, rotation, scale;
    /// The same three, counted from how the object stands in its template.
    Curve<Vec3> move, turn, grow;
    Curve<bool> active;
    Curve<Color> colour;
    Curve<float> opacity;

    void apply(float time, Object& object, const Pose& rest) const;
};

struct Clip {
    struct Event {
        float time;
        Call call;
        Node stated;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};

/// The clips of a map by name. Everything that states the same clips shares them.
std::shared_ptr<const std::vector<Clip>> readClips(const Node& stated);

}  // namespace engine
