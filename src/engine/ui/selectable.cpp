/*
 * Moves the focus between controls by direction and gives them their tint. findNeighbour()
 * measures from its own bounds to every control that reachableControls() collects, and takes the
 * one for which travel() is shortest. Both the bounds and the directions are in canvas space, with
 * y up.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "engine/content/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Tints multiply normalColor: above 1 brightens, below 1 darkens, and an alpha of 1 leaves the
// opacity alone.
constexpr Color hoverTint{1.14f, 1.14f, 1.14f, 1};
constexpr Color pressTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color disabledTint{0.6f, 0.6f, 0.6f, 1};
constexpr float unreachable = std::numeric_limits<float>::infinity();

struct Candidate {
    Selectable* control;
    Rect bounds;
};

std::vector<Candidate> reachableControls() {
    std::vector<Candidate> controls;
    forEachShown({}, [&](Object& object, const Placement& placed) {
        PointerArea* area = object.get<PointerArea>();
        if (!area || !area->isEnabled()) return;
        const Rect bounds = placed.bounds();
        if (auto* control = dynamic_cast<Selectable*>(area)) {
            if (control->interactable && !object.isDoomed()) controls.push_back({control, bounds});
        } else {
            // Objects come from back to front, so a plain area, such as a popup's backing, drops
            // the controls collected so far whose centre it covers. Controls that come after it
            // stay.
            std::erase_if(controls, [&](const Candidate& behind) { return bounds.contains(behind.bounds.centre()); });
        }
    });
    return controls;
}

/// Added to the way to whatever lies off to the side, so that a control in line, however far along, comes first.
constexpr float offLine = 1000;

/// What lies in line is nearer than what lies off to the side.
float travel(const Rect& from, const Rect& to, Direction direction) {
    const int along = direction == Direction::left || direction == Direction::right ? 0 : 1;
    const int across = 1 - along;
    const float sign = direction == Direction::up || direction == Direction::right ? 1 : -1;
    const Vec2 apart = to.centre() - from.centre();
    const Vec2 touching = (from.size() + to.size()) / 2.0f;
    // It must lie clearly ahead: two controls 40 high touch at a distance of 40 and count from
    // more than 24, so a slight overlap is allowed.
    if (apart[along] * sign <= touching[along] * 0.6f) return unreachable;
    const Vec2 gap = glm::max(glm::abs(apart) - touching, Vec2(0));
    // Going right between controls of 40 x 40, one at (100, 0) costs 60. One at (60, 60) costs 20
    // + 80 + 12 + 1000 = 1112, although it is closer.
    return gap[along] + 4 * gap[across] + 0.2f * std::abs(apart[across]) + (gap[across] > 0 ? offLine : 0);
}

}  // namespace

void Selectable::select() {
    Ui::current().select(this);
}

Selectable* Selectable::findNeighbour(Direction direction) const {
    const Rect own = placementOf(object()).bounds();
    Selectable* nearest = nullptr;
    float shortest = unreachable;
    for (const auto& [control, bounds] : reachableControls()) {
        const float way = travel(own, bounds, direction);
        // Unreachable controls drop out here too, since `shortest` starts at infinity. On a tie
        // the earlier one stays.
        if (control == this || way >= shortest) continue;
        nearest = control;
        shortest = way;
    }
    return nearest;
}

Color Selectable::tint() const {
    // Being disabled outranks a press, and a press outranks hovering.
    if (!interactable) return normalColor * disabledTint;
    if (Ui::current().isPressed(*this)) return normalColor * pressTint;
    return Ui::current().isHovered(*this) ? normalColor * hoverTint : normalColor;
}

void Selectable::describe(Fields& fields) {
    PointerArea::describe(fields);
    fields("interactable", interactable);
    fields("normalColour", normalColor);
    fields("focusMark", focusMark);
}

void Button::click() {
    if (!interactable) return;
    sendUpwards(object(), onClick);
    if (action) action();
}

void Button::describe(Fields& fields) {
    Selectable::describe(fields);
    fields("onClick", onClick);
}

}  // namespace engine
