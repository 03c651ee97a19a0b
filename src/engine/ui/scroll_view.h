#pragma once

#include "engine/ui/pointer_area.h"

namespace engine {

/// A list that is dragged or wheeled up and down. It stacks the active children of `content` from the top.
class ScrollView : public PointerArea {
public:
    /// Lies in a rectangle that clips, and is as large.
    Ref<Object> content;
    /// A handle that slides along its parent to show the position; hidden while everything fits.
    Ref<Object> thumb;
    float spacing = 8;

    /// 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    /// Toward the end of the list, in canvas units.
    void scrollBy(float distance);

    void describe(Fields& fields) override;
    bool acceptsDrag() const override { return true; }
    void drag(Vec2 delta) override;
    void afterFrame() override;

private:
    float overflow() const;
    void revealSelection(float view);

    float offset = 0;
    Ref<Object> revealed;
};

}  // namespace engine
