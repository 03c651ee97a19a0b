#pragma once

#include <bitset>
#include <map>

#include "engine/input/events.h"

struct _SDL_GameController;
union SDL_Event;

namespace engine {

class Input;

/// Opens game controllers as they are plugged in and posts their named actions. The left stick and the d-pad both
/// give the directions.
class Pads {
public:
    Pads();
    Pads(const Pads&) = delete;
    ~Pads();

    void translate(const SDL_Event& event, Input& input);

private:
    using Actions = std::bitset<static_cast<int>(PadAction::count)>;

    struct Pad {
        _SDL_GameController* controller;
        Actions buttons;
        Actions stick;
    };

    void connect(int index, Input& input);
    void change(int device, const SDL_Event& event, Input& input);

    std::map<int, Pad> open;
};

}  // namespace engine
