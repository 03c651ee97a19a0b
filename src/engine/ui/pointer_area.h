#pragma once

#include <vector>

#include "engine/scene/handlers.h"
#include "engine/scene/object.h"

namespace engine {

/// Takes the pointer within its object's rectangle, so that nothing behind it does. Its handlers are looked for on
/// its object and then on those above it.
class PointerArea : public Component {
public:
    Call onDown;
    /// Follows every onDown, also when the object has gone meanwhile.
    Call onUp;
    /// Once in every step in which the held pointer has moved. A drag that begins on an area with no use for it goes
    /// to the nearest one above, and is then no click.
    Call onDrag;

    void describe(Fields& fields) override;

    /// The handlers that it names.
    virtual std::vector<Call> calls() const { return {onDown, onUp, onDrag}; }
    virtual bool acceptsPointer() const { return true; }
    virtual bool acceptsDrag() const { return static_cast<bool>(onDrag); }
    /// In pixels, y up.
    virtual void drag(Vec2 delta);
    /// The pointer was pressed and let go on it.
    virtual void click() {}
};

/// The nearest object from `from` upwards that has the handler. None for an empty call, and for one that nobody
/// has, which is reported as missing.
Object* findHandler(Object& from, const Call& call);

/// Runs the call on findHandler(), if there is one.
void sendUpwards(Object& from, const Call& call);

/// Reports as missing every handler that is named in a screen, shown or not, and that nobody has.
void checkHandlers(Object& screen);

}  // namespace engine
