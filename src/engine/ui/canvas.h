#pragma once

#include "engine/scene/object.h"

namespace engine {

/// The part of every canvas that shows in any window. Its origin is the middle and y is up.
inline const Vec2 referenceCanvas{1280, 720};

/// Makes its object and everything beneath it a layer of the UI, as large as the screen. Disabled, it is hidden.
class Canvas : public Component {
public:
    /// Higher ones lie on top; of equal ones, the one shown last.
    int sortingOrder = 0;

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
};

/// The rectangle of a UI object, centred on its local position. An object without one is as large as its parent.
class UiRect : public Component {
public:
    Vec2 size{0};
    /// The point of the parent that the local position counts from: (0, 0) is its middle, (-1, 1) its top left corner.
    Vec2 anchor{0};
    /// The share of the parent's size that is added to `size`.
    Vec2 stretch{0};
    /// What lies beneath it is cut off at its edges, for the eye and for the pointer.
    bool clips = false;

    void describe(Fields& fields) override;
};

/// Reads a point of a rectangle by name, from `centre` to `topLeft`, as UiRect::anchor counts it.
void describePoint(Fields& fields, std::string_view key, Vec2& point);

}  // namespace engine
