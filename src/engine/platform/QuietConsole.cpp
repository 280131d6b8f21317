/*
 * Redirects standard error at the level of file descriptors: the constructor keeps a duplicate,
 * and without one leaves the stream alone, since it could not be restored.
 */
#include "engine/platform/QuietConsole.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietConsole::QuietConsole() : _saved(dup(STDERR_FILENO)) {
    if (const int sink = _saved < 0 ? -1 : open("/dev/null", O_WRONLY); sink >= 0) {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
}

QuietConsole::~QuietConsole() {
    if (_saved >= 0) {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
}

} // namespace engine
