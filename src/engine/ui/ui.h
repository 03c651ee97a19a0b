#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/handlers.h"
#include "engine/scene/object.h"

namespace engine {

class Canvas;
class Library;
class PointerArea;
class Selectable;
struct Pointer;

/// Knows the canvases and the selection, and turns the pointers of Input into the events of controls.
class Ui : public Current<Ui> {
public:
    /// Gives a term in the current language. Until it is set, a term shows as it is.
    std::function<std::string(std::string_view term)> localise;

    /// The control that shows the focus, or none.
    Selectable* selection() const;
    void select(Selectable* control);

    /// Those that are shown, from the back to the front.
    std::vector<Canvas*> canvases() const;
    /// The area that takes a pointer at that pixel, or none.
    PointerArea* areaAt(Vec2 pixel) const;
    bool isHovered(const PointerArea& area) const;
    bool isPressed(const PointerArea& area) const;

    /// Sends this step's pointer events.
    void update();

private:
    friend class Canvas;

    /// A pointer from its press to its release.
    struct Press {
        int pointer;
        Vec2 origin;
        Vec2 position;
        Ref<PointerArea> area;
        Ref<PointerArea> dragged;
        Ref<Object> upHandler;
        Call onUp;
    };

    void press(const Pointer& pointer);
    void finishTypingOutside(const PointerArea* area);
    void move(Press& press, Vec2 position);
    void release(Press& press);
    static void letGo(Press& press);

    std::vector<Canvas*> shown;
    std::vector<Press> presses;
    Ref<Selectable> selected;
    Ref<PointerArea> hovered;
};

void addUiComponents(Library& library);

}  // namespace engine
