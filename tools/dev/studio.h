#pragma once

#include <optional>

#include "dev/sheet.h"
#include "engine/engine.h"
#include "engine/math/bounds.h"

namespace engine {
class Painter;
}

namespace dev {

/// What one cell of a sheet shows.
struct Sitting {
    std::string name;
    std::string view;
    std::optional<engine::Vec2> point;
    int ticks;
};

/// A scene with one template posed in it, and a camera on it.
class Studio {
public:
    Studio(engine::Engine& engine, const SheetOptions& options, const Sitting& sitting, engine::Vec2 pixels);
    ~Studio();

    /// Paints the screens, the colliders and a ruler.
    void annotate(engine::Painter& painter) const;
    std::string caption() const;

    /// It fills a picture by itself: a screen, or a place with a sky or a camera.
    static bool isScene(const engine::Blueprint& blueprint);

private:
    engine::Object& place(const std::string& name);
    void aimCamera();

    engine::Engine& engine;
    const SheetOptions& options;
    Sitting sitting;
    engine::Vec2 pixels;
    engine::Object* subject = nullptr;
    engine::Bounds extent;
};

}  // namespace dev
