/*
 * Groups falling objects under a parent chosen by size and writes the size into each name. Lost
 * parents are dropped first, default ones are made if none remain, and the counters are cleared
 * before objects move. An index in the parent list is also the index of its counter.
 */
#include "devtools/tools/MapCreationUtility.h"

#include "engine/scene/World.h"
#include "match/core/maps/LevelCurrency.h"
#include "match/core/objects/FallingObject.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr std::string_view SIZE_TAG = "[size_";
/// "[size_" with two digits and the bracket.
constexpr std::size_t TAG_LENGTH = 9;

bool IsCurrency(const FallingObject& object) {
    return object.Object().Get<PickableCurrencyAnimation>() || object.GemsValue() > 0 ||
           object.CoinsValue() > 0;
}

} // namespace

std::string MapCreationUtility::TaggedName(std::string name, int size) {
    const std::string tag = fmt::format("{}{:02}]", SIZE_TAG, size);
    // With size 7, "Car [size_03]" has its tag found at 4, and the nine characters from there
    // become "[size_07]".
    if (const std::size_t at = name.find(SIZE_TAG); at != std::string::npos) {
        return name.replace(at, TAG_LENGTH, tag);
    }
    return name + " " + tag;
}

void MapCreationUtility::MakeDefaultParents() {
    for (int size = 0; size < DEFAULT_PARENTS; ++size) {
        parents.emplace_back(Object().CreateChild(fmt::format("Size_{:02}", size)));
    }
}

void MapCreationUtility::GroupAndRenameObjects() {
    std::erase_if(parents, [](const engine::Ref<engine::SceneObject>& parent) { return !parent; });
    if (parents.empty()) {
        MakeDefaultParents();
    }
    // At least as many counters as parents, so the clamped index below always has one.
    objectsPerSize.assign(std::max<std::size_t>(COUNTED_SIZES, parents.size()), 0);
    for (FallingObject* object : engine::World::FindAll<FallingObject>(engine::Search::All)) {
        if (IsCurrency(*object)) {
            continue;
        }
        const int size = object->SizeRequired();
        // With 11 parents, size 14 goes under index 10 and is counted there, though its name still
        // says 14.
        const int index = std::clamp(size, 0, static_cast<int>(parents.size()) - 1);
        object->Object().SetName(TaggedName(object->Object().Name(), size));
        object->Object().SetParent(parents[index].Get());
        ++objectsPerSize[index];
    }
}

} // namespace game
