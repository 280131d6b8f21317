/*
 * Offers XP for a video and limits how often it can be taken. Show picks the ready or the waiting
 * state from the stored time of the last allowed use. A watched video returns through OnRvWatched,
 * which counts the use, starts the cooldown if it was the last, pays through RankManager and sends
 * tokens to the current character cell.
 */
#include "progression/characters_unlocking/XpDailyButton.h"

#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/persistence/SavedDateTime.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "progression/characters_unlocking/CharacterCellView.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

const CharactersUnlockingConfig& Config() {
    return Configs().charactersUnlocking;
}

std::string AmountText() {
    return fmt::format("+{}<sprite name=Star>", XpDailyButton::GetXp());
}

} // namespace

int XpDailyButton::GetXp() {
    const std::vector<int>& progression = Config().XPProgression;
    if (progression.empty()) {
        // This also keeps size() - 1 below from wrapping round on an empty table.
        return Config().DailyXpMin;
    }
    const int rank = RankManager::Instance ? RankManager::Instance->CachedRank() : 0;
    // Ranks past the end use the last entry: rank 12 in a table of 10 reads index 9.
    const int base = progression[std::clamp<std::size_t>(rank, 0, progression.size() - 1)];
    float xp = Config().DailyXpPercentage * static_cast<float>(base);
    if (xp < static_cast<float>(Config().DailyXpMin)) {
        xp = static_cast<float>(Config().DailyXpMin);
    } else if (xp > static_cast<float>(Config().DailyXpMax)) {
        xp = static_cast<float>(Config().DailyXpMax);
    }
    // Drops the units, so 127 becomes 120. It comes after the limits, so they are rounded too.
    return static_cast<int>(xp / 10) * 10;
}

DateTime XpDailyButton::CooldownEnd() {
    // Worked out from the stored start at each call, so a change to the configured hours also
    // moves a cooldown under way.
    return SavedDateTime::Read(LAST_REWARD_KEY).AddHours(Config().DailyXpCooldownInHours);
}

bool XpDailyButton::IsCoolingDown() {
    return CooldownEnd() > DateTime::Now();
}

void XpDailyButton::OnCreate() {
    _timer = _timerText->Object().Add<SpecialOfferTimer>(*_timerText);
    _coinAnimScript = _flightLayer->AddChild<CoinAnimScript>("xpFlight", theme::StarIcon());
    _button->OnTap(this, &XpDailyButton::CALLBACK_BUTTON_WatchRV);
}

void XpDailyButton::Show() {
    _button->SetText(AmountText());
    IsCoolingDown() ? SetupCooldown() : SetupRV();
}

void XpDailyButton::SetupRV() {
    _timerText->SetVisible(false);
    _button->SetInteractable(true);
    // Also sent when a cooldown runs out, since the timer's callback ends here.
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(PLACEMENT, true);
}

void XpDailyButton::SetupCooldown() {
    _timerText->SetVisible(true);
    _button->SetInteractable(false);
    _timer->Initialize(
        CooldownEnd(), this, [this] { SetupRV(); }, false);
}

void XpDailyButton::CALLBACK_BUTTON_WatchRV() {
    // Checked again at the tap, whatever state the button was last drawn in.
    if (!IsCoolingDown()) {
        StartRoutine(HandleRvClick(
            this, [this](bool rewarded) { OnRvWatched(rewarded); }, std::string(PLACEMENT)));
    }
}

/// The uses go in a row: the rest starts with the last one allowed.
void XpDailyButton::OnRvWatched(bool rewarded) {
    // An unfinished video, or one with no manager to pay it, uses up nothing.
    if (!rewarded || !RankManager::Instance) {
        return;
    }
    const int uses = Preferences::GetInt(USES_KEY) + 1;
    // With a maximum of 3, the first two videos store 1 and 2; the third starts the cooldown and
    // resets the count.
    if (uses >= Config().DailyXpMaxUses) {
        SavedDateTime::Write(LAST_REWARD_KEY, DateTime::Now());
        Preferences::SetInt(USES_KEY, 0);
        // Must follow the write, because the timer's end is read back from storage.
        SetupCooldown();
    } else {
        Preferences::SetInt(USES_KEY, uses);
    }
    // GetXp is evaluated before the payment can change the rank.
    RankManager::Instance->AddXpReward(GetXp(), {}, PLACEMENT, true);
    FlyToTheCellInProgress();
    OptimizationCustomEventTrackerWrapper::TrackClickEvent(PLACEMENT, true);
    _button->SetText(AmountText());
}

/// The amount is asked again: a reward that completed a rank may have changed it.
void XpDailyButton::FlyToTheCellInProgress() {
    CharacterCellView* cell = CharacterCellView::CurrentTarget.Get();
    // The XP is already paid by now; without an active cell just the animation is skipped.
    if (!cell || !cell->Object().IsActive()) {
        return;
    }
    const int xp = GetXp();
    // The cell takes the amount first and returns the medal that the tokens fly to.
    SceneObject& medal = cell->AddXp(xp);
    _coinAnimScript->PlayAnim({.coinCount = xp,
                               .startPos = _button->GetRect().ScreenCenter(),
                               .target = medal,
                               .shakeTarget = true});
}

} // namespace game
