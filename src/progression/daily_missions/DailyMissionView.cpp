/*
 * Shows one daily mission as a card that is either in progress, ready to claim or waiting out a
 * cooldown. Build lays out the parts of all three looks once; Initialize then copies a mission in
 * and decides which parts show, and it runs again when the mission is replaced, its countdown ends
 * or a video removes the wait. The card works on its own copy, so claiming and skipping hand that
 * copy to DailyMissionsController, which finds the live entry and returns the one to show next.
 * Two preferences per mission id remember whether the new mark was shown and which count the
 * player last saw, so that the bar can run from the old count to the new one.
 */
#include "progression/daily_missions/DailyMissionView.h"

#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/flow/results/Confetti.h"
#include "platform_bridge/SDKManager.h"
#include "progression/daily_missions/DailyMissionsController.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr float ICON_SIZE = 64;
constexpr float BUTTON_WIDTH = 132;
constexpr float PRIZE_WIDTH = 112;
/// The right-hand room that the prize or the buttons take, and the card's inner margin.
constexpr float ACTION_ROOM = BUTTON_WIDTH + 16;
constexpr float MARGIN = 14;
constexpr float TEXT_WIDTH = 258;
/// Before the count starts to run, and how long it runs, in seconds.
constexpr float COUNT_DELAY = 0.5f;
constexpr float COUNT_SECONDS = 0.5f;
constexpr float POP_SECONDS = 0.3f;
constexpr float MARK_DELAY = 0.3f;
constexpr float SKIP_DELAY = 0.3f;
constexpr float MARK_SECONDS = 0.35f;

// Pairs a kind of mission with its picture. A kind without a row here still gets an icon, the
// clipboard of IconOf.
struct KeyIcon {
    DailyMissionKey key;
    const char* emoji;
};

constexpr std::array KEY_ICONS{
    KeyIcon{DailyMissionKey::WinGame, "🏆"},
    KeyIcon{DailyMissionKey::EatCoins, "🪙"},
    KeyIcon{DailyMissionKey::EatGems, "💎"},
    KeyIcon{DailyMissionKey::EatKeys, "🔑"},
    KeyIcon{DailyMissionKey::CollectStickers, "🏷️"},
    KeyIcon{DailyMissionKey::UnlockSkin, "🎭"},
    KeyIcon{DailyMissionKey::KillPlayers, "😈"},
    KeyIcon{DailyMissionKey::PlayGame, "🎮"},
    KeyIcon{DailyMissionKey::UsePowerUp, "⚡"},
    KeyIcon{DailyMissionKey::UpgradeAnyPowerup, "⏫"},
    KeyIcon{DailyMissionKey::UnlockWorld, "🗺️"},
    KeyIcon{DailyMissionKey::ClaimFreeGems, "🎁"},
    KeyIcon{DailyMissionKey::EatObject, "🍽️"},
};

Sprite IconOf(DailyMissionKey key) {
    const auto found = std::ranges::find(KEY_ICONS, key, &KeyIcon::key);
    return theme::Emoji(found == KEY_ICONS.end() ? "📋" : found->emoji);
}

// The same text goes on the prize plate and on the claim button, so the reward looks alike before
// and after completion.
std::string PrizeText(const Currency_Data& reward) {
    return fmt::format("<size=80%><sprite={}></size>{}",
                       CurrencyTypeExtensions::GetSpiteIconKey(reward.currencyType), reward.quantity);
}

// A target of 0 or less counts as full, which also avoids a division by zero. For example, 3 of 6
// gives 0.5.
float Share(int done, int target) {
    return target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1;
}

} // namespace

// The key is made from the catalogue id, so a mission that comes round again finds the values of
// its last turn. That is why a claim resets both this mark and the last count.
std::string DailyMissionView::IsNewKey(int id) {
    return fmt::format("Kavrin.Opti.DM.isNew_{}", id);
}

std::string DailyMissionView::LastProgressKey(int id) {
    return fmt::format("Kavrin.opti.DM.last_prog_m_{}", id);
}

// Minutes and seconds are what is left after the whole hours: 90 minutes pass 1, 30 and 0 to the
// phrase.
std::string DailyMissionView::CooldownText(TimeSpan left) {
    // Whole days are counted in the hours: 25 hours read 25.
    const auto hours = static_cast<std::int64_t>(left.Ticks() / TimeSpan::TICKS_PER_HOUR);
    return Tr("new mission in {0}:{1}:{2}", hours, left.Minutes(), left.Seconds());
}

// Creates every part, including those that Initialize will hide, so later code can switch them on
// and off without checking that they exist.
void DailyMissionView::Build() {
    Tall(HEIGHT);
    // Negative insets make the glow reach 6 units past the row on each side, which leaves a rim of
    // it round the card.
    _glow = theme::AddPatch(*this, "glow", theme::GOLD.light, 28).Fill({-6, -6, -6, -6});
    _card = theme::AddPanel(*this, "card", theme::PAPER, 22);
    _card->GetRect().Fill();
    _activeMission = theme::AddGroup(*this, "active");
    _activeMission->GetRect().Fill();
    auto& row = theme::AddRow(*_activeMission, "row", 12).Fill({MARGIN, 10, ACTION_ROOM, 10});
    row.Aligned(ui::LEFT);
    BuildActive(row);
    BuildLoading();
    BuildButtons();
    _newNotification = theme::AddTag(*this, "new", Tr("TXT_DM_NEW"), theme::RED).At(ui::TOP_LEFT, {6, 10});
    _newFade = _newNotification->Object().Add<ui::CanvasGroup>();
    _confetti = Object().AddChild<Confetti>("confetti");
    _confetti->GetRect().Fill({0, -40, 0, 0});
}

void DailyMissionView::BuildActive(ui::Stack& row) {
    ui::Image& well = theme::AddIcon(row, "well", Sprite::Circle(theme::WELL), ICON_SIZE + 12);
    _icon = theme::AddIcon(well, "icon", {}, ICON_SIZE - 4);
    auto& texts = theme::AddColumn(row, "texts", 10).Flexible();
    texts.Aligned(ui::LEFT);
    _title = theme::AddHeading(texts, "title", "", 22).Sized(TEXT_WIDTH, 56).Wrapped().Aligned(ui::LEFT);
    _progressBar = theme::AddProgressBar(texts, "bar").Sized(TEXT_WIDTH, 30);
    _shiny = theme::AddIcon(*_activeMission, "shine", theme::Glyph(Figure::Sparkle, theme::GOLD.light), 30)
                 .At(ui::TOP_RIGHT, {-ACTION_ROOM + 8, -6})
                 .Object();
    Tween::Scale(*_shiny, 0.5f, 0.6f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    // The extra offset puts the prize plate's centre where the claim button's centre is. The
    // button's right edge is at -14 and its centre at -14 - 66 = -80; the plate's edge is at -14 -
    // 10 = -24 and its centre at -24 - 56 = -80.
    ui::Image& prize = theme::AddPatch(*_activeMission, "prize", theme::WELL, 20)
                           .Sized(PRIZE_WIDTH, 56)
                           .At(ui::RIGHT, {-MARGIN - (BUTTON_WIDTH - PRIZE_WIDTH) / 2, 0});
    _prizeGoMissionInProgress = prize.GetRect();
    _prizeText = theme::AddHeading(prize, "amount", "", 26).Sized(PRIZE_WIDTH - 12, 44);
}

void DailyMissionView::BuildLoading() {
    _loadingMission = theme::AddGroup(*this, "waiting");
    _loadingMission->GetRect().Fill();
    auto& row = theme::AddRow(*_loadingMission, "row", 12).Fill({MARGIN, 10, ACTION_ROOM, 10});
    row.Aligned(ui::LEFT);
    ui::Image& well = theme::AddIcon(row, "well", Sprite::Circle(theme::WELL), ICON_SIZE + 12);
    theme::AddIcon(well, "icon", theme::Emoji("⏳"), ICON_SIZE - 8);
    _cooldown = theme::AddHeading(row, "countdown", "", 24).Sized(TEXT_WIDTH, 64).Wrapped().Aligned(ui::LEFT);
}

/// Straight on the row, so that their paths are the mission's id and "claim" or "skip".
void DailyMissionView::BuildButtons() {
    _redeemMissionButton = theme::AddButton(*this, "claim", "", theme::GOLD).Sized(BUTTON_WIDTH, 68).Font(26);
    _redeemMissionButton->At(ui::RIGHT, {-MARGIN, 0}).OnTap(this, &DailyMissionView::CALLBACK_BUTTON_Redeem);
    // Shares its place with the claim button. ShowCooldownOrActive hides the claim button whenever
    // this one shows, so the two are not up together.
    _skipButton =
        theme::AddButton(*this, "skip", Tr("TXT_DM_SKIP"), theme::GREEN).Sized(BUTTON_WIDTH, 68).Font(24);
    _skipButton->WithVideo()
        .At(ui::RIGHT, {-MARGIN, 0})
        .OnTap(this, &DailyMissionView::CALLBACK_BUTTON_SkipCooldown);
}

// The button's own visibility is the state: it shows only for a complete mission that is not
// waiting, and it is hidden as soon as the claim is paid.
bool DailyMissionView::CanRedeem() const {
    return _redeemMissionButton->Object().IsActiveSelf();
}

// An id that was never saved reads as 1, so a mission seen for the first time counts as new.
bool DailyMissionView::IsNew() const {
    return Preferences::GetInt(IsNewKey(_mission.mission.id), 1) == 1;
}

void DailyMissionView::SetIsNew(bool isNew) const {
    Preferences::SetInt(IsNewKey(_mission.mission.id), isNew ? 1 : 0);
}

// The saved count may come from an earlier turn of the same id with a higher target, so it is cut
// to the present one: a saved 50 with a target of 30 reads 30.
int DailyMissionView::GetLastMissionProgression() const {
    return std::clamp(Preferences::GetInt(LastProgressKey(_mission.mission.id)), 0,
                      std::max(_mission.target, 0));
}

void DailyMissionView::SaveLastMissionProgression(int progress) const {
    Preferences::SetInt(LastProgressKey(_mission.mission.id),
                        std::clamp(progress, 0, std::max(_mission.target, 0)));
}

// Can be called at any time, also in the middle of an animation. The old countdown and tweens are
// stopped first, since they would otherwise go on writing the former mission's values into the
// row. ShowProgress must come before ShowCooldownOrActive, because the latter hides a claim button
// that the former may have shown.
void DailyMissionView::Initialize(const DailyMissionProgress& mission) {
    _countDown.Stop();
    _count.Kill();
    _bar.Kill();
    // A swell still waiting for its delay belongs to the mission shown before.
    _rowScale.Kill();
    // Set before anything below, as the preference keys, the count, the prize and the cooldown are
    // all read from this copy.
    _mission = mission;
    Object().SetName(fmt::to_string(mission.mission.id));
    _icon->SetSprite(IconOf(mission.mission.key));
    _title->SetText(DailyMissionsController::GetMissionTitle(mission));
    SetShiny(false);
    _redeemMissionButton->SetVisible(false);
    ShowProgress();
    ShowPrize();
    ShowCooldownOrActive();
}

// Picks one of three ways to show the count: empty, unchanged since the player last looked, or
// running up from the last count. Progress can exceed the target, since events add whole amounts,
// so 7 of 5 is shown as 5 of 5.
void DailyMissionView::ShowProgress() {
    const int last = GetLastMissionProgression();
    const int shown = std::clamp(_mission.progress, 0, _mission.target);
    if (_mission.progress <= 0) {
        ShowCount(0);
        // Clears what an earlier turn of this id may have left, so the next animation starts from
        // zero.
        SaveLastMissionProgression(0);
        _prizeGoMissionInProgress->SetVisible(true);
    } else if (shown == last) {
        ShowCount(shown);
        const bool ready = Share(shown, _mission.target) >= 1;
        if (ready) {
            // The player has already seen this mission complete, so the button appears without the
            // fanfare and confetti.
            ShowReady(false);
        }
        _prizeGoMissionInProgress->SetVisible(!ready);
    } else {
        ShowCount(last);
        AnimateProgress(last, shown);
    }
}

void DailyMissionView::ShowCount(int count) const {
    _progressBar->SetCount(count, _mission.target);
}

// The number and the bar run side by side with the same delay and length. The bar's end calls
// ProgressArrived, and only there is the new count saved. A row that goes away before that keeps
// the old count and runs the animation again next time.
void DailyMissionView::AnimateProgress(int last, int shown) {
    const bool ready = Share(shown, _mission.target) >= 1;
    SetShiny(ready);
    _prizeGoMissionInProgress->SetVisible(!ready);
    _count = Tween::Value(this, last, shown, COUNT_SECONDS, [this](int count) {
                 ShowCount(count);
             }).Delay(COUNT_DELAY);
    _bar = _progressBar->TweenValue(Share(shown, _mission.target), COUNT_SECONDS)
               .Delay(COUNT_DELAY)
               .OnComplete(this, [this, shown] { ProgressArrived(shown); });
}

// Writes the exact count once more, then celebrates if the target is met. With 2 seen before and 5
// of 5 now, the count runs from 2 to 5 and the claim button appears here, not earlier.
void DailyMissionView::ProgressArrived(int shown) {
    ShowCount(shown);
    if (Share(shown, _mission.target) >= 1) {
        _confetti->Burst();
        SoundManager::PlaySound("win_fanfare");
        SetShiny(true);
        ShowReady(true);
        VibrationUtils::Vibrate(VibrationType::Light);
    }
    SaveLastMissionProgression(shown);
}

// Swaps the prize plate for the claim button and swells the row. Without animation the button is
// there at once, and the swell waits for COUNT_DELAY.
void DailyMissionView::ShowReady(bool animate) {
    _redeemMissionButton->SetVisible(true);
    _prizeGoMissionInProgress->SetVisible(false);
    SetShiny(true);
    if (animate) {
        Tween::Scale(_redeemMissionButton->Object(), 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
        ScaleRow(READY_SCALE, Ease::OutBack);
    } else {
        ScaleRow(READY_SCALE, Ease::OutBack, COUNT_DELAY);
    }
}

void DailyMissionView::SetShiny(bool shiny) {
    _shiny->SetActive(shiny);
    _glow->SetVisible(shiny);
}

// Keeps one scale tween per row: two at once, such as a swell and a shrink, would pull the row to
// different sizes.
void DailyMissionView::ScaleRow(float scale, Ease ease, float delay) {
    _rowScale.Kill();
    _rowScale = Tween::Scale(Object(), scale, POP_SECONDS).Delay(delay).Eased(ease);
}

void DailyMissionView::ShowPrize() {
    const std::string prize = PrizeText(_mission.reward);
    _prizeText->SetText(prize);
    _redeemMissionButton->SetText(prize);
}

// The last word on what the row shows. Waiting depends on the clock alone, so a mission whose
// moment is now or in the past is active at once.
void DailyMissionView::ShowCooldownOrActive() {
    const bool waiting = DateTime::Now() < _mission.AvailableFrom();
    _activeMission->SetVisible(!waiting);
    _loadingMission->SetVisible(waiting);
    _skipButton->SetVisible(waiting);
    if (!waiting) {
        // A replacement with no cooldown takes the row of the swollen one it replaced.
        if (!_mission.IsReady() && Object().LocalScale().x > 1) {
            ScaleRow(1, Ease::InBack);
        }
        ShowNewMark();
        return;
    }
    _newNotification->SetVisible(false);
    // ShowProgress may have turned the claim button on already; it must not stay up beside the
    // skip button.
    _redeemMissionButton->SetVisible(false);
    // It pops in where the claim button was, and takes no taps until it has grown: the second tap of a double
    // tap on the claim must not start a video.
    Tween::KillAll(_skipButton->Object());
    Tween::Scale(_skipButton->Object(), 1, POP_SECONDS).From(0).Delay(SKIP_DELAY).Eased(Ease::OutBack);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent("daily_mission_cooldown", true);
    // Initialize has stopped the previous countdown, so one at most runs for this row.
    _countDown = StartRoutine(CountDown());
    if (Object().LocalScale().x > 1) {
        ScaleRow(1, Ease::InBack);
    }
}

// Shows the mark once per turn of a mission. It is called for active missions only, so a mission
// that is still cooling down keeps its mark for the moment it opens. Tweens of an earlier call are
// ended first, because the mark may still be growing.
void DailyMissionView::ShowNewMark() {
    SceneObject& mark = _newNotification->Object();
    Tween::KillAll(mark);
    if (!IsNew()) {
        mark.SetActive(false);
        return;
    }
    SetIsNew(false);
    mark.SetActive(true);
    Tween::Scale(mark, 1, MARK_SECONDS).From(0).Delay(MARK_DELAY).Eased(Ease::OutBack);
    ui::TweenAlpha(*_newFade, 1, MARK_SECONDS).From(0).Delay(MARK_DELAY);
}

// Reads the end of the wait from the mission again on each pass and refreshes the text once a
// second. When the time is up, Initialize runs with the same mission and finds it active.
Routine DailyMissionView::CountDown() {
    while (DateTime::Now() < _mission.AvailableFrom()) {
        _cooldown->SetText(CooldownText(_mission.AvailableFrom() - DateTime::Now()));
        co_await Seconds(1);
    }
    // Not from inside this routine, which starting again stops.
    After(0, [this] { Initialize(_mission); });
}

void DailyMissionView::CALLBACK_BUTTON_Redeem() {
    DailyMissionsController* controller = DailyMissionsController::Instance.Get();
    // A second tap, or one on a row that another copy of the page already redeemed, pays nothing.
    if (!CanRedeem() || !controller || !controller->CanRedeem(_mission)) {
        return;
    }
    // A copy of its own, because Initialize replaces `_mission` further down.
    const DailyMissionProgress redeemed = _mission;
    // Both resets use the key of the claimed mission, so they must come before Initialize puts
    // another id in the row. They make a later turn of this id start as new and from zero.
    SetIsNew(true);
    SaveLastMissionProgression(0);
    // Paid while the button is still in place, since the reward flies out from its centre.
    CurrencyV2Controller::AddReward(
        redeemed.reward, fmt::to_string(redeemed.mission.id),
        RewardFlight{.fromPosition = Vec3(_redeemMissionButton->GetRect().ScreenCenter(), 0)});
    _redeemMissionButton->SetVisible(false);
    // The controller may have nothing to offer in its place, and then the row disappears.
    if (std::optional<DailyMissionProgress> replacement = controller->RedeemMission(redeemed)) {
        Initialize(*replacement);
    } else {
        SetVisible(false);
    }
    VibrationUtils::Vibrate(VibrationType::Light);
    SoundManager::PlaySound("Victory");
    // Another mission may still be waiting for its claim.
    NotificationListener::Raise(badge::DAILY_MISSION, controller->IsMissionReady());
}

// Starts at most one video at a time. The flag is cleared when the answer comes, whether or not
// the video was watched, so the player can try again.
void DailyMissionView::CALLBACK_BUTTON_SkipCooldown() {
    if (_skipping || !IsCoolingDown()) {
        return;
    }
    _skipping = true;
    // The answer may come after the row has moved on to another mission: it is for this one.
    SDKManager::ShowVideo(SKIP_PLACEMENT, this, [this, waiting = _mission](bool watched) {
        _skipping = false;
        DailyMissionsController* controller = DailyMissionsController::Instance.Get();
        const std::optional<DailyMissionProgress> available =
            watched && controller ? controller->RemoveCooldown(waiting) : std::nullopt;
        // The controller has already ended the wait of the mission that the video was for. The row
        // is redrawn only if it still shows that mission, and from the returned copy, whose start
        // moment is new.
        if (available && _mission.SameEntry(waiting)) {
            Initialize(*available);
            Tween::PunchScale(Object(), Vec3(0.15f), 0.35f, 10, 1);
        }
    });
}

} // namespace game
