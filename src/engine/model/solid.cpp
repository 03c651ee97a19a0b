/*
 * Turns a form and its paint into coloured vertices, three for each triangle. A Solid made from a
 * form keeps it until `vertices` is first called; then the form fills a Surface and `painted` adds
 * normals and colours. `bounds` relies on the same vertices and so may set off that work, while
 * `isSeeThrough` is known from the start.
 */
#include "engine/model/solid.h"

#include <algorithm>
#include <map>

#include "engine/content/fields.h"
#include "engine/math/random.h"

namespace engine {
namespace {

/// Faces that meet at more than about 55 degrees keep their edge on a smooth shape.
constexpr float creaseCosine = 0.57f;
/// Faces steeper than about 45 degrees hold no grass or snow.
constexpr float topCosine = 0.7f;

uint8_t toByte(float share) {
    return static_cast<uint8_t>(roundToInt(clamp(share, 0, 1) * 255));
}

// Averages the normals of faces that meet at a corner. All triangles must be added before the
// first call of `at`, which throws for a corner it was not given.
class SmoothNormals {
public:
    void add(const Surface::Triangle& triangle) {
        for (const Vec3& corner : triangle.corners) {
            std::vector<Vec3>& normals = meeting[keyOf(corner)];
            // Equal normals count once, or a flat side cut into two triangles would pull the
            // average its way.
            if (std::ranges::find(normals, triangle.normal) == normals.end()) normals.push_back(triangle.normal);
        }
    }

    Vec3 at(Vec3 corner, Vec3 faceNormal) const {
        Vec3 sum(0);
        for (const Vec3& normal : meeting.at(keyOf(corner))) {
            if (dot(normal, faceNormal) > creaseCosine) sum += normal;
        }
        return normalized(sum);
    }

private:
    using Key = std::tuple<int, int, int>;

    // Corners are matched on a grid of 1/512, so small rounding errors do not tear a surface
    // apart: 0.5 and 0.5005 both give 256.
    static Key keyOf(Vec3 p) { return {roundToInt(p.x * 512), roundToInt(p.y * 512), roundToInt(p.z * 512)}; }

    std::map<Key, std::vector<Vec3>> meeting;
};

// Each step builds on the one before: a band or the plain colour, then the blend towards `to`,
// then `top` in place of both, then the variation. Bands repeat, so band 4 of 3 takes the colour
// at index 1.
Color colorAt(const Paint& paint, const Surface::Triangle& triangle, Vec3 corner, const Bounds& bounds) {
    Color color = paint.bands.empty() ? paint.color : paint.bands[triangle.band % paint.bands.size()];
    if (paint.to) color = lerp(color, *paint.to, divideOrZero(corner - bounds.min, bounds.size())[paint.along]);
    if (paint.top && triangle.normal.y > topCosine) color = *paint.top;
    // Seeded by the face, so triangles of one face get the same shade.
    const float shade = 1 + paint.vary * Random(static_cast<uint64_t>(triangle.face)).between(-1, 1);
    // The shade would change the alpha as well, so that is put back.
    return (color * shade).withAlpha(color.a);
}

std::vector<Vertex> painted(const Surface& surface, const Paint& paint) {
    Bounds bounds;
    SmoothNormals smooth;
    // A pass of its own, as both the blend and the smooth normals need the whole shape before the
    // first vertex is coloured.
    for (const Surface::Triangle& triangle : surface.triangles) {
        for (const Vec3& corner : triangle.corners) bounds.add(corner);
        if (paint.isSmooth) smooth.add(triangle);
    }
    std::vector<Vertex> vertices;
    vertices.reserve(surface.triangles.size() * 3);
    for (const Surface::Triangle& triangle : surface.triangles) {
        for (const Vec3& corner : triangle.corners) {
            Vertex vertex{.position = corner,
                          .finish = {toByte(paint.glow), toByte(paint.isAdditive), toByte(paint.gloss)}};
            setNormal(vertex, paint.isSmooth ? smooth.at(corner, triangle.normal) : triangle.normal);
            setColor(vertex, colorAt(paint, triangle, corner, bounds));
            vertices.push_back(vertex);
        }
    }
    return vertices;
}

}  // namespace

Paint Paint::read(Fields& fields) {
    Paint paint;
    fields("colour", paint.color);
    if (const Node* to = fields.take("to")) paint.to = to->as<Color>();
    fields.choice("along", paint.along, {{"x", 0}, {"y", 1}, {"z", 2}});
    if (const Node* top = fields.take("top")) paint.top = top->as<Color>();
    fields("bands", paint.bands);
    fields("vary", paint.vary);
    fields("additive", paint.isAdditive);
    // The default hangs on `isAdditive`, so that must be read first.
    paint.glow = fields.valueOr("glow", paint.isAdditive ? 1.0f : 0.0f);
    fields("gloss", paint.gloss);
    fields("smooth", paint.isSmooth);
    return paint;
}

bool Paint::isSeeThrough() const {
    return isAdditive || color.a < 1 || to.value_or(white).a < 1 ||
           std::ranges::any_of(bands, [](Color band) { return band.a < 1; });
}

// `seeThrough` is set before the body moves the paint away. Nothing is built here, so a solid that
// is never drawn or measured costs little.
Solid::Solid(Form form, Paint paint) : seeThrough(paint.isSeeThrough()) {
    make = [form = std::move(form), paint = std::move(paint)] {
        Surface surface;
        form(surface);
        surface.turnOutward();
        return painted(surface, paint);
    };
}

Solid::Solid(std::vector<Vertex> vertices, bool isSeeThrough) : made(std::move(vertices)), seeThrough(isSeeThrough) {}

const std::vector<Vertex>& Solid::vertices() const {
    // Emptying `make` first means that the form runs once, and that it is let go of with its paint
    // afterwards.
    if (make) made = std::exchange(make, nullptr)();
    return made;
}

const Bounds& Solid::bounds() const {
    if (box.isEmpty()) {
        for (const Vertex& vertex : vertices()) box.add(vertex.position);
    }
    return box;
}

void setNormal(Vertex& vertex, Vec3 unitNormal) {
    // The cast cuts towards zero, so 0.5 becomes 63. Parts must lie between -1 and 1 to fit into a
    // byte.
    for (int axis = 0; axis < 3; ++axis) vertex.normal[axis] = static_cast<int8_t>(unitNormal[axis] * 127);
}

void setColor(Vertex& vertex, Color color) {
    std::ranges::copy(std::array{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}, vertex.color);
}

}  // namespace engine
