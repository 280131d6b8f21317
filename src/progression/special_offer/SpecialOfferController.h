#pragma once

#include "engine/core/DateTime.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string_view>

namespace game {

class SpecialOfferButton;
class SpecialOfferTimer;

namespace theme {
class Button;
class Popup;
} // namespace theme

/// The first special offer: a popup over the home that gives the map Mars for a few minutes. It starts at
/// most once every `AppearanceRateInHours`, from the player's second session on and only after a game of
/// this session, and counts down in the popup and on its side button, which reopens it. Once accepted it
/// never comes again. It stands aside for the later special offers.
class SpecialOfferController final : public engine::Component {
public:
    static constexpr std::string_view TAG = "SpecialOffer";
    /// When the offer last started, in local time.
    static constexpr std::string_view SPECIAL_OFFER_LAST_SHOW_KEY =
        "Kavrin.Optimization.SpecialOffer.LastShow";
    /// 1 once the map has been given.
    static constexpr std::string_view GRANTED_KEY = "Kavrin.Optimization.SpecialOffer.Granted";
    static constexpr std::string_view MAP_ID = "Mars";
    /// Of the popup coming and going, in seconds.
    static constexpr float FADE_SECONDS = 0.35f;
    static constexpr float POPUP_SCALE = 0.92f;
    /// The close button waits this long, in seconds, before it grows in.
    static constexpr float CLOSE_DELAY = 3;

    static inline engine::Ref<SpecialOfferController> Instance;

    explicit SpecialOfferController(SpecialOfferButton& button);

    /// It is switched on, and its last start is less than its duration ago.
    static bool IsOfferActive();
    static bool IsGranted();
    /// The earliest date when it has never started, or the saved text cannot be read.
    static engine::DateTime LastOfferShowDate();

    void CheckAndShow();
    void Show();
    void Hide();
    void CALLBACK_BUTTON_OnClosePressed() { Hide(); }
    /// The accept button: gives the map, once.
    void OnCompletePurchase();
    bool IsShown() const { return _shown; }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildBundle();
    void BuildPrices(engine::SceneObject& card);
    void BuildTimer(engine::SceneObject& card);

    /// Whether this offer runs at all: switched on, and neither later offer is.
    static bool IsLive();
    static engine::DateTime Expiration();
    static bool IsRunningAt(engine::DateTime now);
    void SetupDuration();
    void GrowCloseButton();

    engine::Ref<SpecialOfferButton> _button;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::ui::Label> _price;
    engine::Ref<engine::ui::Label> _previousPrice;
    engine::Ref<SpecialOfferTimer> _timerController;
    engine::Ref<theme::Button> _closeButton;
    engine::Ref<theme::Button> _acceptButton;
    engine::RoutineHandle _crossPromotion;
    engine::Tween _transition;
    engine::Tween _closeGrowth;
    bool _listening = false;
    bool _shown = false;
};

} // namespace game
