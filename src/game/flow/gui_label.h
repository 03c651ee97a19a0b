#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// Labels that belong to no screen, and last until the next step.
namespace game::GameUI {

struct GuiStyle {
    float size;
    engine::Color color = engine::white;
    engine::Vec2 alignment{-1, 1};
};

inline const GuiStyle centerStyle{20, engine::black, {0, 1}};
inline const GuiStyle myStyle{20, engine::black};
inline const GuiStyle XLStyle{60};
inline const GuiStyle bigStyle{40};
inline const GuiStyle mediumStyle{28};
inline const GuiStyle smallStyle{16};

/// On the canvas.
struct GuiRect {
    engine::Vec2 centre;
    engine::Vec2 size;
};

/// For a GUI event.
void DrawOutline(GuiRect r, std::string_view t, int strength, const GuiStyle& style,
                 engine::Color lineColor = engine::black);
void clearGuiLabels();

}  // namespace game::GameUI
