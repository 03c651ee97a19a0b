#include "engine/model/chunks.h"

#include <algorithm>
#include <map>

#include "engine/model/model.h"

namespace engine {
namespace {

/// The side of a cell on the play plane, and how far behind it cells have doubled.
constexpr float nearCell = 32;
constexpr float doublingDepth = 90;
/// A shape with no more vertices than this is not worth cutting up.
constexpr size_t fewVertices = 150;

int depthBand(float z) {
    return static_cast<int>(std::log2(1 + std::max(z, 0.0f) / doublingDepth));
}

float cellSize(float z) {
    return std::ldexp(nearCell, depthBand(z));
}

bool isOversized(const Bounds& box) {
    return std::max(box.size().x, box.size().y) > 2 * cellSize(box.centre().z);
}

/// Oversized things are kept apart, or they would keep their small neighbours from being culled.
using Cell = std::tuple<int, int, int, bool>;

Cell cellOf(const Bounds& box) {
    const Vec3 centre = box.centre();
    const float size = cellSize(centre.z);
    return {depthBand(centre.z), roundToInt(centre.x / size), roundToInt(centre.y / (2 * size)), isOversized(box)};
}

/// A long shape, such as a ridge, as the triangles that fall in each cell, without those wholly below a height.
std::vector<Model::Piece> cutUp(const Model::Piece& piece, float hiddenBelow) {
    const std::vector<Vertex>& vertices = piece.what->vertices();
    const auto isHidden = [&](auto corner) {
        return std::all_of(corner, corner + 3, [&](const Vertex& vertex) {
            return transformPoint(piece.place, vertex.position).y < hiddenBelow;
        });
    };
    const bool isLong = vertices.size() > fewVertices && isOversized(boundsOf(piece));
    bool hasHidden = false;
    if (boundsOf(piece).min.y < hiddenBelow) {
        for (auto corner = vertices.begin(); corner != vertices.end() && !hasHidden; corner += 3) {
            hasHidden = isHidden(corner);
        }
    }
    if (!isLong && !hasHidden) return {piece};

    std::map<Cell, std::vector<Vertex>> parts;
    for (auto corner = vertices.begin(); corner != vertices.end(); corner += 3) {
        if (hasHidden && isHidden(corner)) continue;
        Bounds box;
        for (int i = 0; i < 3; ++i) box.add(transformPoint(piece.place, corner[i].position));
        std::vector<Vertex>& part = parts[isLong ? cellOf(box) : Cell{}];
        part.insert(part.end(), corner, corner + 3);
    }
    std::vector<Model::Piece> pieces;
    for (auto& [cell, part] : parts) {
        pieces.push_back(
            {std::make_shared<Solid>(std::move(part), piece.what->isSeeThrough()), piece.place, piece.tint});
    }
    return pieces;
}

}  // namespace

std::vector<std::unique_ptr<Model>> cutIntoChunks(const Model& whole, float hiddenBelow) {
    std::map<Cell, Model*> cells;
    std::vector<std::unique_ptr<Model>> chunks;
    const auto chunkFor = [&](const auto& item) -> Model& {
        Model*& chunk = cells[cellOf(boundsOf(item))];
        if (!chunk) chunk = chunks.emplace_back(std::make_unique<Model>()).get();
        return *chunk;
    };
    for (const auto& piece : whole.pieces) {
        for (const auto& part : cutUp(piece, hiddenBelow)) chunkFor(part).pieces.push_back(part);
    }
    for (const auto& picture : whole.pictures) chunkFor(picture).pictures.push_back(picture);
    for (const auto& mover : whole.movers) chunkFor(mover).movers.push_back(mover);
    return chunks;
}

}  // namespace engine
