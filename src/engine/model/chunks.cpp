#include "engine/model/chunks.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// The point that lies a share of the way along an edge, with all that its vertices carry taken as far.
Vertex between(const Vertex& from, const Vertex& to, float share) {
    Vertex point = from;
    point.position = from.position + (to.position - from.position) * share;
    const auto blend = [share](auto a, auto b) {
        return static_cast<decltype(a)>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * share));
    };
    for (int i = 0; i < 4; ++i) {
        point.normal[i] = blend(from.normal[i], to.normal[i]);
        point.color[i] = blend(from.color[i], to.color[i]);
        point.finish[i] = blend(from.finish[i], to.finish[i]);
    }
    return point;
}

/// What of a triangle lies at or above a height, as triangles that turn the same way.
void addAbove(std::vector<Vertex>& kept, const Vertex* corner, const std::array<float, 3>& heights, float height) {
    std::vector<Vertex> outline;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (heights[i] >= height) outline.push_back(corner[i]);
        if ((heights[i] >= height) != (heights[next] >= height)) {
            outline.push_back(between(corner[i], corner[next], (height - heights[i]) / (heights[next] - heights[i])));
        }
    }
    for (size_t i = 2; i < outline.size(); ++i) kept.insert(kept.end(), {outline[0], outline[i - 1], outline[i]});
}

/// A long shape, such as a ridge, as the triangles that fall in each cell, cut off below a height.
std::vector<Model::Piece> cutUp(const Model::Piece& piece, float hiddenBelow) {
    const std::vector<Vertex>& vertices = piece.what->vertices();
    const bool isLong = vertices.size() > fewVertices && isOversized(boundsOf(piece));
    const bool isCut = boundsOf(piece).min.y < hiddenBelow;
    if (!isLong && !isCut) return {piece};

    std::map<Cell, std::vector<Vertex>> parts;
    std::vector<Vertex> kept;
    for (auto corner = vertices.begin(); corner != vertices.end(); corner += 3) {
        kept.assign(corner, corner + 3);
        if (isCut) {
            std::array<float, 3> heights{};
            for (int i = 0; i < 3; ++i) heights[i] = transformPoint(piece.place, corner[i].position).y;
            if (std::ranges::min(heights) < hiddenBelow) {
                kept.clear();
                addAbove(kept, &*corner, heights, hiddenBelow);
            }
        }
        for (auto triangle = kept.begin(); triangle != kept.end(); triangle += 3) {
            Bounds box;
            for (int i = 0; i < 3; ++i) box.add(transformPoint(piece.place, triangle[i].position));
            std::vector<Vertex>& part = parts[isLong ? cellOf(box) : Cell{}];
            part.insert(part.end(), triangle, triangle + 3);
        }
    }
    std::vector<Model::Piece> pieces;
    for (auto& [cell, part] : parts) {
        if (part.empty()) continue;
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
