#pragma once

#include "engine/scene/SceneObject.h"

/// Each of these looks at the configuration once, as the map loads.
namespace game {

/// Whether the configuration asks for the bigger layout of the maps that have one.
bool UsesBiggerLayout();

/// Shows its object only in the bigger layout, or only in the normal one.
class BigCityObjectDisabler : public engine::Component {
public:
    explicit BigCityObjectDisabler(bool inBiggerLayout = true) : activeWhenFeatureEnabled(inBiggerLayout) {}

    bool activeWhenFeatureEnabled;

private:
    void OnCreate() override;
};

class ImprovedSpawnsObjectDisabler : public engine::Component {
    void OnCreate() override;
};

/// Thickens the walls around the office, and keeps its partitions upright.
class OfficeMapFix : public engine::Component {
public:
    OfficeMapFix(std::vector<engine::Ref<engine::SceneObject>> walls, engine::SceneObject& root)
        : _walls(std::move(walls)), _root(root) {}

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::SceneObject>> _walls;
    engine::Ref<engine::SceneObject> _root;
};

} // namespace game
