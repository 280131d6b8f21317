/*
 * Spins a strip of prize slots past a window and stops it on a prize that was drawn before the
 * first frame of movement. Open builds the reel, lets SetupPrizes draw and lay out the slots, and
 * starts Play, which directs the show: Spin moves the strip lap after lap, Play slows it, eases
 * the last lap to the paid slot, redeems it and only then adds the offer. The two routines share
 * _speed and _trigger. Open also puts the game into its own state, which OnDisable takes back.
 */
#include "match/flow/breaks/HalfTimeSpinScreen.h"

#include "engine/core/Collections.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "match/flow/breaks/HalfTimeSpinPrize.h"
#include "match/flow/breaks/NativeAdRoom.h"
#include "match/flow/results/Confetti.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// The window is 484 units wide and shows two slots on either side of the middle one. So slots 0 to
// 4 are seen where a lap starts and 15 to 19 where the reel stops, and no gap shows at either end.
constexpr int SLOTS = 20;
constexpr int FIRST_SLOT = 2;
constexpr int PAID_SLOT = 17;
constexpr float PITCH = 112;
/// Where the reel stands with the first slot in the middle, and with the paid one.
constexpr float RIGHT_X = -FIRST_SLOT * PITCH;
constexpr float LEFT_X = -PAID_SLOT * PITCH;
// Play lowers this by 30 percent to 2380. The last lap is 15 slots or 1680 units long, and a
// quadratic ease-out over 1.4 seconds sets off at 2 * 1680 / 1.4 = 2400, near enough to hide the
// change. Altering the speed, the pitch or the time upsets this match.
constexpr float START_SPEED = 3400;
/// Eased out over this long, the last lap begins at the speed at which the one before ended.
constexpr float STOP_SECONDS = 1.4f;
constexpr float MIN_SCALE = 0.76f;
/// After the stop.
constexpr float OFFER_DELAY = 0.5f;
constexpr float CONTINUE_DELAY = 1.5f;

} // namespace

bool HalfTimeSpinScreen::IsChosen() const {
    const int ratio = Configs().halfTimeSpinConfig.ShowRatio;
    const int games = ServiceLocator::GetGameCount();
    // With a ratio of 3 the reel comes at game counts 0, 3, 6 and so on. A ratio of 0 would divide
    // by zero, so it is handled apart and lets only a count of 0 through. A table with nothing to
    // win rules the reel out.
    return OptimizationHelper::IsHalfTimeSpinEnabled() && (ratio == 0 ? games : games % ratio) == 0 &&
           !Lots().empty();
}

std::vector<int> HalfTimeSpinScreen::Lots() const {
    std::vector<int> lots;
    for (int i = 0; i < std::min(CountOf(Config.Prizes), CountOf(Config.Weights)); ++i) {
        if (HalfTimeSpinPrize::CanBeWon(Config.Prizes[i])) {
            // Weights of 2, 0 and 1 give the lots 0, 0, 2, so an even draw among the lots follows
            // the weights. A negative weight counts as 0, and entries without a partner in the
            // other list are ignored.
            lots.insert(lots.end(), std::max(Config.Weights[i], 0), i);
        }
    }
    return lots;
}

void HalfTimeSpinScreen::Open(SceneObject& page) {
    GameStateController::Instance()->SetCurrentState(GameState::HalfTimeSpin);
    ui::TweenAlpha(theme::AddDim(page, "blur"), BLUR_ALPHA, 0.3f).From(0).Delay(0.4f);
    SceneObject& spin = AddReel(page);
    // Needs the reel from AddReel, and has to be done before Play, which reaches into the slots by
    // index.
    SetupPrizes();
    Tween::Scale(spin, 1, 0.3f).From(0).Delay(0.4f);
    ui::TweenAlpha(spin.Add<ui::CanvasGroup>(), 1, 0.2f).From(0).Delay(0.5f);
    StartRoutine(Play(page));
}

void HalfTimeSpinScreen::OnDisable() {
    // The base class destroys the page with the slots on it, after which the references to them
    // are dropped.
    HalfTimeBreak::OnDisable();
    _prizes.clear();
    GameStateController* states = GameStateController::Instance();
    // Leaves the state alone if something else has changed it in the meantime.
    if (states && states->CurrentState() == GameState::HalfTimeSpin) {
        states->SetCurrentState(GameState::Gameplay);
    }
}

SceneObject& HalfTimeSpinScreen::AddReel(SceneObject& page) {
    // Tied to the top, like the balances that it has to stay above.
    ui::Rect& spin = theme::AddRect(page, "spin").Sized(508, 196).At(ui::TOP, {0, -96});
    theme::AddPanel(spin, "frame", theme::GOLD, 32);
    auto& window = spin.Object().AddChild<ui::Mask>("window", 22).Fill({12, 12, 12, 18});
    theme::AddImage(window, "well", Shape{.color = theme::NAVY, .bottomColor = theme::BLUE.ink});
    _reel = theme::AddRect(window, "reel").Sized(0).At(RIGHT_X, 0);
    theme::AddRibbon(spin, "ribbon", Tr("TXT_HALF_TIME_PRIZE"), theme::PURPLE).At(ui::TOP, {0, 68});
    theme::AddIcon(spin, "pointer", theme::Glyph(Figure::Triangle, theme::RED.base, WHITE), 44)
        .At(ui::BOTTOM, {0, -6});
    return spin;
}

void HalfTimeSpinScreen::SetupPrizes() {
    const std::vector<int> lots = Lots();
    const int drawn = GetRandom(lots);
    const int count = CountOf(Config.Prizes);
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto& prize = _reel->Object().AddChild<HalfTimeSpinPrize>(fmt::format("slot{}", slot));
        prize.At(static_cast<float>(slot) * PITCH, 0);
        // Lays the table out in its own order so that the drawn prize falls on the paid slot. With
        // 6 prizes and 2 drawn, slot 17 asks for 2 + 102 = 104, which wraps to 2, and slot 0 asks
        // for 87, which wraps to 3. Adding count * PAID_SLOT changes no remainder but keeps the
        // index from going below zero.
        prize.Init(GetLooped(Config.Prizes, drawn + slot - PAID_SLOT + count * PAID_SLOT));
        prize.Shifted();
        _prizes.emplace_back(prize);
    }
}

// Takes the page as a reference of its own, by value, because the routine goes on long after Open
// has returned.
Routine HalfTimeSpinScreen::Play(Ref<SceneObject> page) {
    _speed = START_SPEED;
    _trigger = false;
    const RoutineHandle spinning = StartRoutine(Spin());
    co_await RealSeconds(0.5f);
    // Once the slowing is over, _trigger lets Spin finish the lap it is in and then stop.
    Tween::Value(*page, START_SPEED, 0.7f * START_SPEED, 1, [this](float speed) {
        _speed = speed;
    }).OnComplete(this, [this] { _trigger = true; });
    co_await RealSeconds(0.2f);
    std::ranges::for_each(_prizes, [](const auto& prize) { prize->Normal(); });
    // Spin ends with the reel back at its starting place, so the final tween covers exactly one
    // lap.
    co_await Until([&spinning] { return !spinning.IsRunning(); });
    co_await ui::TweenAnchoredX(*_reel, LEFT_X, STOP_SECONDS);
    _prizes[PAID_SLOT]->Redeem();
    AddOffer(*page);
    page->AddChild<Confetti>("confetti").Fill().Burst();
}

Routine HalfTimeSpinScreen::Spin() {
    for (bool isLastLap = false; !isLastLap;) {
        co_await NextFrame();
        const float x = _reel->AnchoredPosition().x - _speed * Time::Delta();
        // Past the paid slot the reel jumps back to the start of the lap. The loop ends only on
        // such a jump, and only if _trigger is set by then.
        _reel->SetAnchoredX(x < LEFT_X ? RIGHT_X : x);
        isLastLap = x < LEFT_X && _trigger;
    }
}

void HalfTimeSpinScreen::AddOffer(SceneObject& page) {
    ui::Button& background = AddBackgroundClick(page);
    background.SetVisible(false);
    // Tapping on becomes possible 1.5 seconds after the stop, together with the hint, which leaves
    // the prize's half-second payment delay time to run out. Keep it the longer of the two.
    background.After(CONTINUE_DELAY, [&background] { background.SetVisible(true); });
    auto& column = theme::AddColumn(page, "column", 8).Wide(464);
    PlaceAboveNativeAd(column, 468);
    if (Configs().halfTimeConfig.RVToGetBigger) {
        PopIn(*theme::AddReward(column, "offer", OfferPicture(), 168).Object().Parent(), OFFER_DELAY);
        PopIn(AddGetBigger(column), OFFER_DELAY);
    }
    PopIn(AddContinueHint(column), CONTINUE_DELAY);
}

void HalfTimeSpinScreen::MoveOthers() {
    for (const auto& prize : _prizes) {
        const float offCenter = _reel->AnchoredPosition().x + prize->GetRect().AnchoredPosition().x;
        // A slot in the middle has scale 1, one 56 units away 0.88, and from 112 units on it stays
        // at 0.76. Before the reel is built the list is empty and nothing happens.
        prize->Object().SetLocalScale(Lerp(1.0f, MIN_SCALE, std::min(std::abs(offCenter) / PITCH, 1.0f)));
    }
}

} // namespace game
