/*
 * Offers a power-up for the next match in a bubble that stays hidden until a video can be played.
 * Enabling the component hides the bubble, checks the configuration and starts a routine that
 * polls for a video, draws a power-up and then reveals the bubble. A tap runs the video flow,
 * whose result comes back through a callback that starts the match. The drawn power-up is held in
 * the component between those steps, and the last draw is also saved in the preferences so that
 * the next one can differ.
 */
#include "progression/powerups/StartPowerupButton.h"

#include "match/core/ports/LiveOpsPorts.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "home/HomeManager.h"
#include "match/core/powerups/PowerUpManager.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float BUBBLE_SIZE = 112;

/// In the order of PowerUpType, from Bigger.
constexpr std::array<const char*, 5> LABELS{"<size=65%>开局</size>\n变大", "<size=65%>开局</size>\n变小",
                                            "<size=65%>开局</size>\n加磁铁", "<size=65%>开局</size>\n加速",
                                            "<size=65%>开局</size>\n加时间"};

// Guards both the numbers read from the configuration and the index into LABELS. It relies on the
// power-ups being consecutive values from Bigger to MoreTime.
bool IsPowerUp(int value) {
    return value >= static_cast<int>(PowerUpType::Bigger) && value <= static_cast<int>(PowerUpType::MoreTime);
}

// The show event and the video request both take their name from here, so the two can be matched
// in the reports.
std::string PlacementOf(PowerUpType type) {
    return fmt::format("start_powerup{}", POWER_UP_TYPES.NameOf(type));
}

} // namespace

StartPowerupButton& StartPowerupButton::AddTo(SceneObject& parent, Vec2 anchor, Vec2 offset) {
    // The offer waits on a holder that stays on, since the bubble is off until a video is ready.
    ui::Rect& holder = theme::AddRect(parent, "startPowerupOffer").Sized(BUBBLE_SIZE).At(anchor, offset);
    auto& bubble = theme::AddTile(holder, "startPowerup", theme::PAPER).Sized(BUBBLE_SIZE);
    auto& icon = theme::AddIcon(bubble.Face(), "icon", {}, 60).At(ui::TOP, {0, -6});
    auto& text = theme::AddText(bubble.Face(), "text", "", 22).Wide(BUBBLE_SIZE - 8).At(ui::BOTTOM, {0, 8});
    theme::AddIcon(bubble.Face(), "video", theme::VideoIcon(), 34).At(ui::TOP_RIGHT, {6, 6});
    bubble.SetVisible(false);
    return holder.Object().Add<StartPowerupButton>(bubble, icon, text);
}

void StartPowerupButton::OnCreate() {
    _powerupBubble->OnTap(this, &StartPowerupButton::CALLBACK_BUTTON_OnClick);
}

bool StartPowerupButton::IsBubbleShown() const {
    return _powerupBubble->Object().IsActiveSelf();
}

void StartPowerupButton::OnEnable() {
    // The chest room's keys line up with the bubble.
    ChestroomPort::Get().SetInSocketYPosition(_powerupBubble->GetRect().ScreenCenter().y);
    // Hidden before the conditions are checked, so a bubble left over from an earlier enable does
    // not stay up when the offer no longer applies.
    _powerupBubble->SetVisible(false);
    const StartPowerupConfig& config = Configs().startPowerupConfig;
    // The list must hold a valid entry here, because GetRandomPoweurUp draws from it later without
    // checking for an empty one.
    if (!Configs().rebornMainScreenConfig.IsEnable() && config.IsEnabled &&
        OptimizationHelper::HasPlayed(config.FirstTimeAppearance) && !Candidates().empty()) {
        StartRoutine(CheckRVRoutine());
    }
}

Routine StartPowerupButton::CheckRVRoutine() {
    while (!SDKManager::IsAdReady("")) {
        co_await Seconds(CHECK_SECONDS);
    }
    // Drawn only once a video is ready, so waiting in vain neither changes the saved offer nor
    // reports a show. The contents are set before the bubble appears, so it does not pop up blank.
    SetupButton(GetRandomPoweurUp());
    _powerupBubble->SetVisible(true);
    Tween::Scale(_powerupBubble->Object(), 1, 0.35f).From(0).Eased(Ease::OutBack);
}

std::vector<PowerUpType> StartPowerupButton::Candidates() {
    std::vector<PowerUpType> candidates;
    for (const int value : Configs().startPowerupConfig.Powerups) {
        if (IsPowerUp(value)) {
            candidates.push_back(static_cast<PowerUpType>(value));
        } else {
            Log::Warning("StartPowerupConfig: {} is not a power-up; it is left out", value);
        }
    }
    return candidates;
}

PowerUpType StartPowerupButton::GetRandomPoweurUp() {
    std::vector<PowerUpType> candidates = Candidates();
    const int lastUsed = Preferences::GetInt(LAST_USED_KEY, -1);
    // A saved -1 means that nothing has been offered yet. A list of one keeps its entry even if it
    // was the last offer, so there is still something to draw. With Bigger, Shrink and Speed in
    // the list and Shrink saved, the draw is between Bigger and Speed.
    if (lastUsed != -1 && candidates.size() > 1) {
        const auto last = std::ranges::find(candidates, static_cast<PowerUpType>(lastUsed));
        if (last != candidates.end()) {
            candidates.erase(last);
        }
    }
    const PowerUpType chosen = GetRandom(candidates);
    // Saved at the draw and not at the tap, so an offer the player ignored also counts as the last
    // one.
    Preferences::SetInt(LAST_USED_KEY, static_cast<int>(chosen));
    return chosen;
}

void StartPowerupButton::SetupButton(PowerUpType powerup) {
    _powerup = powerup;
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(PlacementOf(powerup), true);
    _powerupIcon->SetSprite(ServiceLocator::GetPowerupIcon(powerup));
    if (IsPowerUp(static_cast<int>(powerup))) {
        // Bigger has the value 1 and takes label 0. The check above keeps None and other outside
        // values from indexing past the array.
        _powerupText->SetText(Tr(LABELS[static_cast<std::size_t>(powerup) - 1]));
    }
}

void StartPowerupButton::CALLBACK_BUTTON_OnClick() {
    // A match already paid for waits for the home's guard; a second press would pay twice.
    if (_powerup != PowerUpType::None && !HomeManager::Instance->IsCommitted()) {
        StartRoutine(HandleRvClick(
            this, [this](bool rewarded) { OnVideoWatched(rewarded); }, PlacementOf(_powerup)));
    }
}

void StartPowerupButton::OnVideoWatched(bool rewarded) {
    // The home may have gone while the video played, so it is looked up again here. Without a
    // reward nothing starts, and the bubble keeps its offer.
    if (!rewarded || !HomeManager::Instance) {
        return;
    }
    // Both wait for the home's guard rather than drop a start that has been paid for.
    if (_powerup == PowerUpType::Bigger) {
        HomeManager::Instance->PlayBigger();
    } else {
        // The starter is set before the match is requested, so that it is in place whenever the
        // home lets the start through. Bigger has its own way in and leaves the starter untouched.
        PowerUpManager::starter = _powerup;
        HomeManager::Instance->PlayPaid();
    }
}

} // namespace game
