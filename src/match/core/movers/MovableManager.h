#pragma once

#include "engine/scene/ObjectPool.h"
#include "match/core/movers/MovableSplineAdapter.h"

namespace game {

/// Puts a map's people, vehicles and animals on their paths: some at the start, and more during the match.
class MovableManager : public engine::Component {
public:
    struct MovableSet {
        void InitializePools(engine::SceneObject& parent);
        MovableSplineAdapter& GetRandomMovable() const;
        SplinePath& GetRandomSpline() const;
        float GetNextSpawnTime() const;
        bool IsUsable() const { return !splines.empty() && !templates.empty(); }

        /// "People", "Vehicles" and "Animals" have movers from the start.
        std::string setName = "Set";
        /// By name. Each makes an object with a MovableSplineAdapter.
        std::vector<std::pair<std::string, engine::Template>> templates;
        SplineList splines;
        float minSpawnTime = 1;
        float maxSpawnTime = 3;
        /// Whether no more than `maxObjects` of those spawned by the clock live at once.
        bool setMaxObjects = false;
        int maxObjects = 1;
        /// How many more the clock may spawn in all, so that a map can be cleared.
        std::optional<int> spawnsLeft;
        bool asChild = false;

        float spawnTime = 0;
        std::vector<engine::Ref<engine::ObjectPool>> movablePools;
        std::vector<engine::Ref<engine::SceneObject>> spawned;
    };

    explicit MovableManager(std::vector<MovableSet> movableSets) : _movableSets(std::move(movableSets)) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<MovableSet> _movableSets;
};

} // namespace game
