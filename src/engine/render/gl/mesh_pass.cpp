/*
 * Draws models as instanced meshes and the gradient of the sky. Each frame starts with begin,
 * which gives the programs their light and sky and paints a column of sky colours for the haze to
 * read. Solids then go in runs that share a model, and see-through things one by one, all placed
 * through one buffer that is refilled for each call. The sky is either painted plainly or, where
 * no glow is marked, blended in after the solids by the alpha that they left. Meshes are uploaded
 * when first drawn and dropped once they have long gone unused.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/model/model.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/sky.h"

namespace engine {
namespace {

/// Scenery that has scrolled by gives up its memory after so many frames.
constexpr int framesKept = 300;
constexpr int skyStrips = 32;
/// Software drawing fills a picture in tiles of 64 rows, counted from the top of a window's picture and from the foot
/// of a texture's.
constexpr int tileRows = 64;
/// The tallest band of the sky at Fast, in heights of the picture from -1 to 1: a tile's row of a 720-row picture. Over
/// so short a span the gradient is all but straight.
constexpr float tallestSkyBand = 0.18f;
// A vertex takes inputs 0 to 3; the placing of a copy takes 4 to 8, as three rows of its matrix, a
// tint and a style.
constexpr GLuint firstPlacingInput = 4;
constexpr GLuint placingInputs = 5;
constexpr GLint skyRowsUnit = 1;

/// How far into its row of tiles a row of the picture lies.
int rowInTile(int row, int firstTileRow) {
    // The remainder of a negative number is negative in C++, hence the second one: row 0 with
    // tiles from row 16 gives -16, then 48.
    return ((row - firstTileRow) % tileRows + tileRows) % tileRows;
}

}  // namespace

MeshPass::MeshPass(Graphics::Load& load)
    : load(load),
      crisp(shaders::meshVertex, shaders::meshFragment, shaders::skyColor),
      hazy(shaders::meshVertex, shaders::meshFragment, std::string("#define HAZY\n") + shaders::skyColor),
      hazyUnderSky(shaders::meshVertex, shaders::meshFragment, std::string("#define HAZY_UNDER\n") + shaders::skyColor),
      sky(shaders::skyVertex, shaders::skyFragment, shaders::skyColor),
      skyRectangles(shaders::skyRectangleVertex, shaders::skyRectangleFragment, shaders::skyColor) {
    // The layout remembers which buffer its input reads, so painting the rectangles later only has
    // to refill that buffer.
    glBindVertexArray(rectangleLayout);
    glBindBuffer(GL_ARRAY_BUFFER, rectangleCorners);
    setAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
}

void MeshPass::begin(const DrawList& list, Rect viewport, bool marksGlow, int frameHeight, bool isTopDown) {
    ++frame;
    // Rows count from the foot here. In a frame of 720 rows with tiles from the top, the lowest
    // tile is cut to 720 % 64 = 16 rows, so edges of tiles lie at rows 16, 80, 144 and so on.
    firstTileRow = isTopDown ? frameHeight % tileRows : 0;
    isSkyAfter = !marksGlow;
    // A mesh last drawn in frame 100 goes at the start of frame 401. Drawing its model again just
    // uploads it anew.
    std::erase_if(meshes, [this](const auto& entry) { return entry.second.lastFrame < frame - framesKept; });

    const View& view = list.view;
    const Atmosphere& air = list.air;
    picture = viewport;
    // One over the height from the horizon to where the sky has its middle colour; there it turns to its top one, too
    // sharply for a band to take the gradient straight.
    const float toMiddle = 2.5f / (1 - air.level);
    // With the horizon at 0, toMiddle is 2.5 and the bend lies 0.4 above the middle: row 504 of a
    // 720-row picture that starts at row 0.
    skyBendRow = roundToInt(viewport.min.y + (air.level + 1 / toMiddle + 1) / 2 * viewport.size().y);
    // Uniforms belong to one program each, so what the programs share has to be set on every one
    // of them.
    for (const Program* program : {&sky, &skyRectangles, &crisp, &hazy, &hazyUnderSky}) {
        program->use();
        program->set("skyTop", air.top);
        program->set("skyMiddle", air.middle);
        program->set("skyHorizon", air.horizon);
        program->set("skyBottom", air.bottom);
        // The level must lie between -1 and 1 and reach neither, as both 1 - level and 1 + level
        // are divisors.
        program->set("skyStops", Vec3(air.level, toMiddle, 1 / (1 + air.level)));
        program->set("plainAlpha", marksGlow ? 0.0f : 1.0f);
        program->set("toClip", view.toClip);
        program->set("eye", view.position);
        program->set("keyFrom", normalized(air.keyFrom));
        program->set("key", air.key);
        program->set("fill", air.fill);
        program->set("bounce", air.bounce);
        program->set("rim", air.rim);
    }
    for (const Program* program : {&hazy, &hazyUnderSky}) {
        program->use();
        program->set("haze", air.haze);
        program->set("veil", air.veil * Vec2(air.hazeDepth / Atmosphere::veilDepth, 1));
        program->set("hazeScale", Vec2(1, list.hazeZ(0) - air.hazeFrom) / air.hazeDepth);
    }
    // Only this variant is given the column of sky colours; under a sky that comes after, the
    // blend brings the sky in instead.
    hazy.use();
    hazy.set("skyRows", skyRowsUnit);
    hazy.set("firstRow", viewport.min.y);
    // Comes last, because it draws with the sky program and needs the uniforms set above.
    paintSkyRows(viewport);
}

MeshPass::SkyRows::SkyRows(int count) : count(count) {
    allocate(colors, 1, count);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
}

void MeshPass::paintSkyRows(Rect viewport) {
    GLint picture = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &picture);
    // The unit is chosen before the texture may be made, and the texture stays bound there for the
    // hazy draws of the frame. Unit 0 is made active again for everyone else.
    glActiveTexture(GL_TEXTURE0 + skyRowsUnit);
    const int count = roundToInt(viewport.size().y);
    // Made anew only when the height of the picture changes, so that one texel always stands for
    // one row.
    if (!skyRows || skyRows->count != count) skyRows.emplace(count);
    glBindTexture(GL_TEXTURE_2D, skyRows->colors);
    glActiveTexture(GL_TEXTURE0);

    // The same strips as the sky behind, one pixel wide.
    glBindFramebuffer(GL_FRAMEBUFFER, skyRows->target);
    glViewport(0, 0, 1, count);
    paintSky();
    // The scene was being drawn into whatever framebuffer was bound on entry, so both that and its
    // viewport are put back.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(picture));
    setViewport(viewport);
}

MeshPass::Placing MeshPass::placingOf(const Instance& instance, bool isBlended) {
    Placing placing{
        .tint = instance.tint,
        .style = {instance.rim, instance.blend == Blend::additive, isMirror(instance.world) ? -1 : 1, isBlended}};
    for (int row = 0; row < 3; ++row) {
        // A glm matrix is indexed by column first, so this turns it over. The fourth row is left
        // out, which holds only for matrices without perspective.
        for (int column = 0; column < 4; ++column) placing.rows[row][column] = instance.world[column][row];
    }
    return placing;
}

// Gives the buffers of a model, filling them on the first call for its id; later changes to a
// model under the same id would not show. Each call also marks the mesh as used in this frame. A
// first call leaves other buffers and another layout bound, so callers bind their own afterwards.
const MeshPass::Uploaded& MeshPass::uploaded(const Model& model) {
    const auto [entry, isNew] = meshes.try_emplace(model.id);
    Uploaded& mesh = entry->second;
    mesh.lastFrame = frame;
    if (!isNew) return mesh;

    // Software drawing shades a vertex that comes again within one draw only once.
    const IndexedMesh merged = indexed(model.merged());
    mesh.solidCount = merged.solidCount;
    mesh.count = static_cast<int>(merged.indices.size());
    // The layout must be bound before the index buffer, since it is the layout that keeps that
    // binding.
    glBindVertexArray(mesh.layout);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(merged.vertices) * sizeof(Vertex), merged.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    // 65536 vertices still fit, their last index being 65535; one more needs the wide indices.
    if (merged.vertices.size() <= size_t{UINT16_MAX} + 1) {
        const std::vector<uint16_t> narrow(merged.indices.begin(), merged.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(narrow) * sizeof(uint16_t), narrow.data(), GL_STATIC_DRAW);
        mesh.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(merged.indices) * sizeof(uint32_t), merged.indices.data(),
                     GL_STATIC_DRAW);
        mesh.indexType = GL_UNSIGNED_INT;
    }
    setAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    setAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
    // These inputs step once for each copy instead of each vertex. Where they start in the placing
    // buffer changes, so draw sets that each time.
    for (GLuint i = 0; i < placingInputs; ++i) glVertexAttribDivisor(firstPlacingInput + i, 1);
    return mesh;
}

void MeshPass::upload(const std::vector<Placing>& placings) {
    glBindBuffer(GL_ARRAY_BUFFER, placingBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(placings) * sizeof(Placing), placings.data(), GL_STREAM_DRAW);
}

// Draws one range of a mesh's indices for copies that follow each other in the placing buffer,
// which must be filled beforehand. The first copy decides model, haze and winding for all of them.
void MeshPass::draw(const Instance& first, int fromIndex, int toIndex, size_t firstPlacing, size_t copies,
                    bool isSolid) {
    if (fromIndex == toIndex) return;
    const bool isUnderSky = isSolid && isSkyAfter;
    const Program& program = !first.isHazy ? crisp : isUnderSky ? hazyUnderSky : hazy;
    program.use();
    program.set("underSky", isUnderSky ? 1.0f : 0.0f);
    glEnable(GL_CULL_FACE);
    // Mirroring turns the winding of each triangle round; without the switch, culling would drop
    // the near faces and keep the far ones.
    glFrontFace(isMirror(first.world) ? GL_CCW : GL_CW);
    const Uploaded& mesh = uploaded(*first.model);
    glBindVertexArray(mesh.layout);
    glBindBuffer(GL_ARRAY_BUFFER, placingBuffer);
    for (GLuint i = 0; i < placingInputs; ++i) {
        // The first copy is picked by shifting where the inputs start, so instance 0 of the draw
        // reads the placing at firstPlacing.
        setAttribute(firstPlacingInput + i, 4, GL_FLOAT, sizeof(Placing),
                     firstPlacing * sizeof(Placing) + i * sizeof(glm::vec4));
    }
    const size_t indexSize = mesh.indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    // The start is an offset in bytes: index 300 lies at 600 with narrow indices and at 1200 with
    // wide ones.
    glDrawElementsInstanced(GL_TRIANGLES, toIndex - fromIndex, mesh.indexType,
                            reinterpret_cast<const void*>(static_cast<size_t>(fromIndex) * indexSize),
                            static_cast<GLsizei>(copies));
    load.triangles += (toIndex - fromIndex) / 3 * static_cast<int>(copies);
    ++load.draws;
}

// Placings are uploaded once, in the order of the list, so that a solid's index is also that of
// its placing. Only neighbours of one kind are joined: models A, A, B, A take three draws, so a
// sorted list is cheaper.
void MeshPass::drawSolids(const std::vector<Instance>& solids) {
    std::vector<Placing> placings;
    placings.reserve(solids.size());
    for (const Instance& solid : solids) placings.push_back(placingOf(solid, false));
    upload(placings);

    const auto kindOf = [](const Instance& solid) {
        // Mirrored copies need a draw of their own, because the front face is set for a whole
        // draw.
        return std::tuple(solid.model, solid.isHazy, isMirror(solid.world));
    };
    for (size_t first = 0, end = 0; first < solids.size(); first = end) {
        while (end < solids.size() && kindOf(solids[end]) == kindOf(solids[first])) ++end;
        draw(solids[first], 0, uploaded(*solids[first].model).solidCount, first, end - first, true);
    }
}

// With the sky after, this must follow the solids, as it reads the alpha that they wrote. `flat`
// is used only then, and must share its colour with the framebuffer that is bound.
void MeshPass::drawSky(GLuint flat) {
    if (!isSkyAfter) {
        paintSky();
        return;
    }
    // Everywhere, as far as what is drawn lets it through: all of it where nothing is, a share of it over the haze.
    // Alpha is left full.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Where the stored alpha is 0.25, the pixel becomes a quarter sky and three quarters what was
    // there.
    glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ZERO);
    paintSkyRectangles(flat);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

template <class Paint>
void MeshPass::forEachSkyBand(const Paint& paint) const {
    const int bottom = roundToInt(picture.min.y);
    const int top = roundToInt(picture.max.y);
    // For 720 rows this is 64, cut down from 64.8. At least one row keeps the loop moving in a
    // tiny picture.
    const int mostRows = std::max(static_cast<int>(tallestSkyBand / 2 * picture.size().y), 1);
    for (int foot = bottom; foot < top;) {
        int head = std::min({foot + tileRows - rowInTile(foot, firstTileRow), foot + mostRows, top});
        // With tiles from row 16 and the bend at row 504, the band from 464 to 528 is split into
        // 464 to 504 and 504 to 528. The strict comparisons keep a band from being empty.
        if (foot < skyBendRow && skyBendRow < head) head = skyBendRow;
        paint(foot, head);
        foot = head;
    }
}

void MeshPass::paintSkyRectangles(GLuint flat) {
    GLint withDepth = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &withDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, flat);
    skyRectangles.use();
    glDisable(GL_CULL_FACE);
    // The same bands, as rectangles across the picture, which software drawing fills row by row where no depth
    // buffer is bound.
    const int bottom = roundToInt(picture.min.y);
    // From a row to clip space: of 720 rows, row 0 gives -1, row 504 gives 0.4 and row 720 gives
    // 1. Neighbouring bands get the same value for their common edge, so no gap opens.
    const auto heightOf = [&](int row) { return 2 * static_cast<float>(row - bottom) / picture.size().y - 1; };
    std::vector<Vec2> corners;
    forEachSkyBand([&](int foot, int head) {
        const float low = heightOf(foot);
        const float high = heightOf(head);
        corners.insert(corners.end(),
                       {Vec2(-1, low), Vec2(1, low), Vec2(1, high), Vec2(-1, low), Vec2(1, high), Vec2(-1, high)});
    });
    glBindVertexArray(rectangleLayout);
    glBindBuffer(GL_ARRAY_BUFFER, rectangleCorners);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Vec2), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    ++load.draws;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(withDepth));
}

void MeshPass::paintSky() {
    sky.use();
    sky.set("stripHeight", 2.0f / skyStrips);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noInputs);
    // No buffer feeds this: 32 strips have 33 edges of two vertices each, 66 in all. It fills
    // whatever viewport is set, be it the picture or the one-pixel column.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (skyStrips + 1));
    ++load.draws;
}

// Draws one instance with blending, and expects depth writes to be off, as it leaves them. Of an
// opaque instance only the indices past solidCount are drawn, since drawSolids covers those
// before; any other is drawn whole.
void MeshPass::drawSeeThrough(const Instance& instance) {
    const Uploaded& mesh = uploaded(*instance.model);
    upload({placingOf(instance, true)});
    if (instance.blend == Blend::solid && !instance.isOpaque()) {
        // Its depth alone goes first, so that only its nearest faces show.
        glColorMask(false, false, false, false);
        glDepthMask(true);
        // The draw below meets these same depths again, so the depth test must let equal ones
        // pass.
        draw(instance, 0, mesh.solidCount, 0, 1, false);
        glDepthMask(false);
        glColorMask(true, true, true, true);
    }
    draw(instance, instance.isOpaque() ? mesh.solidCount : 0, mesh.count, 0, 1, false);
}

}  // namespace engine
