#pragma once

#include "endless/hud/AnnounceToast.h"
#include "endless/hud/ToastManager.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::ui {
class Canvas;
class CanvasGroup;
class Label;
class ScrollView;
} // namespace engine::ui

namespace game::theme {
class Counter;
}

namespace game {
namespace ui = engine::ui;
}

namespace game::endless {

class AddScoreText;
class CurrencyPanel;
class LevelSlider;
class WinPanel;

/// The endless scene's screen: level bar, counters, win panel, coin and gem panels and the fading of the
/// power-up buttons under the hole, and the upgrade row's scroll and arrows, which the row hands over as it
/// starts. Not the match's HUD of the same name.
///
/// The top 150 units are its own: the back control at the left, the star counter at the right, the level and
/// its bar between them. The coin and gem panels slide in from the right edge just under them.
class UIManager final : public engine::SingletonMB<UIManager, ui::Widget> {
public:
    /// Raised at the end of a level-up zoom, and at the end of every UpdatePoints; the upgrade buttons
    /// refresh.
    engine::Signal<> zoomedOut;
    engine::Signal<> updatePrice;

    /// What the star counter shows while it counts toward the balance.
    std::int64_t lazyPoints = 0;
    /// On a canvas of its own, over everything else of the scene.
    engine::Ref<WinPanel> winPanel;

    void AddPointsToSlider(std::int64_t point);
    void UpdateLevelPoints();
    void SetNeededPointsText(std::int64_t neededPoints);
    /// The level text.
    void NextLevel();
    /// Counts the star counter toward the balance.
    void UpdatePoints();
    /// The counter shows the balance at once, as a plain number.
    void ShowPointsPlain();
    /// Stops the game's time until CloseWinMenu.
    void OpenWinMenu();
    void CloseWinMenu();
    void ShowCoins();
    void ShowGems();
    void HideCoins();
    void HideGems();
    void SetSlider(float f);
    /// The level bar's target, 0 to 1 (the gift car waits for a quarter to three quarters).
    float SliderTarget() const;
    void SetSliderTarget(float value);

    /// The two power-up buttons: each fades to 0.3 while the hole is under its area.
    void SetPowerUpAreas(engine::Ref<ui::Rect> powerUpRect, engine::Ref<ui::CanvasGroup> powerUpCanvas,
                         engine::Ref<ui::Rect> powerUp2Rect, engine::Ref<ui::CanvasGroup> powerUp2Canvas);

    /// Of the upgrade row's width, per tap on an arrow.
    static constexpr float ARROW_STEP = 0.3f;

    /// The upgrade row's scroll and its arrows; from then on the arrows show only where it can go.
    void SetUpgradeScroll(engine::Ref<ui::ScrollView> scroll, engine::Ref<ui::CanvasGroup> left,
                          engine::Ref<ui::CanvasGroup> right);
    /// Each arrow shows while the row can scroll its way.
    void ScrollUpdate();
    void ScrollRight(float /*unused*/ = 0);
    void ScrollLeft(float /*unused*/ = 0);

    /// A "+N" rising from a point of the field; AddScoreText::Show is the way in.
    AddScoreText& AddFloatingText(engine::Vec3 at, std::string text);
    /// Where a point of the field is drawn, in units from the middle of this screen; none without a camera.
    std::optional<engine::Vec2> WorldToHud(engine::Vec3 point) const;

    LevelSlider& Slider() const { return *_levelSlider; }
    theme::Counter& PointsCounter() const { return *_pointsText; }
    CurrencyPanel& CoinsPanel() const { return *_coinsPanel; }
    CurrencyPanel& GemsPanel() const { return *_gemsPanel; }

private:
    struct ScrollArrow {
        engine::Ref<ui::CanvasGroup> group;
        bool shown = true;
    };

    struct PowerUpArea {
        engine::Ref<ui::Rect> rect;
        engine::Ref<ui::CanvasGroup> canvas;
    };

    void Build() override;
    void BuildTopBand();
    void OnCreate() override;
    void OnUpdate() override;
    void ShowProgress();
    void FadePowerUp(const PowerUpArea& area, engine::Vec2 hole);
    void ShowArrow(ScrollArrow& arrow, bool show);
    void ScrollBy(float step);

    std::int64_t _needed = 1;
    engine::Ref<ui::Canvas> _canvas;
    engine::Ref<ui::Rect> _texts;
    engine::Ref<LevelSlider> _levelSlider;
    engine::Ref<ui::Label> _levelText;
    engine::Ref<theme::Counter> _pointsText;
    engine::Ref<CurrencyPanel> _coinsPanel;
    engine::Ref<CurrencyPanel> _gemsPanel;
    std::array<PowerUpArea, 2> _powerUps;
    engine::Ref<ui::ScrollView> _upgradeScroll;
    ScrollArrow _leftArrow;
    ScrollArrow _rightArrow;
    std::vector<engine::Ref<AddScoreText>> _floating;
    engine::Tween _count;
};

} // namespace game::endless
