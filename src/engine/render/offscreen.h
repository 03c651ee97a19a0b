#pragma once

#include "engine/math/vector.h"

namespace engine {

/// Something for Graphics to draw on with no window and no display. Make it first. Throws GraphicsError.
class Offscreen {
public:
    explicit Offscreen(Vec2 size);
    Offscreen(const Offscreen&) = delete;
    ~Offscreen();

private:
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

}  // namespace engine
