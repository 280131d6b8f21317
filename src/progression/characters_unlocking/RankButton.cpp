/*
 * Plays XP gains on the rank bar and remembers in `shown` what the player has seen, so that the
 * next home can carry on from there. Initialize either sets the bar straight or passes the XP
 * still pending to AddXp. AddXp shows the button and launches the tokens; the first to land starts
 * the fill and a timer that ends the flight. A hide asked for meanwhile is kept in _scheduleClose,
 * which OnUpdate carries out afterwards.
 */
#include "progression/characters_unlocking/RankButton.h"

#include "engine/render/Camera.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "progression/characters_unlocking/CharactersPopupController.h"
#include "progression/ports/ProgressionEvents.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float FILL_SECONDS = 0.5f;
/// The button stays in sight this long after its bar starts its last fill, in real seconds.
constexpr float LINGER_SECONDS = 1;
/// XP paid while no button was on the screen flies in once the home has come in, in real seconds.
constexpr float ARRIVAL_SECONDS = 1;

const RankManager* Ranks() {
    return RankManager::Instance.Get();
}

} // namespace

float RankFill(int rank, int xp) {
    // A missing manager or a requirement of zero gives an empty bar instead of a division by zero.
    // 30 XP of 120 gives 0.25.
    const int required = Ranks() ? Ranks()->GetRankParameters(rank).xpRequired : 0;
    return required > 0 ? static_cast<float>(xp) / static_cast<float>(required) : 0;
}

void RankButton::Build() {
    Widget::Build();
    _button = theme::AddButton(*this, "holesButton", "", theme::PAPER);
    _button->OnTap(this, &RankButton::CALLBACK_BUTTON_OpenCharactersPopup);
    _progressBar = theme::AddProgressBar(_button->Face(), "bar", theme::GOLD);
    // The tokens belong to the flight layer, so the button's slide does not carry them along.
    _coinAnimScript = _flightLayer->AddChild<CoinAnimScript>("xpFlight", theme::StarIcon());
}

void RankButton::OnCreate() {
    ProgressionEvents::RanksInitialized.Connect(this, [this] { Initialize(); });
    ProgressionEvents::XpFlightRequested.Connect(
        this, [this](int reward, Vec3 source, float delay) { AddXp(reward, source, delay); });
}

void RankButton::OnStart() {
    Initialize();
}

int RankButton::PendingXp() const {
    // With 500 XP shown and 560 owned, 60 are pending.
    return shown->has_value() ? PlayerData::Instance().xp - (*shown)->xp : 0;
}

float RankButton::BarFill() const {
    return _progressBar->Value();
}

void RankButton::Initialize() {
    // The ranks may not be ready at OnStart; RanksInitialized then calls this again.
    if (!Ranks()) {
        return;
    }
    const int pending = PendingXp();
    if (pending > 0 && OptimizationHelper::IsCharactersUnlockingEnabled()) {
        // The old picture must be restored before AddXp, which overwrites `shown`. LandFirstToken
        // then fills from it to the cached progress.
        currentRank = (*shown)->rank;
        _progressBar->SetValue((*shown)->fill);
        ShowCount((*shown)->fill, Ranks()->GetRankParameters(currentRank).xpRequired);
        OnRankShown(currentRank);
        AddXp(pending, {}, ARRIVAL_SECONDS);
        return;
    }
    currentRank = Ranks()->CachedRank();
    _progressBar->SetValue(RankFill(currentRank, Ranks()->CachedXp()));
    OnRankShown(currentRank);
    ShowCount(_progressBar->Value(), Ranks()->GetRankParameters(currentRank).xpRequired);
    Remember();
}

void RankButton::Remember() {
    shown = Shown{PlayerData::Instance().xp, Ranks()->CachedRank(),
                  RankFill(Ranks()->CachedRank(), Ranks()->CachedXp())};
}

void RankButton::AddXp(int reward, Vec3 source, float delay) {
    // Recorded at the start of the flight, so a home built before the tokens land does not fly the
    // same XP again.
    Remember();
    if (!TakesFlights()) {
        return;
    }
    // Read before Show changes it. A button brought in for this flight closes afterwards; one
    // already in view stays.
    const bool wasVisible = _isVisible;
    Show();
    // Set after Show, because BeginShow clears it.
    _scheduleClose = !wasVisible;
    _isAnimInProgress = true;
    _coinAnimScript->PlayAnim({.coinCount = reward,
                               .startPos = SourceOnScreen(source),
                               .target = FlightTarget(),
                               .shakeTarget = true,
                               .targetReachedCallback = Guarded(this, [this] { LandFirstToken(); }),
                               .delay = FlightDelay(delay)});
}

Vec2 RankButton::SourceOnScreen(Vec3 source) const {
    const Camera* camera = Camera::Main();
    // Any vector shorter than 0.00001 counts as zero.
    if (glm::dot(source, source) < 1e-10f || !camera) {
        return _flightLayer->GetOrAdd<ui::Rect>().ScreenCenter();
    }
    return Vec2(camera->WorldToScreen(source));
}

/// Several ranks gained at once show as one completion.
void RankButton::LandFirstToken() {
    // Read on landing, so XP added during the flight is included. Going from rank 2 at 0.7 to rank
    // 3 at 0.25, the bar fills to 1, drops to 0 and fills to 0.25.
    const int rank = Ranks()->CachedRank();
    const float target = RankFill(rank, Ranks()->CachedXp());
    if (rank == currentRank) {
        FillTo(target, nullptr);
        FinishAfterASecond();
        return;
    }
    FillTo(1, [this, rank, target] {
        _progressBar->SetValue(0);
        // Set before OnRankUp and the second fill, which both read it; the first fill still counts
        // towards the old rank's requirement.
        currentRank = rank;
        OnRankUp();
        FillTo(target, nullptr);
        FinishAfterASecond();
    });
}

/// The count follows the bar.
void RankButton::FillTo(float fill, std::function<void()> then) {
    _fill.Kill();
    const int required = Ranks()->GetRankParameters(currentRank).xpRequired;
    const auto count = [this, required] { ShowCount(_progressBar->Value(), required); };
    _fill = _progressBar->TweenValue(fill, FILL_SECONDS).OnStep(this, count).OnComplete(this, count);
    if (then) {
        _fill.OnComplete(this, std::move(then));
    }
}

void RankButton::FinishAfterASecond() {
    // The timer starts together with a fill of half a second, so the full bar can be seen for a
    // moment.
    After(
        LINGER_SECONDS, [this] { _isAnimInProgress = false; }, TimeBase::Unscaled);
}

void RankButton::ShowCount(float fill, int required) {
    _progressBar->TextLabel().SetText(
        fmt::format("{}/{}", RoundToInt(fill * static_cast<float>(required)), required));
}

bool RankButton::BeginShow() {
    // A show during a hide turns it round: BeginHide has already cleared _isVisible, so this
    // returns true and the button comes back.
    _isHiding = false;
    _scheduleClose = false;
    return !std::exchange(_isVisible, true);
}

bool RankButton::BeginHide() {
    if (_isHiding) {
        return false;
    }
    if (_isAnimInProgress) {
        _scheduleClose = true;
        return false;
    }
    _isVisible = false;
    _isHiding = true;
    return true;
}

void RankButton::OnUpdate() {
    if (_scheduleClose && !_isAnimInProgress) {
        // Left set, it would call Hide again on later frames.
        _scheduleClose = false;
        Hide();
    }
}

void RankButton::CALLBACK_BUTTON_OpenCharactersPopup() {
    const GameStateController* states = GameStateController::Instance();
    if (states && states->IsHomeVisible() && CharactersPopupController::Instance) {
        CharactersPopupController::Instance->Show(-1, 0);
    }
}

} // namespace game
