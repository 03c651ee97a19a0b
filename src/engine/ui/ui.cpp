/*
 * Turns the pointers of each step into presses, drags, releases and clicks. update() matches every
 * pointer by its id to a Press, which press() creates, move() keeps up to date and release() ends.
 * A Press loses its area as soon as it can no longer become a click, but stays listed until the
 * pointer is let go. Hit tests rely on forEachShown() going from back to front.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/content/library.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/device_hint.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// In canvas units.
constexpr float clickSlack = 12;
constexpr float wheelNotch = 60;

PointerArea* findDraggable(const PointerArea& from) {
    for (const Object* object = &from.object(); object; object = object->parent()) {
        PointerArea* area = object->get<PointerArea>();
        if (area && area->isRunning() && area->acceptsDrag()) return area;
    }
    return nullptr;
}

bool isGone(const PointerArea* area) {
    return !area || !area->isRunning();
}

}  // namespace

Selectable* Ui::selection() const {
    return selected;
}

void Ui::select(Selectable* control) {
    if (selected == control) return;
    // The old mark goes off first, so a mark that both controls share ends up on.
    if (selected && selected->focusMark) selected->focusMark->setActive(false);
    selected = control;
    if (selected && selected->focusMark) selected->focusMark->setActive(true);
}

std::vector<Canvas*> Ui::canvases() const {
    std::vector<Canvas*> sorted = shown;
    // Stable, so that canvases with equal orders keep their order in `shown`.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortingOrder);
    return sorted;
}

PointerArea* Ui::areaAt(Vec2 pixel) const {
    const CanvasFit fit;
    const Vec2 point = fit.toCanvas(pixel);
    PointerArea* front = nullptr;
    forEachShown(fit, [&](Object& object, const Placement& placed) {
        if (!placed.clip.contains(point) || !placed.bounds().contains(point)) return;
        PointerArea* area = object.get<PointerArea>();
        // Overwritten by each later hit, which leaves the one in front.
        if (!isGone(area) && !object.isDoomed()) front = area;
    });
    return front;
}

bool Ui::isHovered(const PointerArea& area) const {
    return hovered == &area;
}

bool Ui::isPressed(const PointerArea& area) const {
    return std::ranges::any_of(presses, [&](const Press& press) { return press.area == &area; });
}

void Ui::update() {
    const Input& input = Input::current();
    for (const Pointer& pointer : input.pointers()) {
        const auto known = std::ranges::find(presses, pointer.id, &Press::pointer);
        if (known == presses.end()) {
            if (pointer.isHeld) press(pointer);
            continue;
        }
        // Sends onUp early and rules out a click. The Press itself remains, so a pointer still
        // held does not count as a new press.
        if (isGone(known->area) || !input.hasFocus()) letGo(*known);
        // Before the release, which compares the area under the final position.
        move(*known, pointer.position);
        if (pointer.isHeld) continue;
        release(*known);
        presses.erase(known);
    }

    // The mouse is off the screen until it first moves.
    hovered = input.mousePosition().x >= 0 ? areaAt(input.mousePosition()) : nullptr;
    ScrollView* list = hovered ? hovered->object().getInParent<ScrollView>() : nullptr;
    // A wheel value of 1 scrolls 60 units back toward the start.
    if (list) list->scrollBy(-input.wheel() * wheelNotch);
}

void Ui::press(const Pointer& pointer) {
    finishTypingOutside(areaAt(pointer.position));
    Press& press = presses.emplace_back(Press{pointer.id, pointer.position, pointer.position});
    // Looked up again, as finishing a field may have changed what is shown.
    PointerArea* area = areaAt(pointer.position);
    // A disabled control still blocks what lies behind it: the press is recorded without an area.
    if (!area || !area->acceptsPointer()) return;
    press.area = area;
    // Such an area gets its drags from the first movement, without the slack, and can still be
    // clicked.
    if (area->acceptsDrag()) press.dragged = area;
    // Stored before onDown runs, since that may remove the area, and onUp must still reach its
    // handler.
    press.onUp = area->onUp;
    press.upHandler = findHandler(area->object(), area->onUp);
    sendUpwards(area->object(), area->onDown);
}

void Ui::finishTypingOutside(const PointerArea* area) {
    if (!Input::current().isTyping()) return;
    Ref<InputField> open;
    forEachShown({}, [&](Object& object, const Placement&) {
        InputField* field = object.get<InputField>();
        if (field && field->isEditing() && field != area) open = field;
    });
    // After the walk, so that finish() does not change objects while they are being visited.
    if (open) open->finish();
}

void Ui::move(Press& press, Vec2 position) {
    const Vec2 delta = position - std::exchange(press.position, position);
    if (delta == Vec2(0)) return;
    // Measured from where the press began, so slow movement adds up. At a scale of 2 the slack is
    // 24 pixels.
    if (press.area && !press.dragged && length(Vec3(position - press.origin, 0)) > clickSlack * CanvasFit().scale) {
        press.dragged = findDraggable(*press.area);
        if (press.dragged) letGo(press);
    }
    if (!isGone(press.dragged)) press.dragged->drag(delta);
}

void Ui::release(Press& press) {
    // letGo() clears press.area, so the click needs its own reference. It comes after onUp, and
    // only if the same area is still under the pointer.
    const Ref<PointerArea> area = press.area;
    letGo(press);
    if (area && areaAt(press.position) == area) area->click();
}

void Ui::letGo(Press& press) {
    press.area = nullptr;
    // The exchange empties the handler before the call, so that onUp runs once however often
    // letGo() is called for a press.
    if (Object* handler = std::exchange(press.upHandler, nullptr)) Handlers::invoke(*handler, press.onUp);
}

void addUiComponents(Library& library) {
    library.addComponent<Canvas>("Canvas");
    library.addComponent<UiRect>("Rect");
    library.addComponent<Image>("Image");
    library.addComponent<Text>("Text");
    library.addComponent<PointerArea>("PointerArea");
    library.addComponent<Selectable>("Selectable");
    library.addComponent<Button>("Button");
    library.addComponent<InputField>("InputField");
    library.addComponent<ScrollView>("ScrollView");
    library.addComponent<DeviceHint>("DeviceHint");
}

}  // namespace engine
