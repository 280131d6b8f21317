#pragma once

#include <GLES3/gl3.h>

/// Thin owners of GL objects, private to the engine. Each is made when it is first used while drawing, and
/// may be constructed and destroyed at any time, with or without a context.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

class Name {
public:
    explicit Name(Kind kind) : _kind(kind) {}
    ~Name() { Release(); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    /// Makes the object unless the present context has it already. True if it is new and must be set up.
    bool Create();
    GLuint Id() const { return _id; }
    void Release();

private:
    Kind _kind;
    GLuint _id = 0;
    int _context = 0;
};

/// Deletes the objects released since the last call. Needs the context.
void DeleteReleased();
/// Declares every object so far lost, so that each is made again on its next use.
void ForgetContext();

} // namespace engine::gl
