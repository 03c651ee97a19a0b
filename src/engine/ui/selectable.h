#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/ui/pointer_area.h"

namespace engine {

enum class Direction { up, down, left, right };

/// A control that can hold the focus. The pointer lights it up and presses it, but leaves the focus where it is.
class Selectable : public PointerArea {
public:
    bool interactable = true;
    /// Tints everything that it and its children draw.
    Color normalColor = white;
    /// Shown exactly while it is the selection.
    Ref<Object> focusMark;

    /// Makes it Ui::selection().
    void select();
    /// The control that the focus moves to from here, or none. It is shown, interactable and not covered by a popup.
    Selectable* findNeighbour(Direction direction) const;
    /// `normalColor` as the pointer and being interactable change it.
    Color tint() const;

    void describe(Fields& fields) override;
    bool acceptsPointer() const override { return interactable; }
};

class Button : public Selectable {
public:
    Call onClick;
    /// Runs after onClick, for buttons that are made in code.
    std::function<void()> action;

    /// The same whether it comes from the pointer, the focus or a script: nothing unless it is interactable.
    void click() override;

    void describe(Fields& fields) override;
    std::vector<Call> calls() const override { return {onDown, onUp, onDrag, onClick}; }
};

}  // namespace engine
