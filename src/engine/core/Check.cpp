/*
 * Logs the broken promise with its place in the source, then aborts without running destructors.
 */
#include "engine/core/Check.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace engine {

void Fail(const char* what, std::source_location where) {
    Log::Error("{} ({}:{}, in {})", what, where.file_name(), where.line(), where.function_name());
    std::abort();
}

} // namespace engine
