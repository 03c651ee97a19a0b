/*
 * Multiplies one child or shape into many. The stated body is stripped of the keys that ask for
 * copies, then copied for each origin and each repeat, with the copy's number written into it, and
 * mirroring doubles the result at the end. A copy holds its offsets apart from the body, since the
 * body's pose is read later; place() then combines the two. The random offsets come from a stated
 * seed, so the same content gives the same copies.
 */
#include "engine/content/copies.h"

#include "engine/content/expansion.h"
#include "engine/content/fields.h"
#include "engine/content/parameters.h"
#include "engine/math/random.h"

namespace engine {
namespace {

constexpr int mostCopies = 10000;

// The defaults describe a single copy that is neither moved nor turned. Step, turn and around grow
// with each repeat, while the jitters are drawn afresh for each copy.
struct Repeat {
    int count = 1;
    int from = 0;
    Vec3 step{0};
    Vec3 turn{0};
    Vec3 around{0};
    Vec3 jitter{0};
    Vec3 jitterTurn{0};
    float jitterScale = 0;
    int seed = 1;
};

Repeat readRepeat(const Node& node) {
    Repeat repeat;
    Fields fields(node);
    fields("count", repeat.count);
    fields("from", repeat.from);
    // Taken so that finish() accepts it; copiesOf() gets the name through indexNameOf().
    fields.take("index");
    fields("step", repeat.step);
    fields("turn", repeat.turn);
    fields("around", repeat.around);
    fields("jitter", repeat.jitter);
    fields("jitterTurn", repeat.jitterTurn);
    fields("jitterScale", repeat.jitterScale);
    fields("seed", repeat.seed);
    fields.finish();
    if (repeat.count < 0 || repeat.count > mostCopies) node.fail("expected a count from 0 to 10000");
    return repeat;
}

// A body without parameters is returned as it is, which spares the substitution for plain copies.
Node withNumber(const Node& body, std::string_view name, int number) {
    if (!body.hasParameters() || name.empty()) return body;
    return substitute(body, body.makeMap({{body.makeText(std::string(name)), body.makeText(std::to_string(number))}}));
}

Vec3 readMirror(const Node& node) {
    if (node.text() == "x") return {-1, 1, 1};
    if (node.text() == "y") return {1, -1, 1};
    if (node.text() == "z") return {1, 1, -1};
    node.expected("x, y or z");
}

// Each copy is followed directly by its image, with side 0 and 1. Both share the offsets already
// drawn, so the image is an exact reflection even with jitter.
std::vector<Copy> withMirrorImages(const std::vector<Copy>& copies, Vec3 mirror) {
    std::vector<Copy> both;
    for (const Copy& copy : copies) {
        for (const int side : {0, 1}) {
            Copy& image = both.emplace_back(copy);
            image.body = withNumber(copy.body, "side", side);
            if (side == 1) image.mirror = mirror;
        }
    }
    return both;
}

}  // namespace

// The shift comes before the orbit, so the orbit swings the shifted copy around the parent's
// origin, while the turn spins it in place. The mirror comes last: with x mirrored, a copy that
// would stand at (2, 1, 0) stands at (-2, 1, 0), and its scale in x changes sign.
Pose Copy::place(Pose stated) const {
    return {.position = orbit * (stated.position + shift) * mirror,
            .rotation = mirrored(orbit * turn * stated.rotation, mirror),
            .scale = stated.scale * growth * mirror};
}

std::vector<Copy> copiesOf(const Node& map) {
    const Node *repeatNode = map.find("repeat"), *at = map.find("at"), *mirror = map.find("mirror");
    const Repeat repeat = repeatNode ? readRepeat(*repeatNode) : Repeat{};
    const Node body = map.without({"repeat", "at", "mirror"});

    const auto origins = at ? at->as<std::vector<Vec3>>() : std::vector{Vec3(0)};
    // Three origins with a count of 10 and a mirror add 60. The count was checked to be from 0 to
    // 10000, so the cast cannot wrap, and the limit strikes before a copy is made.
    Expansion::add(origins.size() * static_cast<std::size_t>(repeat.count) * (mirror ? 2 : 1), &map);

    // One generator serves the whole list. The braces below draw in the order shift, turn, growth,
    // so another order of draws would move what existing seeds have placed.
    Random random(static_cast<uint64_t>(repeat.seed));
    std::vector<Copy> copies;
    for (const Vec3& origin : origins) {
        for (int i = 0; i < repeat.count; ++i) {
            const auto steps = static_cast<float>(i);
            // The number runs on over the origins, while the steps start again at each: two
            // origins with a count of 3 from 1 give 1 to 6, with steps 0, 1, 2 twice.
            copies.push_back({.body = withNumber(body, indexNameOf(map), repeat.from + static_cast<int>(copies.size())),
                              .shift = origin + repeat.step * steps + random.within(repeat.jitter),
                              .turn = fromEuler(repeat.turn * steps + random.within(repeat.jitterTurn)),
                              .orbit = fromEuler(repeat.around * steps),
                              .growth = 1 + repeat.jitterScale * random.between(-1, 1)});
        }
    }
    return mirror ? withMirrorImages(copies, readMirror(*mirror)) : copies;
}

Pose readPose(Fields& fields) {
    return {.position = fields.valueOr("position", Vec3(0)),
            .rotation = fromEuler(fields.valueOr("rotation", Vec3(0))),
            .scale = fields.valueOr("scale", Vec3(1))};
}

}  // namespace engine
