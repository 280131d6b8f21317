/*
 * Binds buffers and vertex arrays, making them on first use, and sends out draw calls while adding
 * them to one shared tally. A vertex array must be bound before its attributes are described or
 * anything is drawn from it.
 */
#include "engine/render/gl/Buffer.h"

#include <utility>

namespace engine::gl {
namespace {

Tally tally;

void Count(int triangles) {
    ++tally.draws;
    tally.triangles += triangles;
}

} // namespace

void Buffer::Bind() {
    _name.Create();
    glBindBuffer(_target, _name.Id());
}

bool VertexArray::Bind() {
    const bool fresh = _name.Create();
    glBindVertexArray(_name.Id());
    return fresh;
}

void VertexArray::Describe(Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                           Rate rate) {
    // GL records the buffer bound at this moment with each attribute pointer, so this must come
    // first.
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        // Gives 1 to step once an instance, or 0 to step with each vertex.
        glVertexAttribDivisor(attribute.location, rate == Rate::PerInstance);
    }
}

void DrawTriangles(int firstVertex, int vertexCount) {
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    Count(vertexCount / 3);
}

void DrawIndexedTriangles(int firstIndex, int indexCount, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    Count(indexCount / 3 * instances);
}

Tally TakeTally() {
    return std::exchange(tally, {});
}

} // namespace engine::gl
