/*
 * Builds and runs a full-screen window that sets milestones beside a bar and animates what the
 * player has collected. Show takes a snapshot of the event, fills the counters, bar and bubbles
 * from it, and on a running event with pending canes starts the flights. Each launch moves one
 * cane from pending to current in that snapshot, and ApplyProgressFinish fires once the bar has
 * had time to fill. PlayRewardMilestoneAnimation is a separate call that plays one milestone's
 * prizes as a chain of promises. Both phases raise the blocker and hold back the inactivity
 * screen, and release both at their end.
 */
#include "liveops/seasonal_event/SeasonalEventPanelView.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/inactivity/InactivityScreenController.h"
#include "liveops/common/TimerView.h"
#include "liveops/seasonal_event/AnimatedTiledImageView.h"
#include "liveops/seasonal_event/HudCurrencyView.h"
#include "liveops/seasonal_event/PrizeBubbleLayoutView.h"
#include "liveops/seasonal_event/SeasonalEventFillbarView.h"
#include "liveops/seasonal_event/SeasonalEventIcons.h"
#include "liveops/seasonal_event/SeasonalEventPrizeBubbleView.h"
#include "liveops/seasonal_event/SeasonalEventPrizeView.h"
#include "liveops/seasonal_event/SkinUnlockView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float MARGIN = 16;
// Leaves exactly a bubble's width for the bubbles: 508 less a margin of 16 on each side is 476,
// and less BUBBLES_X, 84, that is 392, which is SeasonalEventPrizeBubbleView::SIZE.x. Change one
// and the others must follow.
constexpr float CARD_WIDTH = 508;
/// Below the counters, above the foot of the screen.
constexpr ui::Insets CARD_INSETS{MARGIN, 112, MARGIN, 24};
constexpr float TITLE_SPACE = 64;
constexpr float FOOT_HEIGHT = 150;
constexpr float BAR_X = 44;
constexpr float BUBBLES_X = 84;
constexpr Vec2 COUNTER{120, 50};
constexpr float COUNTER_SPACING = 8;
/// Counters come down from above the screen.
constexpr Vec2 COUNTER_HIDDEN{0, 90};
constexpr float CLOSE_SIZE = 60;
constexpr Vec2 PLAY{260, 80};
constexpr float TIMER_FONT = 24;
constexpr float FINISHED_FONT = 30;
constexpr float BACKDROP_TILE = 110;
constexpr float BACKDROP_SHARE = 0.42f;
constexpr float CANE_FLIGHT_SIZE = 44;

// The flights into the bar, in seconds.
constexpr float APPLY_START_DELAY = 1;
constexpr float BAR_DELAY = 0.5f;
constexpr float BAR_BASE_SECONDS = 0.5f;
// Equal to LAUNCH_INTERVAL, so that each cane lengthens the bar's climb by as much as it lengthens
// the launches.
constexpr float BAR_SECONDS_PER_CANE = 0.05f;
constexpr float LAUNCH_INTERVAL = 0.05f;
constexpr float CANE_FLIGHT_SECONDS = 0.5f;
constexpr float CANE_SHRINK_SECONDS = 0.1f;
constexpr float APPLY_END_WAIT = 0.5f;

// A milestone's celebration, in seconds.
constexpr float AFTER_REACHED = 0.3f;
constexpr float AFTER_BURST = 0.5f;
constexpr float AFTER_CLAIMED = 0.2f;
/// Coins asked of the burst for each coin paid; the burst itself shows at most 25.
constexpr int BURST_PER_UNIT = 4;

constexpr theme::Tone PINE = theme::MakeTone(0x3BB873, 0x1E8C4E, 0x0C5230, 0x0B3D22);
constexpr Color SNOW_TINT = Color::Hex(0xFFFFFF, 0.22f);

} // namespace

void SeasonalEventPanelView::Build() {
    Fill();
    ui::Canvas& canvas = theme::AddCanvas(Object(), "canvas", theme::POPUP_ORDER);
    _content = theme::AddRect(canvas, "content").Fill().Object();
    theme::AddBackdrop(*_content, "backdrop", PINE);
    _content->AddChild<AnimatedTiledImageView>("snow", theme::Emoji("❄️"), BACKDROP_TILE, BACKDROP_SHARE)
        .Fill()
        .SetColor(SNOW_TINT);
    BuildCard(*_content);
    BuildTop(*_content);
    // A point without size. The canes in flight are its children, so their local zero is the
    // landing spot.
    _collectibleMovePosition = theme::AddRect(*_content, "flights").Sized(0).At(ui::CENTER);
    _coinAnim = _content->AddChild<CoinAnimScript>("coinFlight", theme::CoinIcon()).Fill();
    _gemAnim = _content->AddChild<CoinAnimScript>("gemFlight", theme::GemIcon()).Fill();
    _blocker = theme::AddRect(*_content, "blocker").Fill().Blocking();
    _skinUnlockView = _content->AddChild<SkinUnlockView>("skinUnlock");
    // Show and Hide switch this content and not the panel's own object. It starts inactive, so
    // IsShown is false until the first Show.
    _content->SetActive(false);
}

void SeasonalEventPanelView::BuildTop(SceneObject& content) {
    ui::Stack& counters =
        theme::AddRow(content, "counters", COUNTER_SPACING).At(ui::TOP_LEFT, {MARGIN, -MARGIN});
    const auto add = [&](std::string name, Sprite icon) {
        HudCurrencyView& counter =
            counters.Object().AddChild<HudCurrencyView>(std::move(name), std::move(icon));
        counter.Sized(COUNTER.x, COUNTER.y);
        counter.SetPositions(COUNTER_HIDDEN, {0, 0});
        return Ref<HudCurrencyView>(counter);
    };
    _gemsView = add("gems", theme::GemIcon());
    _coinsView = add("coins", theme::CoinIcon());
    _collectiblesView = add("canes", CandyCaneIcon());
    _closeButton = theme::AddRoundButton(content, "close", Figure::Cross, theme::RED, CLOSE_SIZE)
                       .At(ui::TOP_RIGHT, {-MARGIN, -MARGIN + 4});
}

void SeasonalEventPanelView::BuildCard(SceneObject& content) {
    ui::Rect& place = theme::AddRect(content, "cardPlace").Fill(CARD_INSETS);
    ui::Image& card =
        theme::AddPanel(place, "card", theme::PAPER, 32).FillHeight(0).Wide(CARD_WIDTH).At(ui::CENTER);
    theme::AddRibbon(card, "title", Tr("TXT_XMAS_EVENT_TITLE"), theme::RED).At(ui::TOP, {0, 30});
    ui::Rect& body = theme::AddRect(card, "body").Fill({MARGIN, TITLE_SPACE + 8, MARGIN, FOOT_HEIGHT});
    _prizeBubblesContainer =
        body.Object().AddChild<PrizeBubbleLayoutView>("milestones").Fill({BUBBLES_X, 0, 0, 0});
    // The bar runs from the middle of the top bubble to half a bubble below the bottom one, so that each
    // milestone's equal share of it ends level with its bubble.
    const float halfBubble = SeasonalEventPrizeBubbleView::SIZE.y / 2;
    // Half of a bubble's 96 is 48. Insets of 48 at the top and -48 at the bottom move the bar down
    // without changing its length, so it stays as long as the column of bubbles.
    ui::Rect& barPlace = theme::AddRect(body, "barPlace").Fill({0, halfBubble, 0, -halfBubble});
    _fillbarView = barPlace.Object().AddChild<SeasonalEventFillbarView>("bar");
    // BAR_X is the bar's middle line, so half the width is taken off to get its left edge.
    _fillbarView->FillHeight(0).At(ui::LEFT, {BAR_X - SeasonalEventFillbarView::WIDTH / 2, 0});
    BuildFoot(card);
}

void SeasonalEventPanelView::BuildFoot(SceneObject& card) {
    // Play and the timer share this parent so that one switch hides both. The closing text hangs
    // from the card instead, and can show while they are hidden.
    _playButtonAndTimer = theme::AddRect(card, "foot").FillWidth(MARGIN).Tall(FOOT_HEIGHT).At(ui::BOTTOM);
    ui::Image& timerPill =
        theme::AddPatch(*_playButtonAndTimer, "time", theme::WELL, 20).Sized(200, 40).At(ui::TOP, {0, -4});
    theme::AddIcon(timerPill, "clock", theme::Glyph(Figure::Clock), 30).At(ui::LEFT, {8, 0});
    ui::Label& timer =
        theme::AddText(timerPill, "timer", "", TIMER_FONT).Sized(150, 36).At(ui::RIGHT, {-10, 0});
    _timerView = timer.Object().Add<TimerView>(timer);
    _timerView->useDaysHoursNotation = true;
    _playButton = theme::AddButton(*_playButtonAndTimer, "playEvent", Tr("TXT_PLAY"))
                      .Sized(PLAY.x, PLAY.y)
                      .Font(34)
                      .At(ui::BOTTOM, {0, 20});
    _finishedText = theme::AddHeading(card, "finished", "", FINISHED_FONT)
                        .Wrapped()
                        .FillWidth(MARGIN * 2)
                        .Tall(FOOT_HEIGHT - 40)
                        .At(ui::BOTTOM, {0, 20});
    _finishedText->SetVisible(false);
}

// Does its work once, however often the panel is shown, so the buttons get no second handler. It
// must run before FillBubbles, which has no bubbles to fill until the list here is made.
void SeasonalEventPanelView::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _closeButton->OnTap(this, &SeasonalEventPanelView::OnCloseClicked);
    _playButton->OnTap(this, &SeasonalEventPanelView::OnPlayClicked);
    _prizeBubblesContainer->Initialize();
    const auto& bubbles = _prizeBubblesContainer->GetBubbles();
    // The container lists its bubbles from the top down, while the milestones run from the lowest
    // requirement up. Reversed, bubble i belongs to milestone i, and index 0 is the bottom one.
    _prizeBubbles.assign(bubbles.rbegin(), bubbles.rend());
}

bool SeasonalEventPanelView::IsShown() const {
    return _content->IsActiveSelf();
}

// Stores the snapshot first, since the later steps read _model. The gem and coin counters take
// their values from the wallet instead, and the cane counter shows only what is still pending.
void SeasonalEventPanelView::Show(SeasonalEventModel model, bool /*instantly*/) {
    _model = std::move(model);
    _content->SetActive(true);
    Initialize();
    SetBlocked(false);
    GameStateController::Instance()->SetCurrentState(GameState::SeasonalEvent);
    _timerView->StartTimer(_model.remainingSeconds);
    _timerView->UpdateText();
    _gemsView->SetValue(CurrencyV2Controller::Gems(), false);
    _coinsView->SetValue(CurrencyV2Controller::Coins(), false);
    _collectiblesView->SetValue(_model.pendingCollectibles, false);
    _fillbarView->SetValue(_model.TotalProgress(), _model.currentCollectibles);
    _skinUnlockView->Hide(true);
    FillBubbles();
    _gemsView->SetEnabled(true, false);
    _coinsView->SetEnabled(true, false);
    _collectiblesView->SetEnabled(_model.pendingCollectibles > 0, false);
    _prizeBubblesContainer->PlayAppearAnimation();
    // A finished event returns from this branch: canes still pending are not flown, and
    // ApplyProgressFinish does not fire.
    if (_model.isEventFinished) {
        // Requirements count from the start of the event, so the last one stands for the whole
        // list. The empty check must come first, because back() on an empty vector is undefined.
        const bool allReached =
            !_model.milestones.empty() && _model.currentCollectibles >= _model.milestones.back()->requirement;
        ShowFinished(Tr(allReached ? OVER_TEXT : COMPLETE_TEXT));
        return;
    }
    HideFinished();
    // With nothing pending no routine starts, so ApplyProgressFinish does not follow every Show.
    if (_model.pendingCollectibles > 0) {
        ApplyProgress(_model);
    }
}

// Stops at the end of the shorter list, so a spare bubble keeps what it had. Pending canes do not
// count as reached: with 30 current, 20 pending and a requirement of 40, the milestone still shows
// as unclaimed when the panel opens.
void SeasonalEventPanelView::FillBubbles() {
    for (std::size_t i = 0; i < _prizeBubbles.size() && i < _model.milestones.size(); ++i) {
        const std::shared_ptr<MilestoneModel>& milestone = _model.milestones[i];
        const bool claimed = _model.currentCollectibles >= milestone->requirement;
        _prizeBubbles[i]->SetContent(milestone, static_cast<int>(i), claimed);
        _prizeBubbles[i]->SetIsClaimed(claimed, false);
    }
}

// The early return makes Hidden fire once for each showing. Stopping the routines cuts the flights
// short, and RunApplyProgress then never gets to its closing lines, so the inactivity hold has to
// be released here. The blocker may stay up until the next Show lowers it.
void SeasonalEventPanelView::Hide(bool /*instantly*/) {
    if (!IsShown()) {
        return;
    }
    _timerView->StopTimer();
    _applying.Stop();
    _barStart.Stop();
    _content->SetActive(false);
    SetInactivityBlocked(false);
    Hidden.Fire();
    GameStateController::Instance()->SetCurrentState(GameState::Home);
}

void SeasonalEventPanelView::ShowFinished(const std::string& text) {
    _finishedText->SetText(text);
    _finishedText->SetVisible(true);
    _playButtonAndTimer->SetVisible(false);
}

void SeasonalEventPanelView::HideFinished() {
    _finishedText->SetVisible(false);
    _playButtonAndTimer->SetVisible(true);
}

bool SeasonalEventPanelView::IsFinishedShown() const {
    return _finishedText->Object().IsActiveSelf();
}

void SeasonalEventPanelView::SetBlocked(bool blocked) {
    _blocker->SetVisible(blocked);
}

bool SeasonalEventPanelView::IsBlocked() const {
    return _blocker->Object().IsActiveSelf();
}

// Acts only on a change, so repeated calls with the same value register or unregister the panel
// once. It is a flag and not a count: the first release ends the hold, whichever phase asked for
// it.
void SeasonalEventPanelView::SetInactivityBlocked(bool isBlocked) {
    if (std::exchange(_inactivityBlocked, isBlocked) == isBlocked) {
        return;
    }
    if (InactivityScreenController* inactivity = InactivityScreenController::Instance()) {
        if (isBlocked) {
            inactivity->RegisterForceDoNotShow(this);
        } else {
            inactivity->UnregisterForceDoNotShow(this);
        }
    }
}

// A panel destroyed in the middle of an animation would otherwise leave its pointer registered
// with the inactivity screen.
void SeasonalEventPanelView::OnDestroy() {
    SetInactivityBlocked(false);
    Widget::OnDestroy();
}

// Takes the model by value because Show passes _model itself: the copy is complete before the
// member is assigned. A run in progress is stopped first, so that two loops do not draw on the
// same pending count.
void SeasonalEventPanelView::ApplyProgress(SeasonalEventModel model) {
    _model = std::move(model);
    _applying.Stop();
    _barStart.Stop();
    _applying = StartRoutine(RunApplyProgress(_model.pendingCollectibles));
}

void SeasonalEventPanelView::OnLateUpdate() {
    // The canes land on the bar's count, which climbs as they do.
    _collectibleMovePosition->Object().SetPosition(_fillbarView->AmountPanel().Object().Position());
}

// The amount is fixed at the start because LaunchCollectible lowers the pending count on each
// pass. A loop bounded by that count would stop about halfway.
Routine SeasonalEventPanelView::RunApplyProgress(int amount) {
    SetBlocked(true);
    SetInactivityBlocked(true);
    co_await Seconds(APPLY_START_DELAY);
    // The bar climbs alongside the flights, from shortly after the first; its buzzes climb with it.
    const float barSeconds = BAR_BASE_SECONDS + BAR_SECONDS_PER_CANE * static_cast<float>(amount);
    // This timer has a handle of its own, so whoever stops the flights must stop it too. The
    // targets are read when it fires, after some canes have left, yet they are the same as at the
    // start: a launch does not change the sum of pending and current.
    _barStart = After(BAR_DELAY, [this, barSeconds] {
        _fillbarView->AnimateValue(_model.NewTotalProgress(), _model.NewTotalCount(), barSeconds);
    });
    for (int i = 0; i < amount; ++i) {
        LaunchCollectible();
        co_await Seconds(LAUNCH_INTERVAL);
    }
    // The two waits give the bar time to finish. With 20 canes the launches take 20 * 0.05 = 1 s
    // and the waits 1 s more. The bar starts at 0.5 s and climbs for 0.5 + 20 * 0.05 = 1.5 s, so
    // both end at about 2 s. The last cane leaves at 0.95 s and arrives at 1.45 s.
    co_await Seconds(APPLY_END_WAIT);
    co_await Seconds(APPLY_END_WAIT);
    _collectiblesView->SetEnabled(false, false);
    SetInactivityBlocked(false);
    SetBlocked(false);
    // Fired last, so that a handler which starts a celebration at once raises the blocker after it
    // was lowered here, and not before.
    ApplyProgressFinish.Fire();
}

void SeasonalEventPanelView::LaunchCollectible() {
    ui::Image& source = _collectiblesView->TargetPosition();
    ui::Image& cane = theme::AddIcon(*_collectibleMovePosition, "cane", source.GetSprite(), CANE_FLIGHT_SIZE);
    cane.Object().SetPosition(source.Object().Position());
    // The counts change at launch and not on landing, so Model() runs slightly ahead of what the
    // player sees.
    --_model.pendingCollectibles;
    ++_model.currentCollectibles;
    _collectiblesView->SetValue(_model.pendingCollectibles, false);
    // The flight ends at the parent's own position, which OnLateUpdate keeps on the bar's count,
    // so a cane under way still arrives there when the count moves. Both tweens act on the cane,
    // so it is destroyed only after them.
    Sequence(cane)
        .Append(Tween::LocalMove(cane, Vec3(0), CANE_FLIGHT_SECONDS))
        .Append(Tween::Scale(cane, 0, CANE_SHRINK_SECONDS))
        .AppendCallback([&cane] { cane.Object().Destroy(); });
}

// Finds the bubble by the milestone's address and not by its numbers, so the caller must pass the
// very object that the snapshot shares. An equal copy ends in the error branch, whose promise is
// already resolved so that a waiting caller is not held up.
Promise SeasonalEventPanelView::PlayRewardMilestoneAnimation(const MilestoneModel& milestone) {
    SetBlocked(true);
    SetInactivityBlocked(true);
    const auto bubble =
        std::ranges::find_if(_prizeBubbles, [&](const Ref<SeasonalEventPrizeBubbleView>& each) {
            return each->Milestone().get() == &milestone;
        });
    if (bubble == _prizeBubbles.end()) {
        Log::Error("The event's panel has no bubble for the milestone of {} candy canes",
                   milestone.requirement);
        SetInactivityBlocked(false);
        SetBlocked(false);
        return Promise::Resolved();
    }
    Ref<SeasonalEventPrizeBubbleView> reached = *bubble;
    Promise chain = reached->PlayReachedAnimation().Duration(AFTER_REACHED, true);
    const auto& prizes = reached->PrizeViews();
    // Goes from the last prize to the first: with coins, gems and a character in the list, the
    // character is celebrated first and the coins last. Each link waits for the one before and
    // tests its view, since SetContent destroys the views it replaces.
    for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
        chain = chain.Then(
            this, [this, view = *prize] { return view ? AnimatePrize(*view) : Promise::Resolved(); });
    }
    chain.Then(this, [this, reached] {
        if (reached) {
            reached->SetIsClaimed(true, false);
        }
        SetInactivityBlocked(false);
        SetBlocked(false);
    });
    return chain;
}

// Picks the animation by the prize's class. A dynamic_cast of null gives null, so a prize without
// a model falls through to the resolved promise, and the chain goes on.
Promise SeasonalEventPanelView::AnimatePrize(SeasonalEventPrizeView& prize) {
    const AbstractPrizeModel* model = prize.PrizeModel().get();
    Ref<SeasonalEventPrizeView> view(prize);
    // Runs after this call has returned, so it holds a Ref it can test and not the reference
    // passed in.
    const auto claim = [this, view] { return view ? view->SetClaimed(true, false) : Promise::Resolved(); };
    if (const auto* coins = dynamic_cast<const CoinsModel*>(model)) {
        return AnimateCurrency(prize, true, coins->amount).Then(this, claim).Duration(AFTER_CLAIMED, true);
    }
    if (const auto* gems = dynamic_cast<const GemsModel*>(model)) {
        return AnimateCurrency(prize, false, gems->amount).Then(this, claim).Duration(AFTER_CLAIMED, true);
    }
    if (dynamic_cast<const SkinModel*>(model)) {
        return _skinUnlockView->Play(prize).Then(this, claim).Duration(AFTER_CLAIMED, true);
    }
    return Promise::Resolved();
}

// The size of the burst and the sum paid are separate: a prize of 10 asks for 40 flying coins, but
// the counter still rises by 10.
Promise SeasonalEventPanelView::AnimateCurrency(SeasonalEventPrizeView& prize, bool coins, int amount) {
    VibrationUtils::Vibrate(VibrationType::Medium);
    HudCurrencyView& counter = coins ? *_coinsView : *_gemsView;
    Ref<HudCurrencyView> target(counter);
    (coins ? _coinAnim : _gemAnim)
        ->PlayAnim({.coinCount = BURST_PER_UNIT * amount,
                    .startPos = prize.CoinGemPosition().ScreenCenter(),
                    .target = counter.TargetPosition().Object(),
                    .shakeTarget = true,
                    .targetReachedCallback = [target, amount] {
                        if (target) {
                            // Reads the counter on landing and not at the start, so prizes paid in
                            // turn add up. Only the number shown changes here, not the wallet.
                            target->SetValueAnimated(target->Value() + amount);
                        }
                    }});
    // The next step is paced by AFTER_BURST and does not wait for the burst to report its landing.
    return Promise::Resolved().Duration(AFTER_BURST, true);
}

} // namespace game
