#pragma once

#include <source_location>

namespace engine {

/// Ends the process with a message. For broken promises between programmers, never for bad input.
[[noreturn]] void Fail(const char* what, std::source_location where = std::source_location::current());

inline void Check(bool holds, const char* what,
                  std::source_location where = std::source_location::current()) {
    if (!holds) [[unlikely]] {
        Fail(what, where);
    }
}

} // namespace engine
