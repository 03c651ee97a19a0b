#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct Emitter;

/// Fire, smoke, sparks and weather. They are only drawn: where each one is follows from the time since the component
/// was enabled, so they cost nothing in a step.
class Particles : public Renderer {
public:
    /// Plays from the beginning, as it also does whenever it is enabled.
    void restart();

    void describe(Fields& fields) override;
    void onEnable() override;
    Bounds bounds() const override;
    void draw(DrawList& list, const Mat4& world) const override;

private:
    std::shared_ptr<const std::vector<Emitter>> emitters;
    bool onTop = false;
    int64_t startTick = 0;
};

}  // namespace engine
