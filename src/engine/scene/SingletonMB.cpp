/*
 * Logs a duplicate singleton under its demangled type name, which must be released with free, or
 * under the raw name if demangling gives null.
 */
#include "engine/scene/SingletonMB.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine::detail {

void WarnOfDuplicateSingleton(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    Log::Warning("There is more than one manager of this type in this scene : {}",
                 name ? name.get() : type.name());
}

} // namespace engine::detail
