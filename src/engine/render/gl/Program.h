#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Name.h"

#include <span>
#include <string>

namespace engine::gl {

/// A pair of shaders. The sources leave out the version and precision lines.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource)
        : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

    /// Compiles on first use; a shader that does not compile is fatal.
    void Use();

    // For the program in use. A uniform that it does not have is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, std::span<const Vec4> values) const;

private:
    void Attach(GLenum stage, const std::string& source) const;
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name.Id(), uniform); }

    std::string _vertexSource;
    std::string _fragmentSource;
    Name _name{Kind::Program};
};

} // namespace engine::gl
