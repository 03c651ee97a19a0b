/*
 * Reads the settings of canvases and rectangles, and keeps the UI's list of shown canvases in step
 * with which ones are enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/ui/ui.h"

namespace engine {

void Canvas::describe(Fields& fields) {
    fields("order", sortingOrder);
}

void Canvas::onEnable() {
    // Enabling a canvas again moves it to the end of the list.
    Ui::current().shown.push_back(this);
}

void Canvas::onDisable() {
    std::erase(Ui::current().shown, this);
}

void UiRect::describe(Fields& fields) {
    fields("size", size);
    describePoint(fields, "anchor", anchor);
    // Stretched along x, a width of -20 leaves the rectangle 20 units narrower than its parent.
    fields.choice("stretch", stretch, {{"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}, {"neither", {0, 0}}});
    fields("clip", clips);
}

void describePoint(Fields& fields, std::string_view key, Vec2& point) {
    fields.choice(key, point,
                  {{"centre", {0, 0}},
                   {"left", {-1, 0}},
                   {"right", {1, 0}},
                   {"top", {0, 1}},
                   {"bottom", {0, -1}},
                   {"topLeft", {-1, 1}},
                   {"topRight", {1, 1}},
                   {"bottomLeft", {-1, -1}},
                   {"bottomRight", {1, -1}}});
}

}  // namespace engine
