/*
 * The battle royale's end of the match view: the private overrides are reached through the base
 * class, which decides when to build the HUD or open the end screen.
 */
#pragma once

#include "match/flow/ModeUIManager.h"

namespace game::battleroyalegame {

class UIGameOverBattleRoyale;

/// The screens of the battle royale.
class UIManager final : public ModeUIManager {
public:
    static inline engine::Ref<UIManager> Instance;

    void SetPlayerCount(int count) override;
    void SetKiller(const Hole& killer) override;

private:
    void Build() override;
    void OnCreate() override;
    bool ShowsMatchmaking() const override;
    void AddEventScore();
    void ShowGameOver(bool eaten, int position) override;
    void HideEndScreens() override;

    // Build creates both, so the setters and the end-screen calls need it to have run.
    engine::Ref<UICounter> _playerCounter;
    engine::Ref<UIGameOverBattleRoyale> _gameOver;
};

} // namespace game::battleroyalegame
