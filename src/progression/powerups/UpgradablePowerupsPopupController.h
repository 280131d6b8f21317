#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/ScrollView.h"
#include "foundation/services/PowerUpType.h"
#include "foundation/state/GameState.h"
#include "home/footer/FooterPage.h"

#include <vector>

namespace game {

class CoinsDailyButton;
class UpgradablePowerupView;

namespace theme {
class Counter;
}

/// The power-up upgrade page: a row for each enabled power-up, with its bar and its upgrade button, the coin
/// balance, and a video button for coins that shakes when a press cannot pay. It is the footer's Powerups tab
/// in the second home, and pops up in the classic one.
class UpgradablePowerupsPopupController final : public FooterPage {
public:
    /// How far each row's icon waits before it pops in, in seconds.
    static constexpr float FIRST_ROW_DELAY = 0.2f;
    static constexpr float ROW_DELAY_STEP = 0.1f;

    static inline engine::Ref<UpgradablePowerupsPopupController> Instance;

    /// `footerLayout`: the page of a footer tab, which slides.
    explicit UpgradablePowerupsPopupController(bool footerLayout);

    /// The enabled power-ups, as the page lists them: Magnet, Shrink, Speed, Bigger, MoreTime.
    static std::vector<PowerUpType> ShownOrder();

    /// The classic home's way: it pops up, and hiding returns to `from`.
    void Show(GameState from);
    /// From the footer, coming in from the side `dir`; a close still under way is called off.
    void Show(GameState from, int dir);
    /// The footer left the tab: it slides out towards `dir`, and the next screen sets the state.
    void CALLBACK_BUTTON_Close(int dir);
    void Hide();

    void RefreshView();
    void NotEnoughCoinsAnim();

    /// The rows on show, top to bottom.
    std::vector<const UpgradablePowerupView*> Rows() const;
    const CoinsDailyButton& VideoButton() const { return *_coinsDaily; }

private:
    void BuildBody(engine::ui::Rect& body) override;
    void BuildVideoButton(engine::SceneObject& rows);
    void OnCloseTapped() override;
    void Opened(GameState from);
    void OnCoinsChanged(int coins);
    void PopVideoButton();
    void ScrollToAffordable();

    bool _footerLayout;
    GameState _from = GameState::Home;
    engine::Ref<theme::Counter> _coins;
    engine::Ref<engine::ui::Rect> _rvButton;
    engine::Ref<CoinsDailyButton> _coinsDaily;
    engine::Ref<engine::ui::ScrollView> _scroll;
    std::vector<engine::Ref<UpgradablePowerupView>> _powerups;
    engine::RoutineHandle _crossPromotion;
    engine::Tween _scrollMotion;
};

} // namespace game
