#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class HomeHole;
class HomeLevel;
class HomeModes;
class HomePlay;
struct GameModeParameters;

enum class HomeVariant { Classic, V2 };

/// Starts the home up, and is the one road from any request to play into the match.
class HomeManager : public engine::Component {
public:
    /// Among the home's components that start together; those that wait for its arrival popups go after.
    static constexpr int START_ORDER = 10;

    /// For this long after the home starts, a stray tap meant for the last screen cannot start a match.
    static constexpr float GUARD_SECONDS = 2;

    struct EditorReferences {
        engine::Ref<HomePlay> play;
        engine::Ref<HomeHole> hole;
        // Only in the classic home.
        engine::Ref<HomeLevel> level;
        engine::Ref<HomeModes> modes;
        // Optional.
        engine::Ref<engine::SceneObject> pseudo;
        engine::Ref<engine::SceneObject> dailyButton;
        engine::Ref<engine::SceneObject> bellyButton;
        engine::Ref<engine::SceneObject> achievementsPanel;
    };

    static inline engine::Ref<HomeManager> Instance;

    explicit HomeManager(HomeVariant variant) : _variant(variant) {}

    EditorReferences references;
    /// The classic home's widgets are to slide in, or out of a popup's way.
    engine::Signal<bool> HomeUIDisplayed;

    bool IsClassic() const { return _variant == HomeVariant::Classic; }
    /// A match is loading, or has been paid for and waits for the guard. Further requests are dropped.
    bool IsCommitted() const { return _leaving || _paidRequest.IsRunning(); }

    // Dropped while the guard is up.
    void Play(bool forcePirateMap = false);
    void PlaySpecialMode(const GameModeParameters& mode);
    void BonusPlayButtonClick();

    // These have cost a video or a ticket, so they wait for the guard instead.
    void PlayPaid();
    void PlayBigger();
    void PlayWithAvailablePowerUp();

    /// Past the guard, but through the offline gate.
    void LaunchGame();
    void LaunchGame(const GameModeParameters& mode);

    void OnChangeGameMode();
    void OnChangeSkin();
    /// Does nothing in the second home.
    void DisplayHomeUI(bool state);

    /// Pays the XP now and shows it on the rank bar.
    void AddXpExternal(int amount, const std::string& source);
    /// Shows the rank and cashes a pending reward. The second home leaves it pending.
    void UpdateRankBar();

private:
    void OnCreate() override;
    void OnStart() override;
    /// After the maps, which choose the match, and the arrival popups, which this waits for.
    int StartOrder() const override { return START_ORDER; }

    void ShowPopups();
    void InitializeLevel();
    void InitializePlay();
    void InitializeHole();
    void ShowRankChange(int rankBefore);

    bool AcceptsPlay() const { return _guard.HasPassed() && !IsCommitted(); }
    void LaunchWhenGuardEnds(std::function<void()> prepare);
    engine::Routine AwaitGuard(std::function<void()> prepare);
    void RealStartGame(const GameModeParameters& mode);

    HomeVariant _variant;
    engine::Deadline _guard;
    engine::RoutineHandle _paidRequest;
    bool _leaving = false;
};

} // namespace game
