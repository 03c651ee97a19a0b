/*
 * Measures a collision step with moving shots among still walls, once through the whole engine and
 * once with Bullet alone, so that the two can be compared. Both take their places from a Layout,
 * whose fixed seed gives both the same scene for the same arguments. The first argument is the
 * number of shots and also of near walls, the second the number of far walls. Each iteration moves
 * every shot to its place for that step, then runs the step.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>

#include "engine/engine.h"
#include "engine/physics/bullet_vectors.h"

namespace engine {
namespace {

/// As many shots as walls, equally dense whatever their number, and more walls far away.
struct Layout {
    explicit Layout(const benchmark::State& state) {
        // The area grows with the number: 400 walls on 200 by 50 and 1600 on 800 by 50 both make
        // one wall per 25 square units.
        const float width = static_cast<float>(state.range(0)) / 2;
        Random random(1);
        const auto somewhere = [&] { return Vec3(random.between(0, width), random.between(-25, 25), 0); };
        for (int i = 0; i < state.range(0); ++i) {
            walls.push_back(somewhere());
            shots.push_back(somewhere());
        }
        // These start 100 beyond the near walls, while a shot gets at most 31.2 beyond them, so
        // they add objects but no contacts.
        for (int i = 0; i < state.range(1); ++i) walls.emplace_back(width + 100 + static_cast<float>(i), 0, 0);
    }

    // Each shot runs through 40 places, 0 to 31.2 from its start, then jumps back. Adding the
    // index staggers the jumps: shot 3 at step 38 gives 41 % 40 = 1, so 0.8.
    Vec3 shotAt(size_t shot, int step) const { return shots[shot] + Vec3((step + shot) % 40 * 0.8f, 0, 0); }

    std::vector<Vec3> walls, shots;
};

void wholeStep(benchmark::State& state) {
    const Layout layout(state);
    Engine engine;
    engine.library.layers.add(Node::parse("{wall: {number: 0, meets: [shot]}, shot: {number: 1}}", "layers"));
    engine.library.addTemplates(R"(
wall: {components: {BoxCollider: {size: 2}}}
shot: {layer: shot, components: {Rigidbody: {kinematic: true}, BoxCollider: {trigger: true}}}
)");
    for (const Vec3& position : layout.walls) instantiate(*loadTemplate("wall"), position);
    std::vector<Object*> shots;
    for (const Vec3& position : layout.shots) shots.push_back(&instantiate(*loadTemplate("shot"), position));
    // Steps outside the timed loop, to keep the cost of starting up the new objects out of the
    // result.
    engine.step();
    engine.step();

    for (int step = 0; state.KeepRunning(); ++step) {
        for (size_t i = 0; i < shots.size(); ++i) shots[i]->setPosition(layout.shotAt(i, step));
        engine.step();
    }
}

void bulletAlone(benchmark::State& state) {
    const Layout layout(state);
    // Bullet takes half extents, so the walls are 2 wide, as in the wall template, and the shots
    // 1.
    btBoxShape wallShape({1, 1, 1}), shotShape({0.5f, 0.5f, 0.5f});
    // The world keeps pointers to these objects. A deque does not move its elements as it grows,
    // and being declared before the world it is destroyed after it.
    std::deque<btCollisionObject> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // Only active objects get their bounds updated. The walls are put to sleep below and skipped;
    // the shots may never fall asleep, or their moves would go unnoticed.
    world.setForceUpdateAllAabbs(false);
    const auto add = [&](Vec3 position, bool isWall) {
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(isWall ? &wallShape : &shotShape);
        object.getWorldTransform().setOrigin(toBullet(position));
        object.setActivationState(isWall ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        // Group, then mask: walls pair only with shots and shots only with walls.
        world.addCollisionObject(&object, isWall ? 1 : 2, isWall ? 2 : 1);
    };
    // Shots go in first, so that objects[i] is shot i in the loop below.
    for (const Vec3& position : layout.shots) add(position, false);
    for (const Vec3& position : layout.walls) add(position, true);

    for (int step = 0; state.KeepRunning(); ++step) {
        for (size_t i = 0; i < layout.shots.size(); ++i) {
            objects[i].getWorldTransform().setOrigin(toBullet(layout.shotAt(i, step)));
        }
        world.performDiscreteCollisionDetection();
    }
}

BENCHMARK(bulletAlone)->ArgNames({"shots", "far"})->Args({400, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeStep)
    ->ArgNames({"shots", "far"})
    ->Args({400, 0})
    ->Args({1600, 0})
    ->Args({400, 10000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
