#pragma once

#include "engine/render/gl/Name.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine::gl {

class Buffer {
public:
    /// GL_ARRAY_BUFFER, or GL_ELEMENT_ARRAY_BUFFER, which belongs to the vertex array bound at the time.
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    void Bind();
    /// Binds, and replaces the contents with those of a vector, array or span.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        const auto bytes = std::as_bytes(std::span(items));
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GLenum _target;
    Name _name{Kind::Buffer};
};

/// One field of a vertex. A shader reads whole-number types as fractions of their range.
struct Attribute {
    GLuint location;
    GLint components;
    GLenum type;
    std::size_t offset;
};

class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    /// True if the array is new, and its attributes must be described.
    bool Bind();
    /// For the bound array.
    static void Describe(Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                         Rate rate = Rate::PerVertex);

private:
    Name _name{Kind::VertexArray};
};

// Every draw goes through these two, which keep the tally.
void DrawTriangles(int firstVertex, int vertexCount);
/// The indices are 32 bits wide.
void DrawIndexedTriangles(int firstIndex, int indexCount, int instances = 1);

struct Tally {
    int draws = 0;
    int triangles = 0;
};

/// What was drawn since the last call.
Tally TakeTally();

} // namespace engine::gl
