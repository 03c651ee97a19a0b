#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sky.h"

namespace engine {

class QuadBatch;

void addCard(QuadBatch& batch, const View& view, const Card& card);
void addLabel(QuadBatch& batch, const View& view, const Label& label);
/// The stars, suns and moons, behind everything else, but for one already drawn.
void addHeavens(QuadBatch& batch, const View& view, const Atmosphere& air, const Atmosphere::Body* drawn = nullptr);
/// A body that covers what is behind it can go in before the sky, where the sky goes in after the solids: nothing then
/// needs blending or the depth test, since the solids draw over it. One that adds light cannot, nor one brighter than
/// its picture, whose colour the framebuffer would clamp, nor one that stars lie behind.
const Atmosphere::Body* bodyUnderSky(const Atmosphere& air);
void addBody(QuadBatch& batch, const View& view, const Atmosphere::Body& body);

}  // namespace engine
