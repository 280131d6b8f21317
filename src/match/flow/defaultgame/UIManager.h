#pragma once

#include "match/flow/ModeUIManager.h"

namespace game {
class UIDeath;
}

namespace game::defaultgame {

/// The screens of the timed match: `scene.Create("UI").Add<UIManager>()` makes them all.
class UIManager final : public ModeUIManager {
public:
    static inline engine::Ref<UIManager> Instance;

    /// From 0; -1 until the match ends.
    int endGamePosition = -1;
    bool eaten = false;

    UIDeath& DeathComponent() const;

    bool IsDeathPanelShowing() const override;
    void SetKiller(const Hole& killer) override;
    void OnGameEnd(bool wasEaten, int position) override;
    void ShowHalfTime(int timeLeft) override;

private:
    void Build() override;
    void OnCreate() override;
    bool ShowsTutorial() const override;

    engine::Ref<UIDeath> _death;
};

} // namespace game::defaultgame
