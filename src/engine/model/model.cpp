/*
 * Collects placed solids, pictures and moving parts in a Model, then measures them or flattens
 * them for drawing. `add` copies the items of one model into another with their matrices and tints
 * combined, so the result no longer refers to the model it came from. `merged` bakes the pieces
 * into one triangle list with the solid ones in front, and `indexed` folds repeated vertices of
 * that list together. `bounds` fills a cache that `hasSeeThroughPieces` shares, which is why a
 * model must be complete before either is called.
 */
#include "engine/model/model.h"

#include "engine/content/expansion.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

uint64_t lastId = 0;

// The new matrix goes on the left, so an item first takes its own place and then that of the whole
// model. `to` and `from` must be different lists, since growing `to` may move its items.
template <class T>
void addPlaced(std::vector<T>& to, const std::vector<T>& from, const Mat4& place, Color tint) {
    for (const T& item : from) to.push_back({item.what, place * item.place, tint * item.tint});
}

bool isSeeThrough(const Model::Piece& piece) {
    return piece.what->isSeeThrough() || piece.tint.a < 1;
}

// Normals are carried by cross products of the matrix's axes, each divided by that axis's scale,
// so they stay upright on a stretched face. With scale (2, 1, 1), a normal along (1, 1, 0) becomes
// (0.5, 1, 0) before it is normalized. A mirror flips the sign of cross products, and the weight
// of -1 flips it back.
void append(std::vector<Vertex>& vertices, const Model::Piece& piece) {
    const bool isMirrored = isMirror(piece.place);
    const Vec3 x = normalized(piece.place[0]), y = normalized(piece.place[1]), z = normalized(piece.place[2]);
    const Vec3 scale(length(piece.place[0]), length(piece.place[1]), length(piece.place[2]));
    const Vec3 weights = divideOrZero(Vec3(isMirrored ? -1 : 1), scale);
    const Vec3 across[] = {cross(y, z) * weights.x, cross(z, x) * weights.y, cross(x, y) * weights.z};

    const size_t first = vertices.size();
    for (Vertex vertex : piece.what->vertices()) {
        Vec3 normal(0);
        for (int axis = 0; axis < 3; ++axis) normal += across[axis] * static_cast<float>(vertex.normal[axis]);
        setNormal(vertex, normalized(normal));
        vertex.position = transformPoint(piece.place, vertex.position);
        if (piece.tint != white) {
            const auto share = [&vertex](int channel) { return static_cast<float>(vertex.color[channel]) / 255; };
            setColor(vertex, Color{share(0), share(1), share(2), share(3)} * piece.tint);
        }
        vertices.push_back(vertex);
    }
    // A mirror also turns the winding of triangles round. Since no vertices are shared here,
    // reversing the stretch just added turns a b c d e f into f e d c b a, which reverses each
    // triangle and leaves earlier pieces alone.
    if (isMirrored) std::reverse(vertices.begin() + static_cast<ptrdiff_t>(first), vertices.end());
}

}  // namespace

Model::Model() : id(++lastId) {}

void Model::add(const Model& other, const Mat4& place, Color tint) {
    Expansion::add(other.pieces.size() + other.pictures.size() + other.movers.size());
    addPlaced(pieces, other.pieces, place, tint);
    addPlaced(pictures, other.pictures, place, tint);
    addPlaced(movers, other.movers, place, tint);
}

// An empty box means "not measured yet", so the lists are walked once and later changes to them go
// unseen. A model with nothing in it is walked again on each call, which costs next to nothing.
const Bounds& Model::bounds() const {
    if (!box.isEmpty()) return box;
    for (const auto& piece : pieces) box.add(boundsOf(piece));
    for (const auto& picture : pictures) box.add(boundsOf(picture));
    for (const auto& mover : movers) box.add(boundsOf(mover));
    seeThrough = std::ranges::any_of(pieces, isSeeThrough);
    return box;
}

bool Model::hasSeeThroughPieces() const {
    // Called for its side effect: measuring is what sets `seeThrough`.
    bounds();
    return seeThrough;
}

Mesh Model::merged() const {
    Mesh mesh;
    for (const Piece& piece : pieces) {
        if (!isSeeThrough(piece)) append(mesh.vertices, piece);
    }
    // Counts vertices rather than triangles, and has to be taken between the two passes.
    mesh.solidCount = static_cast<int>(mesh.vertices.size());
    for (const Piece& piece : pieces) {
        if (isSeeThrough(piece)) append(mesh.vertices, piece);
    }
    return mesh;
}

IndexedMesh indexed(const Mesh& mesh) {
    // Compared and hashed as bytes, so it must have no padding.
    static_assert(sizeof(Vertex) == sizeof(Vec3) + 12 && sizeof(Vertex) == 3 * sizeof(uint64_t));
    IndexedMesh out;
    out.solidCount = mesh.solidCount;
    out.indices.reserve(mesh.vertices.size());
    // Open addressing over a table at most half full; a slot holds one more than the index of its vertex.
    const size_t mask = std::bit_ceil(2 * mesh.vertices.size() + 1) - 1;
    // For 3 vertices, 2 * 3 + 1 = 7 rounds up to 8 slots and a mask of 7. An empty slot is always
    // left, so the search below comes to an end.
    std::vector<uint32_t> slots(mask + 1, 0);
    for (const Vertex& vertex : mesh.vertices) {
        uint64_t words[3];
        std::memcpy(words, &vertex, sizeof(words));
        uint64_t hash = (words[0] * 0x9e3779b97f4a7c15u) ^ (words[1] * 0xc2b2ae3d27d4eb4fu) ^ words[2];
        // The mask keeps just the low bits, so the high ones are folded down into them first.
        hash = (hash ^ (hash >> 29)) * 0xbf58476d1ce4e5b9u;
        size_t slot = (hash ^ (hash >> 32)) & mask;
        while (slots[slot] != 0 && std::memcmp(&out.vertices[slots[slot] - 1], &vertex, sizeof(Vertex)) != 0) {
            slot = (slot + 1) & mask;
        }
        // An empty slot means a new vertex. The size after adding it is its index plus one, which
        // keeps 0 free to mean empty.
        if (slots[slot] == 0) {
            out.vertices.push_back(vertex);
            slots[slot] = static_cast<uint32_t>(out.vertices.size());
        }
        out.indices.push_back(slots[slot] - 1);
    }
    return out;
}

Bounds boundsOf(const Model::Piece& piece) {
    return piece.what->bounds().placed(piece.place);
}

// A picture is flat, but a halo turns to the camera and so needs the same room in depth. One of
// size 4 by 4 reaches 2 along z as well.
Bounds boundsOf(const Model::Placed<Model::Picture>& picture) {
    const Vec2 half = picture.what.size / 2.0f;
    return Bounds::around(Vec3(0), {half, picture.what.isHalo ? half.x : 0}).placed(picture.place);
}

Bounds boundsOf(const Model::Placed<Model::Mover>& mover) {
    return mover.what.motion.sweep(mover.what.model->bounds()).placed(mover.place);
}

// The sign of the determinant. Two mirrored axes cancel out: a scale of (-1, -1, 1) is a half turn
// and gives false, as does a matrix that flattens things to nothing.
bool isMirror(const Mat4& matrix) {
    return dot(cross(matrix[0], matrix[1]), matrix[2]) < 0;
}

}  // namespace engine
