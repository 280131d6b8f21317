#include "devtools/tools/DMObjectsCounter.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "match/core/objects/FallingObject.h"

#include <algorithm>

namespace game {

int DMObjectsCounter::Count() const {
    // What a hole has swallowed is switched off, and is no longer there to be swallowed.
    const auto objects = engine::World::FindAll<FallingObject>(engine::Search::Active);
    const int count = static_cast<int>(std::ranges::count_if(
        objects, [&](const FallingObject* object) { return object->DMType() == _type; }));
    engine::Log::Info("{} {}", DM_OBJECT_TYPES.NameOf(_type), count);
    return count;
}

} // namespace game
