/*
 * Smooths the edges of a scene and makes its bright parts glow. The scene is drawn into
 * multisampled buffers between begin() and finish(); finish() then resolves them into a plain
 * texture, picks out the glowing light at a small size, blurs it to and fro between two targets,
 * and adds it to the picture in the caller's framebuffer. The scene's alpha carries the glow
 * through the first steps and ends up full.
 */
#include "engine/render/gl/polish.h"

#include <algorithm>

namespace engine {
namespace {

/// The glow is worked out at this height whatever the window's, so that it is equally wide in all.
constexpr float glowHeight = 180;

// The vertex number alone gives the corners: 0 to 3 become (0,0), (1,0), (0,1) and (1,1), a strip
// over the whole viewport with no buffer to read.
constexpr const char* wholePicture = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* pickGlow = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 pixel;
vec4 glowAt(float x, float y) {
    vec4 color = texture(source, uv + stride * vec2(x, y));
    return color * color.a;
}
void main() { pixel = (glowAt(-1.0, -1.0) + glowAt(1.0, -1.0) + glowAt(-1.0, 1.0) + glowAt(1.0, 1.0)) / 4.0; })";

// The weights add up to about 1 (0.227 + 2 * 0.316 + 2 * 0.07 = 0.999), so blurring hardly dims
// the light. The offsets fall between texels, where linear filtering blends two in one read.
constexpr const char* spreadGlow = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 pixel;
vec4 pairAt(float far) { return texture(source, uv + stride * far) + texture(source, uv - stride * far); }
void main() { pixel = 0.227 * texture(source, uv) + 0.316 * pairAt(1.385) + 0.07 * pairAt(3.231); })";

// Light fills only the room left below white, so it cannot overflow: 0.5 of light on 0.8 gives
// 0.9. What glows itself takes less of it, 0.25 at full alpha against 0.9 at none.
constexpr const char* addGlow = R"(
uniform sampler2D source, glow;
in vec2 uv;
out vec4 pixel;
void main() {
    vec4 color = texture(source, uv);
    vec3 light = texture(glow, uv).rgb * (0.9 - 0.65 * color.a);
    pixel = vec4(color.rgb + light * (1.0 - color.rgb), 1.0);
})";

// Needs the program and a vertex array bound, and texture unit 0 active, which `source` reads as
// it is never set.
void drawInto(GLuint framebuffer, Rect viewport, GLuint source) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    setViewport(viewport);
    glBindTexture(GL_TEXTURE_2D, source);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

void Polish::Target::make(Vec2 pixels) {
    size = pixels;
    allocate(texture, roundToInt(size.x), roundToInt(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Polish::Polish(Vec2 size, int level)
    : size(size),
      level(level),
      pick(wholePicture, pickGlow),
      spread(wholePicture, spreadGlow),
      combine(wholePicture, addGlow) {
    scene.make(size);
    for (Target& target : glow) target.make({std::round(glowHeight * size.x / size.y), glowHeight});

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Level 1 asks for 4 samples and level 2 for 8, within the driver's limit. Colour and
        // depth must have equally many, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(4 * level, mostSamples), format, roundToInt(size.x),
                                         roundToInt(size.y));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Polish::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
}

void Polish::blur(const Target& from, const Target& to, Vec2 step) {
    spread.set("stride", step / from.size);
    drawInto(to.framebuffer, {Vec2(0), to.size}, from.texture);
}

void Polish::finish(GLuint framebuffer, Rect viewport) {
    const int width = roundToInt(size.x), height = roundToInt(size.y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.framebuffer);
    // Reads from the multisampled framebuffer, which must still be bound for reading since
    // begin(). Resolving needs equal rectangles and formats on both sides.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    glBindVertexArray(noInputs);
    pick.use();
    pick.set("stride", 0.25f / glow[0].size);
    drawInto(glow[0].framebuffer, {Vec2(0), glow[0].size}, scene.texture);
    spread.use();
    // Each round steps wider than the last and ends in glow[0], which is what the combining pass
    // reads.
    for (int round = 1; round <= level; ++round) {
        blur(glow[0], glow[1], Vec2(round, 0));
        blur(glow[1], glow[0], Vec2(0, round));
    }

    combine.use();
    combine.set("glow", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow[0].texture);
    glActiveTexture(GL_TEXTURE0);
    drawInto(framebuffer, viewport, scene.texture);
}

}  // namespace engine
