#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// A level designer's tidying of a map: its swallowable objects grouped under one parent for each size
/// they need, each name tagged with that size.
class MapCreationUtility : public engine::Component {
public:
    static constexpr int DEFAULT_PARENTS = 11;
    static constexpr int COUNTED_SIZES = 20;

    /// One a size, from 0; made below this object, "Size_00" to "Size_10", when there are none.
    std::vector<engine::Ref<engine::SceneObject>> parents;
    /// How many objects went under each parent at the last grouping.
    std::vector<int> objectsPerSize;

    /// Leaves coins and gems where they are. Running it again changes nothing.
    void GroupAndRenameObjects();

    /// "Car" becomes "Car [size_03]"; a name that has a tag already has it replaced.
    static std::string TaggedName(std::string name, int size);

private:
    void MakeDefaultParents();
};

} // namespace game
