#pragma once

#include <epoxy/gl.h>

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/pose.h"
#include "engine/math/rect.h"

namespace engine {

/// Owns one OpenGL object.
template <class Kind>
class GlName {
public:
    GlName() { Kind::make(&name); }
    GlName(const GlName&) = delete;
    ~GlName() { Kind::free(&name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

struct BufferKind {
    static void make(GLuint* name) { glGenBuffers(1, name); }
    static void free(GLuint* name) { glDeleteBuffers(1, name); }
};
struct VertexArrayKind {
    static void make(GLuint* name) { glGenVertexArrays(1, name); }
    static void free(GLuint* name) { glDeleteVertexArrays(1, name); }
};
struct TextureKind {
    static void make(GLuint* name) { glGenTextures(1, name); }
    static void free(GLuint* name) { glDeleteTextures(1, name); }
};
struct FramebufferKind {
    static void make(GLuint* name) { glGenFramebuffers(1, name); }
    static void free(GLuint* name) { glDeleteFramebuffers(1, name); }
};
struct RenderbufferKind {
    static void make(GLuint* name) { glGenRenderbuffers(1, name); }
    static void free(GLuint* name) { glDeleteRenderbuffers(1, name); }
};

using Buffer = GlName<BufferKind>;
using VertexArray = GlName<VertexArrayKind>;
using Texture = GlName<TextureKind>;
using Framebuffer = GlName<FramebufferKind>;
using Renderbuffer = GlName<RenderbufferKind>;

/// Binds a texture and gives it room for so many RGBA pixels, smoothly sampled.
void allocate(const Texture& texture, int width, int height);
/// The same for a texture array of so many layers.
void allocateLayers(const Texture& texture, int width, int height, int layers);

void setViewport(Rect area);

/// Feeds a shader input from the bound buffer. Whole numbers arrive as shares of their range.
void setAttribute(GLuint index, int count, GLenum type, size_t stride, size_t offset);

/// A pair of shaders. `common` goes before both. Throws GraphicsError.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view common = {});
    Program(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name); }

    /// For the program in use.
    void set(const char* uniform, float value) const { glUniform1f(find(uniform), value); }
    void set(const char* uniform, int value) const { glUniform1i(find(uniform), value); }
    void set(const char* uniform, Vec2 value) const { glUniform2f(find(uniform), value.x, value.y); }
    void set(const char* uniform, Vec3 value) const { glUniform3f(find(uniform), value.x, value.y, value.z); }
    void set(const char* uniform, Color value) const { glUniform3f(find(uniform), value.r, value.g, value.b); }
    void set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(find(uniform), 1, false, &value[0].x); }

private:
    GLint find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLuint name;
};

}  // namespace engine
