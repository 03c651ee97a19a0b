#pragma once

namespace engine {

class Painter;

/// Draws every canvas that is shown: the overlay for Graphics::draw().
void paintUi(Painter& painter);

}  // namespace engine
