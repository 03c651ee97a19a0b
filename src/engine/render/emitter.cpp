/*
 * Draws particles without storing any of them: each call works out a particle's whole state from
 * the seed, its index and the age of the source. read() fills an Emitter from content, draw()
 * sends one card per live particle to the draw list, and bounds() estimates the room they need
 * from the same figures. Because the state comes from a fixed series of random draws, adding,
 * removing or reordering a draw changes the look of every value drawn after it.
 */
#include "engine/render/emitter.h"

#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/content/ramp.h"
#include "engine/math/random.h"
#include "engine/model/forms.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int mostParticles = 2000;

struct Particle {
    Vec3 position;
    Vec3 velocity;
};

/// How long a particle would have needed, with no drag, to get as far as it has.
float coasted(float age, float drag) {
    // Drag makes the distance level off at 1 / drag: with a drag of 2, one second counts as 0.43
    // and no age as more than 0.5. Without drag the formula would divide by 0.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

Vec3 anyWithinCone(Random& random, Vec3 direction, float degrees) {
    // The cosine is drawn rather than the angle, because equal steps of it cover equal areas of a
    // sphere. At 180 degrees it runs from -1 to 1, which takes in every direction.
    const float ahead = random.between(std::cos(toRadians(degrees)), 1), around = random.between(0, 2 * pi);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    return lookRotation(direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

Particle fly(const Emitter& emitter, const Mat4& world, float age, Random& random) {
    const Vec3 start = emitter.position + random.within(emitter.area);
    const Vec3 heading = anyWithinCone(random, emitter.direction, emitter.spread);
    // The 0 as fourth component lets the object turn and scale the launch without adding its
    // position.
    const Vec3 launch = world * glm::vec4(heading * random.between(emitter.speed.x, emitter.speed.y), 0);
    const float flutter = emitter.flutter * std::sin(age * 2.5f + random.between(0, 2 * pi));
    // Drag slows only the launch. Gravity is added in world space, at its full strength.
    return {transformPoint(world, start) + launch * coasted(age, emitter.drag) + emitter.gravity * (age * age / 2) +
                axis::right * flutter,
            launch * std::exp(-emitter.drag * age) + emitter.gravity * age};
}

/// Weather repeats across the world in tiles a little larger than the view; this picks the copy that is in sight.
Vec3 wrappedIntoView(Vec3 drift, const Emitter& emitter, const View& view, Random& random) {
    const float z = random.between(emitter.weatherDepths.x, emitter.weatherDepths.y);
    // By a usual camera's distance, not this one's: tiles that grew with a zoom would make the weather race.
    constexpr float cameraDistance = 100;
    // The tile is 1.1 times the view's full size, plus a margin for the particle: a half view of
    // 0.5 at z = 0 with size 1 gives 1.1 * 100 + 2 = 112.
    const Vec2 tile = 2.2f * view.half * std::max(z + cameraDistance, 10.0f) + 2 * emitter.sizes.front();
    // The braces make the two draws run from left to right, which function arguments would not
    // promise.
    const Vec2 offset = Vec2(drift - view.position) + tile * Vec2{random.between(0, 1), random.between(0, 1)};
    // glm::mod rounds down, so negative offsets wrap as well: -5 in a tile of 112 becomes 107,
    // which lies 51 from the centre. A particle keeps its place in the world as the view moves,
    // until it leaves the tile and comes back at the other side.
    return {Vec2(view.position) + glm::mod(offset, tile) - tile / 2.0f, z};
}

Card cardOf(const Emitter& emitter, const Particle& particle, float size, float roll, const View& view) {
    const Vec2 half = emitter.sprite->fitted({size / 2, 0});
    Vec3 right = view.right * std::cos(roll) + view.up * std::sin(roll);
    float length = half.x;
    // Only motion across the picture can stretch a card, so the part along the view is taken out.
    // With none left there is no direction to turn to, and the roll stays.
    const Vec3 across = particle.velocity - view.forward * dot(particle.velocity, view.forward);
    if (emitter.stretch > 0 && normalized(across) != Vec3(0)) {
        right = normalized(across);
        // Half the stretch goes to each side: a speed of 10 with a stretch of 0.1 makes the card 1
        // unit longer.
        length += engine::length(across) * emitter.stretch / 2;
    }
    return {.sprite = emitter.sprite,
            .centre = particle.position,
            .right = right * length,
            .up = cross(view.forward, right) * half.y,
            .isAdditive = emitter.isAdditive,
            .lift = emitter.isWeather ? 0 : half.y};
}

}  // namespace

void read(const Node& node, Emitter& emitter) {
    Fields fields(node);
    const Node& name = fields.require("picture");
    read(name, emitter.sprite);
    if (!emitter.sprite) name.expected("the name of a picture");
    emitter.count = readCount(fields, "count", 1, 0, mostParticles);
    fields("life", emitter.life);
    // draw() divides by the life, so 0 must not get through.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) node.fail("expected a life above 0, the least first");
    fields("delay", emitter.delay);
    // Naming the depths is what turns weather on, and weather loops unless told otherwise.
    emitter.isWeather = node.find("weather");
    fields("weather", emitter.weatherDepths);
    emitter.loops = fields.valueOr("loop", emitter.isWeather);
    emitter.detail = readCount(fields, "detail", 0, 0, 2);
    fields("position", emitter.position);
    fields("area", emitter.area);
    fields("direction", emitter.direction);
    // With a direction the particles fly straight along it by default; without one they fly all
    // ways.
    emitter.spread = fields.valueOr("spread", node.find("direction") ? 0.0f : 180.0f);
    fields("speed", emitter.speed);
    fields("drag", emitter.drag);
    fields("gravity", emitter.gravity);
    fields("flutter", emitter.flutter);
    if (const Node* sizes = fields.take("size")) emitter.sizes = oneOrMore<float>(*sizes);
    if (const Node* colors = fields.take("colour")) emitter.colors = oneOrMore<Color>(*colors);
    if (const Node* opacities = fields.take("opacity")) emitter.opacities = oneOrMore<float>(*opacities);
    fields("vary", emitter.vary);
    fields("spin", emitter.spin);
    fields("stretch", emitter.stretch);
    fields("additive", emitter.isAdditive);
    fields.finish();
}

Bounds Emitter::bounds() const {
    const float radius = std::ranges::max(sizes) * (1 + vary) / 2 + flutter;
    const Vec3 flight = normalized(direction) * speed.y * coasted(life.y, drag);
    // From 90 degrees on, a particle can go the full distance sideways, so the sine must not fall
    // again beyond that.
    const float scatter = length(flight) * std::sin(toRadians(std::min(spread, 90.0f)));
    Bounds box = Bounds::around(position, area + radius + scatter);
    // A narrow cone needs a second box at the end of its flight. A wide one is covered by the
    // scatter around the start.
    box.add(Bounds::around(position + (spread < 90 ? flight : Vec3(0)), area + radius + scatter));
    // Gravity pulls in the world's space, which may be turned any way.
    return Bounds::around(box.centre(), box.size() / 2.0f + length(gravity) * life.y * life.y / 2);
}

void Emitter::draw(DrawList& list, const Source& source) const {
    const float scale = length(source.world[1]);
    for (int i = 0; i < count; ++i) {
        // Each particle has its own generator, so its draws do not depend on how many the others
        // make.
        Random own(source.seed + static_cast<uint64_t>(i));
        const float span = own.between(life.x, life.y);
        // A loop is in full flow from its first moment, with its particles evenly staggered.
        const double time = source.age + (loops ? span * i / count : -own.between(delay.x, delay.y));
        // The round counts finished lives. Without a loop only round 0 shows: a delay of 0.3 at
        // age 0.2 gives a time of -0.1 and round -1, so the particle is not yet there.
        const double round = std::floor(time / span);
        if (!loops && round != 0) continue;

        // A new round brings a new path, which then holds for the whole of that life.
        Random random(own.next() + static_cast<uint64_t>(round));
        // The time stays a double until the full rounds are off, so a loop that has run for long
        // still moves smoothly.
        const auto age = static_cast<float>(time - round * span);
        Particle particle = fly(*this, isWeather ? Mat4(1) : source.world, age, random);
        if (isWeather) particle.position = wrappedIntoView(particle.position, *this, list.view, random);

        const float size = sampled(sizes, age / span) * scale * (1 + vary * random.between(-1, 1));
        const float turnRate = toRadians(spin) * random.between(-1, 1);
        const float roll = spin != 0 ? random.between(0, 2 * pi) + turnRate * age : 0;
        Card card = cardOf(*this, particle, size, roll, list.view);
        card.color = sampled(colors, age / span) * source.tint;
        card.color.a *= sampled(opacities, age / span);
        // Particles of one object share its origin as their anchor and so keep their order by
        // index. Weather has depth of its own, and each card sorts by where it is.
        list.add(card, isWeather ? card.centre : Vec3(source.world[3]), source.onTop);
    }
}

}  // namespace engine
