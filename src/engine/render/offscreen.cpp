/*
 * Makes an OpenGL ES 3 context on Mesa's surfaceless EGL platform, with a small pixel buffer to
 * draw into, and keeps it current from construction until destruction.
 */
#include "engine/render/offscreen.h"

#include <epoxy/egl.h>

#include "engine/render/graphics.h"

namespace engine {

Offscreen::Offscreen(Vec2 size) {
    // The extension is asked for first, because the platform display call below exists only where
    // EGL offers it.
    if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    }
    if (!display || !eglInitialize(display, nullptr, nullptr))
        throw GraphicsError("Drawing off screen needs Mesa's EGL");

    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_BUFFER_SIZE,
                             32,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    const EGLint pixels[] = {EGL_WIDTH, roundToInt(size.x), EGL_HEIGHT, roundToInt(size.y), EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL reports success even when no configuration matches, so the count is checked too. On
    // failure surface and context stay null, which the next check catches.
    if (eglChooseConfig(display, wanted, &config, 1, &found) && found > 0) {
        surface = eglCreatePbufferSurface(display, config, pixels);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    }
    if (!surface || !context || !eglMakeCurrent(display, surface, surface, context)) {
        // The destructor does not run for a constructor that throws, so the display is closed
        // here.
        eglTerminate(display);
        throw GraphicsError("Cannot draw off screen with OpenGL ES 3.0");
    }
}

Offscreen::~Offscreen() {
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
}

}  // namespace engine
