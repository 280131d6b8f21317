/*
 * Makes GL objects on demand and defers their deletion. Each name remembers the number of the
 * context it was made in, and a mismatch with the current number means it has no object. Release
 * only queues the id, so it needs no context; DeleteReleased empties the queue later.
 */
#include "engine/render/gl/Name.h"

#include <utility>
#include <vector>

namespace engine::gl {
namespace {

struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// Indexed by Kind, so the order must match that enum.
constexpr Lifecycle LIFECYCLES[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
     [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

// Starts at 1, since 0 marks a name without an object.
int currentContext = 1;
std::vector<std::pair<Kind, GLuint>> released;

} // namespace

bool Name::Create() {
    if (std::exchange(_context, currentContext) == currentContext) {
        return false;
    }
    LIFECYCLES[static_cast<int>(_kind)].create(1, &_id);
    return true;
}

void Name::Release() {
    // An id from a lost context is not queued, as the same number may now belong to a new object.
    if (std::exchange(_context, 0) == currentContext) {
        released.emplace_back(_kind, _id);
    }
}

void DeleteReleased() {
    for (const auto& [kind, id] : std::exchange(released, {})) {
        LIFECYCLES[static_cast<int>(kind)].destroy(1, &id);
    }
}

void ForgetContext() {
    ++currentContext;
    released.clear();
}

} // namespace engine::gl
