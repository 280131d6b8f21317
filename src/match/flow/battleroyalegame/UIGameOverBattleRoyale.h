#pragma once

#include "match/flow/results/GameOverScreen.h"

namespace game {
class Hole;
class PlaceBanner;
} // namespace game

namespace game::battleroyalegame {

/// The player's place and reward, over a portrait of the hole that had the last bite.
class UIGameOverBattleRoyale final : public GameOverScreen {
public:
    static inline engine::Ref<UIGameOverBattleRoyale> Instance;

    /// Before Show, for a defeat.
    void SetKiller(const Hole& killer);
    /// `rank` counts from 0.
    void Show(bool victory, int rank);

private:
    void Build() override;
    void OnCreate() override { Instance = this; }
    void ShowPlace(int rank);

    engine::Ref<PlaceBanner> _banner;
    /// Behind the winner only.
    engine::Ref<ui::Image> _rays;
    engine::Ref<ui::Image> _portrait;
    engine::Ref<ui::Label> _killerText;
    engine::Ref<ui::Label> _survivorText;
    engine::Ref<ui::Label> _killsText;
};

} // namespace game::battleroyalegame
