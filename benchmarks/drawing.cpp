/*
 * Times two things on a crowded map: a steady frame at quality levels 0 to 2, and the way from a
 * new engine to its first drawn picture. Both get the map from loadMap, which registers the
 * template text, builds the map and runs one step before anything is drawn. In both, the Offscreen
 * is made before the Graphics and therefore outlives it.
 */
#include <benchmark/benchmark.h>

#include "engine/base/share_folder.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen.h"
#include "engine/render/quality.h"

namespace {

using namespace engine;

/// A whole map's worth of woods, and a swarm that keeps in front of the camera.
constexpr const char* busyMap = R"(
busymap:
  components: {Sky: {top: blue, horizon: glass, bodies: [{picture: sun, size: 1}]}, Scenery: {}}
  shapes:
    - {terrain: [[-100, -18], [2000, -18]], colour: wood, top: green}
    - {box: [3000, 2, 500], position: [1000, -23, 270], colour: green}
    - {ridge: [3000, 40, 90], position: [1000, -22, 190], colour: green}
    - {ridge: [3000, 110, 160], position: [1000, -22, 440], colour: navy}
    - group:
        - {cylinder: [0.5, 4], sides: 5, position: [0, 2, 0], colour: wood}
        - {rock: 2.5, seed: $i % 9, position: [0, 5, 0], colour: green}
      position: [-100, -20, 60]
      repeat: {count: 2000, step: [1.05, 0, 0], jitter: [3, 0, 45]}
  children:
    rig:
      components: {Camera: {}}
      position: [0, 0, -91.5]
      children:
        - position: [0, 0, 91.5]
          repeat: {count: 25, jitter: [40, 20, 0]}
          shapes:
            - {sphere: 1.5, colour: alien}
            - {box: 1, bevel: 0.2, position: [0, 2, 0], repeat: {count: 6, around: [0, 0, 60]}}
            - {halo: 2, colour: plasma}
        - position: [0, 0, 91.5]
          repeat: {count: 150, jitter: [40, 20, 0]}
          components: {SpriteRenderer: {sprite: dot, size: 1.3, onTop: true}}
        - position: [0, 0, 91.5]
          repeat: {count: 4, jitter: [40, 20, 0]}
          components: {Particles: {emitters: [{picture: smoke, loop: true, count: 20, speed: 8, size: 3}]}}
)";

const Vec2 pixels{1280, 720};

Object& loadMap(Engine& engine) {
    engine.library.addFolder(shareFolder() / "content");
    engine.library.addTemplates(busyMap);
    Object& map = instantiate(*loadTemplate("busymap"));
    engine.step();
    return map;
}

/// The argument is the quality level.
void frame(benchmark::State& state) {
    Engine engine;
    Object& rig = loadMap(engine).child("rig");
    setQualityLevel(static_cast<int>(state.range(0)));
    const Offscreen offscreen(pixels);
    Graphics graphics;
    // One picture before the clock starts, so that what only a first draw costs stays out of the
    // frame times.
    graphics.draw(pixels);
    for (auto _ : state) {
        // The swarm hangs below the rig and moves with it. The rig advances 0.17 a frame and wraps
        // at 1800, short of the terrain's end at 2000: 1799.9 goes to 0.07.
        rig.setPosition({std::fmod(rig.position().x + 0.17f, 1800.0f), 0, rig.position().z});
        engine.step();
        graphics.draw(pixels);
        graphics.finish();
    }
    // Plain counters, which the library reports as they are, not divided by time or iterations.
    state.counters["triangles"] = graphics.load().triangles;
    state.counters["draws"] = graphics.load().draws;
}
// Runs levels 0, 1 and 2. Wall time decides how many iterations are run, and the CPU column counts
// all threads of the process.
BENCHMARK(frame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void mapToFirstFrame(benchmark::State& state) {
    setQualityLevel(0);
    const Offscreen offscreen(pixels);
    Graphics graphics;
    for (auto _ : state) {
        // Made anew in each iteration, so building the engine, reading the content and tearing it
        // all down are part of the time. Offscreen and Graphics are not.
        Engine engine;
        loadMap(engine);
        graphics.draw(pixels);
        graphics.finish();
    }
}
BENCHMARK(mapToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
