#pragma once

#include <memory>

#include "engine/model/motion.h"
#include "engine/model/solid.h"

namespace engine {

class Sprite;

/// The triangles of a model, with the solid ones first.
struct Mesh {
    std::vector<Vertex> vertices;
    int solidCount = 0;
};

/// The same triangles with each vertex that is repeated to the byte kept once, in the order in which it first comes.
/// Three indices make a triangle, the solid ones first: the first `solidCount` indices stand for the solid vertices.
struct IndexedMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    int solidCount = 0;
};

IndexedMesh indexed(const Mesh& mesh);

/// Placed shapes that are drawn as one mesh, with the pictures and moving parts that go with them. It must not change
/// once it has been measured or drawn.
struct Model {
    /// A picture in the x-y plane, or a halo of light that faces the camera.
    struct Picture {
        const Sprite* sprite;
        Vec2 size;
        bool isHalo;
        bool isAdditive;
    };
    struct Mover {
        std::shared_ptr<const Model> model;
        Motion motion;
    };
    template <class T>
    struct Placed {
        T what;
        Mat4 place{1};
        Color tint = white;
    };
    using Piece = Placed<std::shared_ptr<const Solid>>;

    Model();
    Model(const Model&) = delete;

    std::vector<Piece> pieces;
    std::vector<Placed<Picture>> pictures;
    std::vector<Placed<Mover>> movers;
    /// Never used twice.
    const uint64_t id;

    void add(const Model& other, const Mat4& place, Color tint = white);

    const Bounds& bounds() const;
    bool hasSeeThroughPieces() const;
    Mesh merged() const;

private:
    mutable Bounds box;
    mutable bool seeThrough = false;
};

Bounds boundsOf(const Model::Piece& piece);
Bounds boundsOf(const Model::Placed<Model::Picture>& picture);
Bounds boundsOf(const Model::Placed<Model::Mover>& mover);

/// Whether it turns things inside out, as a mirror does.
bool isMirror(const Mat4& matrix);

}  // namespace engine
