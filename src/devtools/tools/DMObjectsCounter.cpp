#include "devtools/tools/DMObjectsCounter.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "match/core/objects/FallingObject.h"

#include <algorithm>

namespace game {

int DMObjectsCounter::Count() const {
    const auto objects = engine::World::FindAll<FallingObject>(engine::Search::All);
    const int count = static_cast<int>(std::ranges::count_if(
        objects, [&](const FallingObject* object) { return object->DMType() == _type; }));
    engine::Log::Info("{} {}", DM_OBJECT_TYPES.NameOf(_type), count);
    return count;
}

} // namespace game
