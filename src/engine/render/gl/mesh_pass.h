#pragma once

#include <optional>
#include <unordered_map>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"

namespace engine {

/// Draws models, and the sky that they fade into.
class MeshPass {
public:
    explicit MeshPass(Graphics::Load& load);

    /// `viewport` is in the framebuffer's pixels, and `frameHeight` is the framebuffer's height; `isTopDown` says
    /// that its rows are laid out from the top, as a window's are, and not from the foot, as a texture's are. With
    /// `marksGlow`, alpha says how much each pixel glows.
    void begin(const DrawList& list, Rect viewport, bool marksGlow, int frameHeight, bool isTopDown);
    /// Whether the sky goes in after the solids, where their alpha lets it through, and leaves alpha full.
    bool isSkyLast() const { return isSkyAfter; }
    void drawSolids(const std::vector<Instance>& solids);
    /// Behind the solids. Call it after them, before anything see-through. Where the sky goes in last, `flat` is a
    /// framebuffer of the same colour without depth, which software drawing fills as rows of pixels.
    void drawSky(GLuint flat);
    void drawSeeThrough(const Instance& instance);

private:
    struct Uploaded {
        VertexArray layout;
        Buffer buffer;
        Buffer indices;
        /// 16 bits where the vertices fit, 32 where they do not.
        GLenum indexType = GL_UNSIGNED_SHORT;
        /// Indices, of which the solid triangles' come first.
        int solidCount = 0;
        int count = 0;
        int64_t lastFrame = 0;
    };
    /// The sky's colour on each row of the picture, for the haze to fade into without working it out per pixel.
    struct SkyRows {
        explicit SkyRows(int count);

        int count;
        Texture colors;
        Framebuffer target;
    };
    struct Placing {
        glm::vec4 rows[3];
        Color tint;
        glm::vec4 style;
    };

    static Placing placingOf(const Instance& instance, bool isBlended);
    const Uploaded& uploaded(const Model& model);
    void upload(const std::vector<Placing>& placings);
    void paintSkyRows(Rect viewport);
    void paintSky();
    void paintSkyRectangles(GLuint flat);
    /// Calls `paint` with the rows of the picture at the foot and the head of each of the sky's bands at Fast.
    template <class Paint>
    void forEachSkyBand(const Paint& paint) const;
    /// Draws a range of the model's indices once for each of some of the uploaded placings.
    void draw(const Instance& first, int fromIndex, int toIndex, size_t firstPlacing, size_t copies, bool isSolid);

    Graphics::Load& load;
    Program crisp, hazy, hazyUnderSky, sky, skyRectangles;
    Buffer placingBuffer;
    VertexArray rectangleLayout;
    Buffer rectangleCorners;
    VertexArray noInputs;
    std::optional<SkyRows> skyRows;
    std::unordered_map<uint64_t, Uploaded> meshes;
    int64_t frame = 0;
    /// At Fast, the sky is painted over the solids and shows through their alpha, which says how hazy they are.
    bool isSkyAfter = false;
    Rect picture;
    /// The lowest row at which a row of the framebuffer's tiles begins.
    int firstTileRow = 0;
    int skyBendRow = 0;
};

}  // namespace engine
