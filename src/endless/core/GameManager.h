#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Curve.h"
#include "engine/scene/SingletonMB.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {
class RvButtonDecorator;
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
    /// The stars of progress earned since the scene opened; reported with every completed level.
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
    /// From a tile's scale, mapped from 0.3..8 onto 0..1, to its opacity.
    engine::Curve tileFade = engine::Curve::Linear({{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}});
    /// Serves the video, or the ticket, of the doubled claim.
    engine::Ref<RvButtonDecorator> rvProcessor;

    void AddPoints(std::int64_t p);
    void Win();
    /// The win panel's two claims. Leads to exactly one NextLevel, after the video when doubled.
    void ClaimPoints(bool doubled);
    void NextLevel();
    /// Leaves the endless mode for the home.
    void BacktoCore();
    void PlayStarSound();

    /// The level is won and its claim has not begun.
    bool IsWaitingForClaim() const { return _phase == Phase::Won; }
    /// From the claim until the level-up zoom has started.
    bool IsLevellingUp() const { return _phase == Phase::Claiming || _phase == Phase::Zooming; }
    /// The requirement that follows `required`: a single-precision product truncated into 32 bits.
    static std::int64_t NextRequirement(std::int64_t required, float multiplier);
    /// Saves what a closed or backgrounded scene must find again: the balance, the progress, the last
    /// moment online and the objects on the field.
    void SaveAway() const;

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
    enum class Phase { Playing, Won, Claiming, Zooming };

    void LoadSaved();
    void PayClaim(int factor);
    void StartZoom();
    void ZoomRings();
    void ShrinkHole();
    void OnZoomedOut();
    void FadeTiles();
    void RebuildCollectables();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    Phase _phase = Phase::Playing;
    bool _leaving = false;
    engine::Ref<engine::SceneObject> _scaler;
};

} // namespace game::endless
