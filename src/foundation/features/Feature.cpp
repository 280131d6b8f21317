/*
 * Gives the override precedence over the configuration, but only while an ABTestLoader exists.
 */
#include "foundation/features/Feature.h"

#include "foundation/boot/ABTestLoader.h"

namespace game {

bool Feature::IsEnabled() const {
    const ABTestLoader* loader = ABTestLoader::Instance();
    return loader && (_override ? *_override : _isEnabledFunc(*loader));
}

} // namespace game
