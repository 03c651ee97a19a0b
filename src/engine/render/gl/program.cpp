/*
 * Wraps the OpenGL calls that the render passes share: building shader programs, giving textures
 * their storage, and setting the viewport and vertex inputs. These work on OpenGL's current
 * bindings, and the allocating functions leave their texture bound. A shader that does not compile
 * or link ends in a GraphicsError.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include "engine/render/graphics.h"

namespace engine {
namespace {

void attach(GLuint program, GLenum stage, std::string_view common, std::string_view body) {
    // The version has to be the very first line of a shader, so neither `common` nor `body` may
    // bring its own.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", common, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    char message[1024] = "";
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // The program still holds the shader, so this only marks it to go when the program does. The
    // log has to be read before.
    glDeleteShader(shader);
    if (!isCompiled) throw GraphicsError(fmt::format("OpenGL refused a shader: {}", message));
}

}  // namespace

void allocate(const Texture& texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed for good: a texture can be allocated once, and another size needs a
    // new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Without clamping, linear sampling at one edge would mix in texels from the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void allocateLayers(const Texture& texture, int width, int height, int layers) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void setViewport(Rect area) {
    glViewport(roundToInt(area.min.x), roundToInt(area.min.y), roundToInt(area.size().x), roundToInt(area.size().y));
}

void setAttribute(GLuint index, int count, GLenum type, size_t stride, size_t offset) {
    // The vertex array bound now records this together with the buffer bound to GL_ARRAY_BUFFER,
    // so both must be bound first.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view common)
    : name(glCreateProgram()) {
    attach(name, GL_VERTEX_SHADER, common, vertex);
    attach(name, GL_FRAGMENT_SHADER, common, fragment);
    glLinkProgram(name);
    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw GraphicsError("OpenGL could not link a pair of shaders");
}

Program::~Program() {
    glDeleteProgram(name);
}

}  // namespace engine
