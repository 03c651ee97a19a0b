#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

/// One line of text in the x-y plane of its object.
class TextMesh : public Renderer {
public:
    enum class Align { left, centre, right };

    std::string text;
    /// The height of the type, in units.
    float size = 1.5f;
    Align align = Align::centre;
    /// The colour of a rim round the letters; none while it is clear.
    Color outline{0, 0, 0, 0};
    bool onTop = false;

    void describe(Fields& fields) override;
    Bounds bounds() const override;
    void draw(DrawList& list, const Mat4& world) const override;
};

}  // namespace engine
