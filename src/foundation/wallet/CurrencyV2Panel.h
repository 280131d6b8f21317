#pragma once

#include "engine/ui/Canvas.h"
#include "foundation/wallet/BalanceLabel.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "foundation/wallet/CurrencyV2Controller.h"

namespace game {

/// One balance, in a pill that slides in and out as the game state asks, with the rewards that fly to it.
/// It makes its own canvas and lives for the whole run.
class CurrencyV2Panel : public engine::Component {
public:
    static inline engine::Ref<CurrencyV2Panel> CoinsPanel;
    static inline engine::Ref<CurrencyV2Panel> GemsPanel;
    static inline engine::Ref<CurrencyV2Panel> TicketsPanel;

    /// Coins, gems or tickets. One that is not shown during play pops in for a moment when it changes.
    explicit CurrencyV2Panel(CurrencyType currencyType, bool showDuringGameplay = false)
        : _currencyType(currencyType), _showDuringGameplay(showDuringGameplay) {}

    /// Some balance's pill is on the screen, or on its way there: over a match, under the HUD's counters.
    static bool AnyOnScreen();

private:
    static constexpr int USUAL_SPRITE_AMOUNT = 100;

    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Where the pill rests, from the screen's top left.
    engine::Vec2 InSocket() const;
    engine::Vec2 InGameSocket() const;
    engine::Vec2 OutSocket() const;

    void CheckAndShow();
    void Show();
    void Hide();
    void HideInstant();
    void PrepareForMatch(engine::Vec2 position);
    engine::Tween Slide(engine::Vec2 to, engine::Ease ease);
    void OnHidden();

    void PrepareFlight(CurrencyType type, const RewardFlight& flight);
    void UpdateCurrencyValue(int value);
    void PopIn();
    void FlyIn();
    void ShowBalanceWithPunch();
    int Balance() const { return CurrencyV2Controller::GetCurrencyAmount(_currencyType); }

    CurrencyType _currencyType;
    bool _showDuringGameplay;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::Rect> _content;
    engine::Ref<BalanceLabel> _value;
    engine::Ref<engine::SceneObject> _plusIcon;
    engine::Ref<CoinAnimScript> _animScript;
    /// Until its first sprite has landed.
    std::optional<RewardFlight> _pendingFlight;
    /// It has finished sliding in.
    bool _isShowing = false;
    /// It has slid in on the home, and not begun to slide out.
    bool _isVisible = false;
    /// Put away at once by a load: the screen that comes next shows it in its place from the first frame.
    bool _appearsInPlace = true;
};

} // namespace game
