#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"

#include <cstdint>

namespace game::endless {

/// The endless scene's screen: level bar, counters, win panel, coin and gem panels, the upgrade row's arrows
/// and the fading of the power-up buttons under the hole. Not the match's HUD of the same name.
class UIManager final : public engine::SingletonMB<UIManager> {
public:
    /// Raised at the end of a level-up zoom, and at the end of every UpdatePoints; the upgrade buttons
    /// refresh.
    engine::Signal<> zoomedOut;
    engine::Signal<> updatePrice;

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
    void SetSlider(float f);
    /// The level bar's target, 0 to 1 (the gift car waits for a quarter to three quarters).
    float SliderTarget() const;
    void SetSliderTarget(float value);
};

/// The screen-cleared toast; shows once a level.
class AnnounceToast final : public engine::SingletonMB<AnnounceToast> {
public:
    bool canShow = true;
    void Show();
    void Hide();
    void AddScore();
};

/// The level-up toast, with the new level's model.
class ToastManager final : public engine::SingletonMB<ToastManager> {
public:
    void Show();
    void Hide();
    void AddScore();
};

} // namespace game::endless
