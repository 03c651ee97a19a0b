#include "engine/render/graphics.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/gl/cards.h"
#include "engine/render/gl/fast_canvas.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/polish.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "engine/render/sky.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Colours come with their opacity multiplied in. In a window, alpha stays full; elsewhere it fades with what it
/// marks as glowing.
void startBlending(bool marksGlow) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, marksGlow ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// With no camera there is still a sky.
View viewOf(const Camera* camera, float blend, Vec2 pixels, double ticks) {
    if (!camera) return {Camera(), Mat4(1), pixels, ticks};
    return {*camera, camera->history.toward(camera->object().worldMatrix(), blend), pixels, ticks};
}

}  // namespace

struct Graphics::State {
    /// Where a scene goes: an area of the bound framebuffer, in its pixels from the foot.
    struct Target {
        Rect viewport;
        /// The framebuffer's rows are laid out from the top, as a window's are.
        bool isTopDown = false;
        /// It holds a picture that left alpha full all over it, as the sky's pass does.
        bool isAlphaFull = false;
        /// The same colour without depth, for the sky's pass; 0 for none.
        GLuint flat = 0;
    };

    explicit State(bool mayTurnOrigin) : mayTurnOrigin(mayTurnOrigin) {}

    Load load;
    MeshPass meshes{load};
    QuadBatch quads{load};
    std::optional<Polish> polish;
    std::optional<FastCanvas> canvas;
    bool mayTurnOrigin;
    Vec2 size{0};
    int64_t ticksBefore = 0;

    void drawScene(const DrawList& list, const Target& target, bool marksGlow);
    void drawSeeThrough(const DrawList& list);
    void drawPolished(const DrawList& list, Rect viewport);
    void drawOnCanvas(const DrawList& list, Rect viewport);
};

void Graphics::State::drawScene(const DrawList& list, const Target& target, bool marksGlow) {
    setViewport(target.viewport);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    meshes.begin(list, target.viewport, marksGlow, roundToInt(size.y), target.isTopDown);
    // Where the sky goes in last, alpha says how much of it shows through: all of it where nothing is drawn. A
    // picture that the sky went over last leaves alpha so, and what it leaves is covered.
    const bool isColorCleared = meshes.isSkyLast() && !target.isAlphaFull;
    // The stencil is cleared with the depth: cleared alone, the depth is written around each pixel's stencil.
    const GLbitfield depth = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glClearColor(0, 0, 0, 1);
    glClear(isColorCleared ? depth | GL_COLOR_BUFFER_BIT : depth);
    meshes.drawSolids(list.solids);

    glDepthMask(false);
    meshes.drawSky(target.flat);
    startBlending(marksGlow);
    addHeavens(quads, list.view, list.air);
    drawSeeThrough(list);
}

void Graphics::State::drawSeeThrough(const DrawList& list) {
    bool isOnTop = false;
    for (const DrawList::SeeThrough& item : list.seeThrough) {
        if (item.onTop && !std::exchange(isOnTop, true)) {
            quads.flush();
            glDisable(GL_DEPTH_TEST);
        }
        if (const auto* card = std::get_if<Card>(&item.what)) {
            addCard(quads, list.view, *card);
        } else if (const auto* label = std::get_if<Label>(&item.what)) {
            addLabel(quads, list.view, *label);
        } else {
            quads.flush();
            meshes.drawSeeThrough(std::get<Instance>(item.what));
        }
    }
    quads.flush();
}

void Graphics::State::drawPolished(const DrawList& list, Rect viewport) {
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    if (!polish || !polish->suits(viewport.size(), qualityLevel())) polish.emplace(viewport.size(), qualityLevel());
    polish->begin();
    drawScene(list, {.viewport = {Vec2(0), viewport.size()}}, true);
    polish->finish(static_cast<GLuint>(window), viewport);
}

void Graphics::State::drawOnCanvas(const DrawList& list, Rect viewport) {
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    if (!canvas || !canvas->suits(size)) canvas.emplace(size, mayTurnOrigin);
    const Rect area = canvas->begin(viewport);
    drawScene(list,
              {.viewport = area,
               .isTopDown = canvas->isTopDown(),
               .isAlphaFull = canvas->isAlphaFull,
               .flat = canvas->flat()},
              false);
    canvas->isAlphaFull = meshes.isSkyLast();
    canvas->finish(static_cast<GLuint>(window));
}

Graphics::Graphics(bool mayTurnOrigin) {
    if (epoxy_gl_version() < 30) throw GraphicsError("Scrapwing needs OpenGL ES 3.0");
    state = std::make_unique<State>(mayTurnOrigin);
}

Graphics::~Graphics() = default;

void Graphics::beforeStep() {
    state->ticksBefore = Scene::current().tickCount();
    for (Renderer* renderer : Renderer::allRunning()) renderer->history.note(renderer->object().worldMatrix());
    for (Camera* camera : Camera::allRunning()) camera->history.note(camera->object().worldMatrix());
}

void Graphics::draw(Vec2 size, float blend, const Overlay& overlay) {
    if (size.x < 1 || size.y < 1) return;
    state->size = size;
    state->load = {};
    state->quads.atlas.trim(size);

    const Rect area = pictureArea(size);
    if (area.size() != size) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const int64_t ticks = Scene::current().tickCount();
    const double time = static_cast<double>(ticks) - (ticks > state->ticksBefore ? 1 - blend : 0);
    const View view = viewOf(Camera::active(), blend, area.size(), time);
    DrawList list(view, Sky::active());
    if (Camera::active()) list.gather(blend);

    const Rect viewport{{area.min.x, size.y - area.max.y}, {area.max.x, size.y - area.min.y}};
    if (qualityLevel() > 0) {
        state->canvas.reset();
        state->drawPolished(list, viewport);
    } else {
        state->polish.reset();
        state->drawOnCanvas(list, viewport);
    }

    if (!overlay) return;
    setViewport({Vec2(0), size});
    glDisable(GL_DEPTH_TEST);
    startBlending(false);
    Painter painter(state->quads, size);
    overlay(painter);
    state->quads.flush();
    glDisable(GL_SCISSOR_TEST);
}

void Graphics::finish() {
    glFinish();
}

Bitmap Graphics::capture() const {
    Bitmap image(roundToInt(state->size.x), roundToInt(state->size.y));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

Graphics::Load Graphics::load() const {
    return state->load;
}

}  // namespace engine
