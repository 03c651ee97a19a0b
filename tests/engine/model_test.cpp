/*
 * Builds models from YAML shapes and checks the resulting triangles against volumes, bounds and
 * bytes worked out beforehand. A merged mesh is a plain list in which every three vertices form a
 * triangle, and most checks walk it in threes. The volume test covers the shapes one by one, the
 * terrain tests compare vertices, and the indexing test turns the list into indices and back. The
 * last tests cover error messages, templates used as models, and scenery merged into one renderer,
 * for which the templates come from the library.
 */
#include "engine/model/model.h"

#include <gmock/gmock.h>

#include <cstring>
#include <set>

#include "engine/base/share_folder.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public testing::Test {
protected:
    ModelTest() { engine.library.addFolder(shareFolder() / "content"); }

    std::shared_ptr<const Model> modelOf(const std::string& shape) {
        return engine.models.read(Node::parse("\n- " + shape, "model.yaml"));
    }

    Engine engine;
};

/// Positive for a closed surface that faces outward. An open one gives another figure from another point.
float volumeOf(const Mesh& mesh, Vec3 from) {
    float volume = 0;
    for (auto v = mesh.vertices.begin(); v != mesh.vertices.end(); v += 3) {
        // The triangle and from span a tetrahedron, with a sixth of this product as its signed
        // volume. What lies outside the body is added by one face and taken off by another.
        volume += dot(v[0].position - from, cross(v[1].position - from, v[2].position - from)) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardAndHasItsVolume) {
    // With four sides a circle of radius r becomes a square of area 2 * r * r, so the cylinder is
    // 2 * 2 = 4 and the cone a third of 2 * 3. A bevel of 0.1 cuts 0.1 * 0.1 / 2 * 2 = 0.01 off an
    // edge of length 2: twelve edges leave the box 7.88, eight leave the extrusion 7.92. The two
    // extrusions list their points in opposite directions, and the scale of -2 turns a box inside
    // out; all must still face outward.
    const std::pair<const char*, float> shapes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 0.1}", 7.88f},
        {"{box: 3, taper: 0, lean: [1, 0]}", 9},
        {"{box: 1, scale: [-2, 1, 3], rotation: [10, 20, 30], position: [5, 0, 0], mirror: x}", 12},
        {"{wedge: [1, 2, 3]}", 3},
        {"{sphere: [1, 2, 1], sides: 32}", 8.3f},
        {"{dome: 1, sides: 32, axis: x}", 2.07f},
        {"{cylinder: [1, 2], sides: 4, axis: z}", 4},
        {"{cone: [1, 3], sides: 4}", 2},
        {"{torus: [2, 0.5], sides: 40, tubeSides: 4}", 6.26f},
        {"{torus: [2, 0.5], sides: 20, tubeSides: 4, arc: 180}", 3.13f},
        {"{lathe: [[1, 1], [1, 0]], sides: 4}", 2},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4}", 6},
        {"{extrude: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]], depth: 2}", 14},
        {"{extrude: [[0, 0], [0, 2], [2, 2], [2, 0]], depth: 2, bevel: 0.1, axis: x}", 7.92f},
        {"{hull: [[0, 2, 1], [3, 2, 1, 1]], sides: 4}", 6},
        {"{tube: [[0, 0, 0], [0, 2, 0], [0, 4, 0]], radius: 1, sides: 4, curve: 2}", 8},
        {"{terrain: [[0, 0], [20, 0]], rough: 0, front: 2, back: 3, thickness: 4}", 400},
        {"{terrain: [[0, 0], [20, 0]], rough: 0, front: 2, back: 3, thickness: 4, side: 1}", 100},
    };
    for (const auto& [shape, volume] : shapes) {
        SCOPED_TRACE(shape);
        const Mesh mesh = modelOf(shape)->merged();
        EXPECT_NEAR(volumeOf(mesh, Vec3(0)), volume, volume / 100);
        EXPECT_NEAR(volumeOf(mesh, {7, -9, 11}), volume, volume / 100);
        for (auto v = mesh.vertices.begin(); v != mesh.vertices.end(); v += 3) {
            // The order of the corners gives the side a triangle faces. Normals are stored as
            // whole numbers with 127 for 1, and 0.95 lets them lean about 18 degrees from it.
            const Vec3 facing = normalized(cross(v[1].position - v->position, v[2].position - v->position));
            ASSERT_GT(dot(facing, Vec3(v->normal[0], v->normal[1], v->normal[2]) / 127.0f), 0.95f);
        }
    }
}

TEST_F(ModelTest, RoughGroundKeepsItsLineOnThePlayPlane) {
    int onPlane = 0;
    for (const Vertex& vertex : modelOf("{terrain: [[0, 0], [60, 30]], rough: 2}")->merged().vertices) {
        // Only points exactly on the plane are held to the line from (0, 0) to (60, 30), where y
        // is half of x. The rest may be moved by rough.
        if (vertex.position.z != 0) continue;
        ++onPlane;
        EXPECT_NEAR(vertex.position.y, vertex.position.x / 2, 1e-4);
    }
    // Guards against a pass in which no vertex was looked at.
    EXPECT_GT(onPlane, 10);
}

TEST_F(ModelTest, GroundWithAShortSideKeepsEverythingAboveItToTheByte) {
    const auto trianglesAbove = [](const Mesh& mesh, float height) {
        // A multiset ignores the order of the triangles but still counts equal ones. Taking three
        // vertices as one run of bytes relies on their lying side by side in the mesh.
        std::multiset<std::string> kept;
        for (auto v = mesh.vertices.begin(); v != mesh.vertices.end(); v += 3) {
            if (std::all_of(v, v + 3, [height](const Vertex& vertex) { return vertex.position.y > height; })) {
                kept.emplace(reinterpret_cast<const char*>(&*v), 3 * sizeof(Vertex));
            }
        }
        return kept;
    };
    const std::string ground = "{terrain: [[0, 0], [70, 0]], rough: 0.6, thickness: 9, vary: 0.1";
    const Mesh whole = modelOf(ground + "}")->merged();
    const Mesh shortened = modelOf(ground + ", side: 2}")->merged();
    for (const Vertex& vertex : shortened.vertices) ASSERT_GE(vertex.position.y, -2 - 1e-4f);
    EXPECT_LT(shortened.vertices.size(), whole.vertices.size() + 1);
    // The shortened ground ends at -2, so triangles wholly above -0.5 are clear of the cut. They
    // match only if what rough and vary do there does not depend on side.
    const auto kept = trianglesAbove(whole, -0.5f);
    EXPECT_GT(kept.size(), 20u);
    EXPECT_EQ(trianglesAbove(shortened, -0.5f), kept);
}

TEST_F(ModelTest, IndexingKeepsEveryTriangleToTheByteAndEachVertexOnce) {
    const auto model =
        engine.models.read(Node::parse("\n- {box: 1}\n- {sphere: 1, sides: 8, smooth: true, additive: true}"
                                       "\n- {box: 2, position: [3, 0, 0], mirror: x}",
                                       "model.yaml"));
    const Mesh mesh = model->merged();
    const IndexedMesh indexedMesh = indexed(mesh);
    ASSERT_EQ(indexedMesh.indices.size(), mesh.vertices.size());
    // Solid triangles come first in the merged list and additive ones after them, though the
    // additive sphere is the second of the three shapes. solidCount is where the two parts meet,
    // and indexing must not move it.
    EXPECT_EQ(indexedMesh.solidCount, mesh.solidCount);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Has to stop the test before the next line uses the index to read a vertex.
        ASSERT_LT(indexedMesh.indices[i], indexedMesh.vertices.size());
        ASSERT_EQ(std::memcmp(&indexedMesh.vertices[indexedMesh.indices[i]], &mesh.vertices[i], sizeof(Vertex)), 0);
    }
    // Kept in the order in which they first come, none twice.
    uint32_t next = 0;
    for (const uint32_t index : indexedMesh.indices) {
        // An index is either one seen before or exactly the next new one: 0, 1, 2, 0, 2, 3 passes,
        // 0, 2 does not. If next ends at the vertex count, no vertex is left unused.
        ASSERT_LE(index, next);
        if (index == next) ++next;
    }
    EXPECT_EQ(next, indexedMesh.vertices.size());
    // Three boxes (one and a mirrored pair) of four corners a face, and a smooth sphere's corners shared by the faces
    // around them.
    const auto distinct = [&](int from, size_t to) {
        return std::set(indexedMesh.indices.begin() + from, indexedMesh.indices.begin() + static_cast<ptrdiff_t>(to))
            .size();
    };
    EXPECT_EQ(distinct(0, mesh.solidCount), 3 * 6 * 4);
    // A third of the corners is the number of triangles. Without sharing there would be three
    // vertices to each.
    EXPECT_LT(distinct(mesh.solidCount, mesh.vertices.size()), (mesh.vertices.size() - mesh.solidCount) / 3);
    EXPECT_TRUE(indexed(Mesh{}).vertices.empty());
}

TEST_F(ModelTest, ABrokenShapeSaysWhereAndWhy) {
    engine.library.addTemplates("\nloop: {shapes: [{model: loop}]}", "model.yaml");
    const std::pair<const char*, const char*> faults[] = {
        {"{cube: 1}", "one of box"},
        {"{box: 1, sides: 4}", "sides"},
        {"{box: [1, 2]}", "each above 0"},
        {"{sphere: 1, sides: 2}", "from 3 to 64"},
        {"{lathe: [1, 2]}", "points"},
        {"{extrude: [[0, 0], [1, 0], [0, 1]]}", "depth"},
        {"{ridge: [100, 10, 10], step: 0}", "step"},
        {"{terrain: [[0, 0], [20, 0]], side: 0}", "side above 0"},
        {"{picture: nothing, size: 1}", "picture"},
        {"{model: loop}", "contain itself"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { modelOf(fault.first); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("model.yaml:2"), HasSubstr(fault.second))))
            << fault.first;
    }
}

TEST_F(ModelTest, AModelOfATemplateTakesParametersAndActiveChildren) {
    engine.library.addTemplates(R"(
post:
  params: {height: 1}
  shapes: [{box: [1, $height, 1]}]
  children:
    lamp: {position: [3, 0, 0], shapes: [{box: 1}]}
    spare: {active: false, shapes: [{box: 50}]}
)");
    const auto model = modelOf("{model: post, with: {height: 8}, position: [10, 0, 0]}");
    // The post spans x from 9.5 to 10.5 and, at height 8, y from -4 to 4. The lamp at 10 + 3
    // reaches 13.5. The inactive spare would have reached 25 to each side, so it is left out.
    EXPECT_EQ(model->bounds().min, Vec3(9.5f, -4, -0.5f));
    EXPECT_EQ(model->bounds().max, Vec3(13.5f, 4, 0.5f));
}

TEST_F(ModelTest, SceneryLeavesOnlyTheObjectsThatPlayNeeds) {
    engine.library.addTemplates(R"(
land:
  components: {Scenery: {}}
  children:
    wood: {children: [{shapes: [{box: 1}], repeat: {count: 50, step: [10, 0, 0]}}]}
    wall: {position: [0, 20, 0], shapes: [{box: 2}], components: {BoxCollider: {size: 2}}}
    secret: {active: false, shapes: [{box: 1}]}
    sign: {shapes: [{box: 1}], components: {TextMesh: {}}}
    marker: {position: [1, 2, 3]}
)");
    Object& land = instantiate(*loadTemplate("land"));
    // The template describes 56 objects, 50 of them the repeated boxes in wood; land and four
    // others remain.
    EXPECT_EQ(engine.scene.objectCount(), 5u);
    EXPECT_TRUE(land.get<Collider>("wall"));
    // The wall keeps its object for the collider, while its shape is drawn by land. The inactive
    // secret and the sign with its text keep renderers of their own.
    EXPECT_FALSE(land.get<MeshRenderer>("wall"));
    EXPECT_TRUE(land.get<MeshRenderer>("secret"));
    EXPECT_TRUE(land.get<MeshRenderer>("sign"));
    // The last box of wood ends at 49 * 10 + 0.5 = 490.5, and the wall reaches 20 + 1 = 21, so
    // both are in the merged mesh.
    EXPECT_EQ(land.get<Renderer>()->bounds().max, Vec3(490.5f, 21, 1));
}

}  // namespace
}  // namespace engine
