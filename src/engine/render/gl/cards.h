#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class QuadBatch;

void addCard(QuadBatch& batch, const View& view, const Card& card);
void addLabel(QuadBatch& batch, const View& view, const Label& label);
/// The stars, suns and moons, behind everything else.
void addHeavens(QuadBatch& batch, const View& view, const Atmosphere& air);

}  // namespace engine
