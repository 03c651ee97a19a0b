/*
 * Scrolls a list by a single `offset`, the distance from its top in canvas units. Dragging, the
 * wheel and the position setter only change that number; afterFrame() then brings a newly selected
 * row into view, limits the offset and places the rows and the thumb. Inactive and doomed rows
 * take up no room.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

float heightOf(const Object& row) {
    const UiRect* rect = row.get<UiRect>();
    return rect ? rect->size.y : 0;
}

bool isListed(const Object& row) {
    return row.isActiveSelf() && !row.isDoomed();
}

}  // namespace

float ScrollView::verticalNormalizedPosition() const {
    const float most = overflow();
    return most > 0 ? 1 - clamp(offset / most, 0, 1) : 1;
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    // Position and offset run opposite ways: with an overflow of 200, position 0.25 is an offset
    // of 150.
    offset = (1 - clamp(position, 0, 1)) * overflow();
}

void ScrollView::scrollBy(float distance) {
    offset = clamp(offset + distance, 0, overflow());
}

void ScrollView::describe(Fields& fields) {
    PointerArea::describe(fields);
    fields("content", content);
    fields("thumb", thumb);
    fields("spacing", spacing);
}

void ScrollView::drag(Vec2 delta) {
    scrollBy(delta.y / CanvasFit().scale);
}

void ScrollView::afterFrame() {
    if (!content) return;
    const float view = placementOf(*content).size.y;
    revealSelection(view);
    // Moves nothing by itself, but pulls the offset back into range after rows have gone or the
    // view has grown.
    scrollBy(0);

    // Positions count from the middle of the content. With a view of 400, spacing 8 and no offset,
    // top is 192, and a row 50 high is centred at 167.
    float top = view / 2 + offset - spacing;
    for (Object* row : content->children()) {
        if (!isListed(*row)) continue;
        row->setLocalPosition({row->localPosition().x, top - heightOf(*row) / 2, 0});
        top -= heightOf(*row) + spacing;
    }

    if (!thumb) return;
    thumb->setActive(overflow() > 0);
    const float track = placementOf(*thumb->parent()).size.y - heightOf(*thumb);
    thumb->setLocalPosition({thumb->localPosition().x, (verticalNormalizedPosition() - 0.5f) * track, 0});
}

float ScrollView::overflow() const {
    if (!content) return 0;
    // One spacing above the first row and one below each: two rows of 50 with spacing 8 need 124.
    float length = spacing;
    for (const Object* row : content->children()) {
        if (isListed(*row)) length += heightOf(*row) + spacing;
    }
    return std::max(length - placementOf(*content).size.y, 0.0f);
}

/// Only when the focus has moved, so that the list can still be wheeled away from it.
void ScrollView::revealSelection(float view) {
    Selectable* selection = Ui::current().selection();
    if (!selection || std::exchange(revealed, &selection->object()) == &selection->object()) return;
    float start = 0;
    for (const Object* row : content->children()) {
        if (!isListed(*row)) continue;
        const float end = start + heightOf(*row) + spacing;
        // Moves no further than needed to show the row with a spacing on both sides. In a view of
        // 100, a row from 116 to 174 with spacing 8 takes an offset of 0 to 82.
        if (revealed->isWithin(*row)) offset = clamp(offset, end + spacing - view, start);
        start = end;
    }
}

}  // namespace engine
