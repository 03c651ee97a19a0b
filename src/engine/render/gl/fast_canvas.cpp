#include "engine/render/gl/fast_canvas.h"

#include "engine/render/graphics.h"

namespace engine {

FastCanvas::FastCanvas(Vec2 size, bool mayTurnOrigin)
    : size(size), isOriginTurned(mayTurnOrigin && epoxy_has_gl_extension("GL_EXT_clip_control")) {
    const int width = roundToInt(size.x);
    const int height = roundToInt(size.y);
    glBindTexture(GL_TEXTURE_2D, color);
    if (epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888")) {
        // A window's own order of the channels: copying to it moves the bytes as they are.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // With the stencil beside it, the depth is cleared as a plain fill of whole words.
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);

    glBindFramebuffer(GL_FRAMEBUFFER, withDepth);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum withDepthStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, colorOnly);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    const GLenum colorOnlyStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (withDepthStatus != GL_FRAMEBUFFER_COMPLETE || colorOnlyStatus != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("The picture at Fast cannot be drawn off the window");
    }
}

Rect FastCanvas::begin(Rect windowArea) {
    area = windowArea;
    if (isOriginTurned) {
        // Counted from the top, the area's rows lie as far from the canvas's first row as from the window's last.
        area = {{windowArea.min.x, size.y - windowArea.max.y}, {windowArea.max.x, size.y - windowArea.min.y}};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, withDepth);
    if (isOriginTurned) glClipControlEXT(GL_UPPER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
    return area;
}

void FastCanvas::finish(GLuint window) {
    if (isOriginTurned) glClipControlEXT(GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, withDepth);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glDisable(GL_SCISSOR_TEST);
    const int left = roundToInt(area.min.x);
    const int right = roundToInt(area.max.x);
    const int first = roundToInt(area.min.y);
    const int last = roundToInt(area.max.y);
    const int height = roundToInt(size.y);
    if (isOriginTurned) {
        // Turned over on the way, and so laid out in the window as the canvas lays it out.
        glBlitFramebuffer(left, first, right, last, left, height - first, right, height - last, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    } else {
        glBlitFramebuffer(left, first, right, last, left, first, right, last, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

}  // namespace engine
