#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

class UICounter;

/// Celebrates the player's kills with a banner: a skull for each, a wording that grows with their number, and
/// the points of the present burst.
class EmphasizeKillsController final
    : public engine::SingletonMB<EmphasizeKillsController, ui::Placeable<EmphasizeKillsController>> {
public:
    /// Holes show their kills above their names.
    static constexpr bool SHOW_ON_PLAYER = true;

    /// The feature decides which of the two counters shows.
    EmphasizeKillsController(UICounter& newKillCount, UICounter& oldKillCount);

    /// `count` is the player's kills in the match, and `pts` what this one gave.
    void Show(int count, int pts);

private:
    void Build() override;
    void OnStart() override;

    void ScheduleSounds();
    void Tint(engine::Color skinColor);
    void PlayBanner();
    void ShowSkulls(int count);

    engine::Ref<UICounter> _newKillCount;
    engine::Ref<UICounter> _oldKillCount;
    engine::Ref<ui::CanvasGroup> _skullsCanvas;
    engine::Ref<ui::Label> _killText;
    engine::Ref<ui::Label> _pointsText;
    engine::Ref<ui::Rect> _skulls;
    /// What is still to come of the last kill: its sounds, and the end of the burst.
    engine::Tween _aftermath;
    float _pitch = 1;
    int _sum = 0;
};

} // namespace game
