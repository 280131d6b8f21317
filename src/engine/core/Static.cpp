/*
 * Links each Static into one list as it is constructed, then resets them newest first.
 */
#include "engine/core/Static.h"

namespace engine {
namespace {

// Constant initialisation makes this null before any Static registers during startup.
constinit detail::StaticBase* newest = nullptr;

} // namespace

detail::StaticBase::StaticBase() : _next(std::exchange(newest, this)) {}

void ResetStatics() {
    for (detail::StaticBase* variable = newest; variable; variable = variable->_next) {
        variable->Reset();
    }
}

} // namespace engine
