/*
 * Builds a shader program on first use and sets its uniforms by name. Both stages are compiled and
 * attached before linking, and each step is checked. Use must come before Set, because GL writes
 * uniforms to the program in use. A program made again after a lost context starts without its
 * earlier values.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Check.h"

namespace engine::gl {
namespace {

// Passed to GL ahead of each source, because the version must be the first line.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Serves both compiling and linking, which differ only in the functions that report on them.
void Verify(GLuint id, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(id, status, &succeeded);
    if (!succeeded) {
        // The preset text remains if GL writes no log.
        char log[2048] = "A shader was refused";
        readLog(id, sizeof log, nullptr, log);
        Fail(log);
    }
}

} // namespace

void Program::Use() {
    if (_name.Create()) {
        Attach(GL_VERTEX_SHADER, _vertexSource);
        Attach(GL_FRAGMENT_SHADER, _fragmentSource);
        glLinkProgram(_name.Id());
        Verify(_name.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    }
    glUseProgram(_name.Id());
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {PREAMBLE, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    Verify(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(_name.Id(), shader);
    // GL keeps an attached shader until the program lets go of it, so this only gives up our hold.
    glDeleteShader(shader);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(Find(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Find(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Find(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Find(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(Find(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) const {
    glUniform4f(Find(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // Passes the columns as they lie in memory, without transposing.
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
    // The count is in vectors, not floats: three of them send twelve floats.
    glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()),
                 reinterpret_cast<const float*>(values.data()));
}

} // namespace engine::gl
