/*
 * Works in two stages. prepare() moves the plain meshes of a template into one model, and the
 * first call that needs the bounds cuts that model into chunks. Each draw then shifts the chunks
 * with the camera and the drift, and repeats them if they tile.
 */
#include "engine/render/scenery.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/model/chunks.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The rim light is there to lift actors off the scenery.
constexpr float sceneryRim = 0.2f;
constexpr int mostTiles = 64;

// Null unless the part is an enabled, solid mesh with a model; only those can be merged.
const MeshRenderer* plainMesh(const Blueprint::Part& part) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(part.original.get());
    return mesh && mesh->model && mesh->isEnabled() && mesh->material.blend == Blend::solid ? mesh : nullptr;
}

// An object without components counts as still, so groups are searched too.
bool isStill(const Blueprint& object) {
    return object.active && std::ranges::all_of(object.components, [](const Blueprint::Part& part) {
               return plainMesh(part) || dynamic_cast<const Collider*>(part.original.get());
           });
}

bool isBare(const Blueprint& object) {
    return object.components.empty() && object.children.empty();
}

// Moves plain meshes into the model, placed in the root's space, and goes down into still
// children. A child left with nothing is dropped; one that is not still is kept whole.
void swallow(Model& model, Blueprint& object, const Mat4& place) {
    std::erase_if(object.components, [&](const Blueprint::Part& part) {
        const MeshRenderer* mesh = plainMesh(part);
        if (mesh) model.add(*mesh->model, place, mesh->tint());
        return mesh != nullptr;
    });
    std::vector<Blueprint> kept;
    for (Blueprint& child : object.children) {
        // An object that was bare from the start marks a place.
        const bool isMarker = isBare(child);
        if (isStill(child)) swallow(model, child, place * child.pose.matrix());
        if (isMarker || !isBare(child)) kept.push_back(std::move(child));
    }
    object.children = std::move(kept);
}

}  // namespace

/// Shared by every instance of the template, and cut up when one is first drawn.
struct Scenery::Shapes {
    std::unique_ptr<Model> whole = std::make_unique<Model>();
    std::vector<std::unique_ptr<Model>> chunks;
    Bounds box;

    const Shapes& cut(float hiddenBelow) {
        // Taking the model out makes this run once, so a later change of hiddenBelow has no
        // effect.
        if (whole) {
            chunks = cutIntoChunks(*std::exchange(whole, nullptr), hiddenBelow);
            for (const auto& chunk : chunks) box.add(chunk->bounds());
        }
        return *this;
    }
};

void Scenery::describe(Fields& fields) {
    Renderer::describe(fields);
    detail = readCount(fields, "detail", 0, 0, 2);
    fields("follow", follow);
    fields("drift", drift);
    fields("tile", tile);
    fields("hiddenBelow", hiddenBelow);
    fields("hiddenWhile", hiddenWhile);
}

void Scenery::prepare(Blueprint& object) {
    shapes = std::make_shared<Shapes>();
    swallow(*shapes->whole, object, Mat4(1));
}

Bounds Scenery::bounds() const {
    // This is what triggers the cutting, so draw() must call it before it uses the chunks.
    return shapes ? shapes->cut(hiddenBelow).box : Bounds{};
}

void Scenery::draw(DrawList& list, const Mat4& world) const {
    if (detail > qualityLevel() || bounds().isEmpty()) return;
    const View& view = list.view;
    const auto covers = [x = view.position.x](Vec2 stretch) { return stretch.x <= x && x <= stretch.y; };
    if (std::ranges::any_of(hiddenWhile, covers)) return;
    const double seconds = view.ticks / stepsPerSecond;
    Vec3 shift = Vec3(Vec2(view.position) * follow, 0) + drift * static_cast<float>(seconds);

    int tiles = 1;
    if (tile > 0) {
        // Copies a tile apart look alike, so only the remainder of the drift is kept, which also
        // keeps the number small.
        shift.x = view.position.x * follow.x + static_cast<float>(std::fmod(drift.x * seconds, tile));
        const Bounds box = bounds().placed(world);
        // How far from the camera a copy's centre can be and still show.
        const float sight = std::abs(box.max.z - view.position.z) * view.half.x + box.size().x / 2;
        // Moves on to the first copy in sight. With the camera at 100, sight 30, tile 20 and both
        // centre and shift 0, that is ceil(70 / 20) = 4 tiles, so 80. Four copies then cover
        // everything up to 130.
        shift.x += tile * std::ceil((view.position.x - sight - box.centre().x - shift.x) / tile);
        tiles = static_cast<int>(std::min<float>(2 * sight / tile + 1, mostTiles));
    }
    Mat4 place = world;
    // Added to the position column, so it moves along the world's axes however the object is
    // turned.
    place[3] += glm::vec4(shift, 0);
    for (int i = 0; i < tiles; ++i, place[3].x += tile) {
        for (const auto& chunk : shapes->chunks) list.add(*chunk, place, tint(), sceneryRim);
    }
}

}  // namespace engine
