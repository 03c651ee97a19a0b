#pragma once

#include "engine/math/vector.h"

namespace engine {

/// Something for Graphics to draw on with no window and no display. Make it first. Throws GraphicsError.
class Offscreen {
public:
    explicit Offscreen(Vec2 size);
    Offscreen(const Offscreen&) = delete;
    ~Offscreen();

    /// What it holds stays from one picture to the next.
    int bufferAge() const { return 1; }

private:
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

}  // namespace engine
