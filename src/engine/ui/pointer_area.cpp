/*
 * Finds who answers the calls that a pointer area names. findHandler() climbs from an object
 * through its parents; sendUpwards() runs the call on what it finds, while checkHandlers() makes
 * the same search only for the reports.
 */
#include "engine/ui/pointer_area.h"

#include "engine/base/missing.h"
#include "engine/content/fields.h"

namespace engine {

void PointerArea::describe(Fields& fields) {
    fields("onDown", onDown);
    fields("onUp", onUp);
    fields("onDrag", onDrag);
}

void PointerArea::drag(Vec2 delta) {
    // A copy, so that the delta of one drag does not stay behind in onDrag.
    Call call = onDrag;
    call.delta = delta;
    sendUpwards(object(), call);
}

Object* findHandler(Object& from, const Call& call) {
    if (!call) return nullptr;
    for (Object* object = &from; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (Handlers::answers(*component, call)) return object;
        }
    }
    reportMissing("handler", call.name);
    return nullptr;
}

void sendUpwards(Object& from, const Call& call) {
    if (Object* handler = findHandler(from, call)) Handlers::invoke(*handler, call);
}

void checkHandlers(Object& screen) {
    for (const PointerArea* area : screen.getAllInChildren<PointerArea>(Include::inactive)) {
        for (const Call& call : area->calls()) findHandler(area->object(), call);
    }
}

}  // namespace engine
