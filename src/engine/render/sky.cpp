/*
 * Reads an atmosphere from content and picks the one that applies to the scene. Sky components
 * register themselves while enabled, and active() chooses among them at each call.
 */
#include "engine/render/sky.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace engine {

void read(const Node& node, Atmosphere::Body& body) {
    Fields fields(node);
    const Node& name = fields.require("picture");
    read(name, body.sprite);
    // Checked before the size is read, which is fitted through the sprite.
    if (!body.sprite) name.expected("the name of a picture");
    fields("at", body.at);
    body.size = body.sprite->fitted(readSpriteSize(fields.require("size")));
    fields("colour", body.color);
    fields("additive", body.isAdditive);
    fields.finish();
}

const Atmosphere& Sky::active() {
    static const Atmosphere plain;
    // With several skies enabled the highest id wins; with none, a default atmosphere stands in.
    // The reference points into the chosen component, so it should not be kept.
    return allRunning().empty() ? plain : std::ranges::max(allRunning(), {}, &Sky::id)->atmosphere;
}

void Sky::describe(Fields& fields) {
    Atmosphere& air = atmosphere;
    fields("top", air.top);
    fields("horizon", air.horizon);
    // Top and horizon must be read by now, as the defaults come from them: values of 0.2 at the
    // horizon and 0.8 at the top give 0.53.
    air.middle = fields.valueOr("middle", lerp(air.horizon, air.top, 0.55f));
    air.bottom = fields.valueOr("bottom", air.horizon);
    fields("level", air.level);
    fields("stars", air.stars);
    fields("bodies", air.bodies);
    fields("key", air.key);
    fields("keyFrom", air.keyFrom);
    fields("fill", air.fill);
    fields("bounce", air.bounce);
    fields("rim", air.rim);
    fields("hazeFrom", air.hazeFrom);
    fields("hazeDepth", air.hazeDepth);
    fields("haze", air.haze);
    fields("veil", air.veil);
    if (air.hazeDepth <= 0) fields.node().fail("expected a hazeDepth above 0");
    if (std::abs(air.level) > 0.95f) fields.node().fail("expected a level from -0.95 to 0.95");
}

}  // namespace engine
