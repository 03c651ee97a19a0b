/*
 * Draws outlined text on a canvas of its own, in front of the screens. The first DrawOutline after
 * a clear makes that canvas and each label hangs beneath it, so clearGuiLabels drops them together
 * by discarding one object. A label that is to stay must be drawn again after each clear.
 */
#include "game/flow/gui_label.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/screen.h"
#include "game/prelude.h"

namespace game::GameUI {
namespace {

constexpr int aboveEveryScreen = 1000;

Ref<Object> labels;

}  // namespace

void DrawOutline(GuiRect r, std::string_view t, int strength, const GuiStyle& style, Color lineColor) {
    if (!labels) {
        labels = &createObject("guiLabels");
        labels->add<Canvas>().sortingOrder = aboveEveryScreen;
    }
    Object& label = createObject("label", labels);
    label.setLocalPosition(Vec3(r.centre, 0));
    label.add<UiRect>().size = r.size;
    Text& text = label.add<Text>();
    text.setText(std::string(t));
    text.size = style.size;
    text.color = style.color;
    text.alignment = style.alignment;
    text.outline = static_cast<float>(strength);
    text.outlineColor = lineColor;
}

void clearGuiLabels() {
    discard(labels);
}

}  // namespace game::GameUI
