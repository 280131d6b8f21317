#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game::endless {

class EndlessHole;
class Stage;

/// Runs the endless level loop: stars eaten fill the level's progress, a full level is claimed into the
/// balance, and each level-up shrinks the world by a quarter around a new outer ring. Saves its state under
/// the "INC_" keys. Not the match's manager of the same name.
class GameManager final : public engine::SingletonMB<GameManager> {
public:
    std::int64_t PointsToCompleteLevel = 10;
    std::int64_t LevelPoints = 0;
    /// Reported with every completed level; nothing adds to it.
    std::int64_t SessionPoints = 0;
    std::int32_t Level = 1;
    /// Picked up since the scene opened; for analytics only.
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    /// The star balance.
    std::int64_t Points = 0;
    /// While false the hole does not move and eaten objects pay nothing.
    bool CanPlay = true;

    engine::Ref<EndlessHole> Player;
    std::vector<engine::Ref<Stage>> PreviousStages;
    engine::Ref<Stage> CurrentStage;
    engine::Ref<Stage> NextStage;

    /// Raised at the start of every level-up zoom.
    engine::Signal<> nextLevel;
    /// The edible objects that the screen-cleared test inspects.
    std::vector<engine::Ref<engine::SceneObject>> collectables;
    /// Covers the upgrade row from NextLevel until the zoom ends.
    engine::Ref<engine::SceneObject> upgradeBlocker;
    /// Covers the screen from a claim until the win panel has closed.
    engine::Ref<engine::SceneObject> blocker;
    /// The two ground tiles whose endless zoom is the ground's motion.
    engine::Ref<engine::SceneObject> tile1;
    engine::Ref<engine::SceneObject> tile2;

    void AddPoints(std::int64_t p);
    void Win();
    /// The win panel's two claims. Leads to exactly one NextLevel, after the video when doubled.
    void ClaimPoints(bool doubled);
    void NextLevel();
    /// Leaves the endless mode for the home.
    void BacktoCore();
    void PlayStarSound();

    /// The names that the developer tools reach (devtools/reflection).
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.Property("Instance", &GameManager::Instance);
        members.Field("Level", &GameManager::Level);
        members.Field("Points", &GameManager::Points);
        members.Field("LevelPoints", &GameManager::LevelPoints);
        members.Field("PointsToCompleteLevel", &GameManager::PointsToCompleteLevel);
        members.Field("CanPlay", &GameManager::CanPlay);
        members.Method("AddPoints", &GameManager::AddPoints);
        members.Method("Win", &GameManager::Win);
        members.Method("NextLevel", &GameManager::NextLevel);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroy() override;
};

} // namespace game::endless
