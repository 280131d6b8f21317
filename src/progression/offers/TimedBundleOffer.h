#pragma once

#include "engine/core/DateTime.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/state/GameState.h"
#include "progression/offers/SpecialOfferRotation.h"

#include <optional>
#include <string_view>

namespace game {

class SpecialOfferSideButton;
class SpecialOfferTimer;

namespace theme {
class Popup;
}

/// When a timed bundle starts and for how long it runs, from either version's configuration.
struct SpecialOfferSchedule {
    int firstAppearanceSession = 0;
    /// Games before the offer acts at all.
    int firstTimeAppearance = 0;
    int appearanceRateInHours = 24;
    int durationInMinutes = 5;
    SpecialOfferRotation rotation;
};

/// Both versions' configurations have these fields.
template <class Config>
SpecialOfferSchedule ScheduleOf(const Config& config) {
    return {config.FirstAppearanceSession, config.FirstTimeAppearance, config.AppearanceRateInHours,
            config.DurationInMinutes, SpecialOfferRotation::Of(config)};
}

/// What tells the two versions apart, as data.
struct SpecialOfferSettings {
    /// In the log.
    std::string_view tag;
    std::string_view showEvent;
    std::string_view lastShowKey;
    std::string_view counterKey;
    GameState state;
    bool withOutline;
    bool withCurrencies;
    /// The third version checks as it is switched on; the second once it has started.
    bool checksWhenEnabled;
    /// The third version's card shrinks away; the second's pops back up as it fades.
    bool shrinksAway;
    /// How the popup fades as it closes: the third version's evenly, the second's slowing down at the end.
    engine::Ease closingFade;
};

/// A timed bundle offer on the home, shared by the special offers V2 and V3: a character not owned, a map not
/// bought and some XP (and coins and gems), offered now and then for a few minutes. It opens by itself as an
/// offer starts, counts down on its popup and on a side button, which opens it again, and buys nothing: it
/// shows and closes. Each offer walks one step further through the configured lists.
class TimedBundleOffer : public engine::ui::Widget {
public:
    engine::DateTime LastOfferShowDate() const;
    void SetLastOfferShowDate(engine::DateTime moment) const;
    int Counter() const;
    void SetCounter(int counter) const;

    /// Switched on, enough games played, and the last offer has not run out.
    bool IsOfferActive() const;
    /// Also brings back the side button of an offer that runs, without the popup.
    void CheckAndShow();
    std::optional<SpecialOfferData> GenerateOffer(int counter) const;
    /// Starts both countdowns and shows the side button.
    void SetupDuration();
    void Show();
    void Hide();
    void CALLBACK_BUTTON_OnClosePressed() { Hide(); }

    const std::optional<SpecialOfferData>& CurrentOffer() const { return _currentOffer; }
    engine::DateTime Expiration() const;
    bool IsPopupShown() const;

protected:
    explicit TimedBundleOffer(SpecialOfferSettings settings) : _settings(settings) {}

    /// Its own switch on, and no later version's.
    virtual bool IsSwitchedOn() const = 0;
    virtual SpecialOfferSchedule Schedule() const = 0;
    virtual SpecialOfferSideButton* SideButton() const = 0;

private:
    void Build() override;
    void BuildStage(engine::ui::Stack& card);
    void BuildRewards(engine::ui::Stack& card);
    void BuildTimer(engine::ui::Stack& card);
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    bool IsAwake() const;
    bool IsRunning() const;
    bool MayStart() const;
    void ShowContents(const SpecialOfferData& offer);
    void ShowMap(const std::string& mapId);

    SpecialOfferSettings _settings;
    std::optional<SpecialOfferData> _currentOffer;
    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::ui::Image> _skinIcon;
    engine::Ref<engine::ui::Image> _skinIconOutline;
    engine::Ref<engine::ui::Label> _skinName;
    engine::Ref<engine::ui::Rect> _mapGo;
    engine::Ref<engine::ui::Image> _mapPreview;
    engine::Ref<engine::ui::Label> _mapName;
    engine::Ref<engine::ui::Label> _xpValue;
    engine::Ref<engine::ui::Label> _coinsValue;
    engine::Ref<engine::ui::Label> _gemsValue;
    engine::Ref<engine::SceneObject> _particles;
    engine::Ref<SpecialOfferTimer> _timerController;
    engine::RoutineHandle _promoHider;
    engine::Tween _closing;
};

/// One version, with its own side button. A second one made destroys itself.
template <class Self, class Button>
class TimedBundleOfferOf : public TimedBundleOffer {
public:
    static inline engine::Ref<Self> Instance;

protected:
    using TimedBundleOffer::TimedBundleOffer;

    SpecialOfferSideButton* SideButton() const override { return Button::Instance.Get(); }

private:
    void OnCreate() override {
        if (Instance) {
            Object().Destroy();
            return;
        }
        Instance = static_cast<Self&>(*this);
        if (Button* button = Button::Instance.Get()) {
            button->Pressed.Connect(this, &TimedBundleOffer::Show);
        }
    }
};

} // namespace game
