/*
 * Works out the XP earned while the player was away, offers it in a popup and pays it out.
 * Initialize decides whether anything is due and opens the popup through Animate. Both buttons end
 * in CALLBACK_Claim, which pays and starts AnimateAway, and Deactivate then gives the home back.
 * _payable lets one claim through per showing, while _showing lasts until the closing animation is
 * done.
 */
#include "home/offline/OfflineRewards.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "home/HomeManager.h"
#include "home/rank/HomeLevel.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

/// Where every profile save writes its time.
constexpr std::string_view LAST_SAVE_KEY = "L}";
/// Of the popup coming in, in seconds: the dim fades, then the card grows.
constexpr float FADE_IN = 0.3f;
constexpr float DIM_ALPHA = 0.5f;

/// Only the classic home has one.
HomeLevel* RankBar() {
    // Null when there is no home at all or when the home has no bar, so callers must check it.
    return HomeManager::Instance ? HomeManager::Instance->references.level.Get() : nullptr;
}

} // namespace

// At 10 points an hour, 7 hours 50 minutes give 70, and a clock set back by 3 and a half hours
// gives -30.
int OfflineRewards::RewardFor(DateTime since, DateTime now, int pointsPerHour) {
    // Whole hours, fractions dropped towards zero: a clock set back gives a negative reward, shown as none.
    return pointsPerHour * static_cast<int>(std::trunc((now - since).TotalHours()));
}

// Writes the present time to the preferences only; CALLBACK_Claim later copies it from there into
// the profile. An unreadable saved time returns before that write, with no reward.
int OfflineRewards::CalculateReward() {
    const auto since = DateTime::Parse(PlayerData::Instance().LastTimeRewarded());
    if (!since) {
        Log::Warning("Offline rewards: the last save time '{}' cannot be read",
                     PlayerData::Instance().LastTimeRewarded());
        return 0;
    }
    const DateTime now = DateTime::UtcNow();
    Preferences::SetString(LAST_SAVE_KEY, now.ToString());
    return RewardFor(*since, now, _pointsPerHour);
}

void OfflineRewards::Build() {
    Instance = this;
    _canvas = theme::AddCanvas(Object(), "canvas", theme::POPUP_ORDER).Object();
    _popup = theme::AddPopup(*_canvas, "popup", Tr("TXT_OFFLINE_TITLE"), theme::BLUE);
    // Closing takes the single amount: what was earned is never thrown away.
    _popup->AddClose().OnTap(this, &OfflineRewards::CALLBACK_Claim);
    ui::Stack& card = _popup->Card();
    theme::AddText(card, "welcome", Tr("TXT_OFFLINE_WELCOME"), 26).Tinted(theme::MUTED);
    ui::Rect& stage = theme::AddRect(card, "stage").Sized(416, 200);
    theme::AddSunburst(stage, "rays", 320, theme::GOLD.light.WithAlpha(0.5f));
    theme::AddIcon(stage, "moon", theme::Emoji("🌙"), 120);
    _amount = &theme::AddHeading(card, "amount", "0", 56).Tinted(theme::GOLD.dark);
    theme::AddText(card, "xp", Tr("TXT_OFFLINE_XP"), 24).Tinted(theme::MUTED);
    _double = theme::AddButton(card, "double", Tr("TXT_OFFLINE_DOUBLE"), theme::GREEN).WithVideo().Wide(300);
    _double->OnTap(this, &OfflineRewards::CALLBACK_Double);
    theme::AddButton(card, "claim", Tr("TXT_OFFLINE_CLAIM"))
        .Wide(220)
        .OnTap(this, &OfflineRewards::CALLBACK_Claim);
    _canvas->SetActive(false);
}

// Leaves the popup closed when the feature is off, when a match has been played this session, or
// when less than one whole hour has passed.
void OfflineRewards::Initialize() {
    if (!_showing) {
        _canvas->SetActive(false);
    }
    if (!FeatureManager::Config().OfflineEarnings ||
        PlayerData::Instance().CurrentSessionPlayedGamesCount > 0) {
        return;
    }
    _reward = CalculateReward();
    if (_reward <= 0) {
        return;
    }
    _amount->SetText(fmt::format("{}", _reward));
    // The order matters: the home's UI is hidden first, and then the bar alone is brought back.
    if (HomeLevel* level = RankBar()) {
        HomeManager::Instance->DisplayHomeUI(false);
        // The bar stays in sight, to count the claim up.
        level->DisplayWithAnimation(true);
    }
    ServiceLocator::HideSquarePromo();
    Animate();
}

// Restores what AnimateAway left behind, a group that takes no input, a card scaled to 0 and a
// clear dim, so the same popup can open again.
void OfflineRewards::Animate() {
    _payable = true;
    _showing = true;
    _canvas->SetActive(true);
    ui::CanvasGroup& group = _popup->Group();
    group.SetAlpha(1);
    group.SetInteractable(true);
    ui::Image& dim = _popup->Dim();
    _transition.Kill();
    // Joined to the fade but delayed by its length, the card grows from 0.3 to 0.6 seconds.
    _transition =
        Sequence(this)
            .Append(ui::TweenAlpha(dim, DIM_ALPHA, FADE_IN).From(0))
            .Join(Tween::Scale(_popup->Card(), 1, FADE_IN).From(0).Delay(FADE_IN).Eased(Ease::OutBack));
}

void OfflineRewards::CALLBACK_Double() {
    // Tested but not cleared here: CALLBACK_Claim clears it, and would pay nothing if it were
    // already false.
    if (!_payable) {
        return;
    }
    // Held while the video plays, so that a claim meanwhile cannot pay the single amount first.
    _popup->Group().SetInteractable(false);
    // The claim follows whether or not the video was earned. A reward of 70 is paid as 140 after a
    // full video and as 70 otherwise.
    SDKManager::ShowVideo(AnalyticsController::RV_Double_OfflineRewards, this, [this](bool earned) {
        if (earned) {
            _reward *= 2;
            _amount->SetText(fmt::format("{}", _reward));
        }
        CALLBACK_Claim();
    });
}

void OfflineRewards::CALLBACK_Claim() {
    if (!std::exchange(_payable, false)) {
        return;
    }
    AnimateAway();
    PlayerData::Instance().SetLastTimeRewarded(Preferences::GetString(LAST_SAVE_KEY));
    if (HomeManager::Instance) {
        HomeManager::Instance->AddXpExternal(_reward, std::string(XP_SOURCE));
    }
}

void OfflineRewards::AnimateAway() {
    _popup->Group().SetInteractable(false);
    // A claim can come while the popup is still growing, and the opening sequence would then work
    // against the closing one.
    _transition.Kill();
    _transition = Sequence(this)
                      .Append(Tween::Scale(_popup->Card(), 0, ANIMATION_DURATION).Eased(Ease::InBack))
                      .Join(ui::TweenAlpha(_popup->Dim(), 0, ANIMATION_DURATION))
                      .OnComplete(this, [this] { Deactivate(); });
}

void OfflineRewards::Deactivate() {
    // Cleared before Closed fires at the end, so that a listener asking IsShowingNow already gets
    // false.
    _showing = false;
    if (HomeManager::Instance) {
        HomeManager::Instance->DisplayHomeUI(true);
    }
    // A rank-up reached by this claim keeps the screen to itself.
    const HomeLevel* level = RankBar();
    // Without a rank bar there can be no rank-up, so the promo comes back.
    level && level->IsRankUpShowing() ? ServiceLocator::HideSquarePromo()
                                      : ServiceLocator::ShowSquarePromo(0, false);
    _canvas->SetActive(false);
    Closed.Fire();
}

} // namespace game
