/*
 * Runs the countdown as one coroutine: Run waits a second, ticks, then lets half-time and extra
 * time have their turn before it looks at the clock again. Wind has to come before Start, because
 * with no seconds left Run goes straight to the end of the match. Pauses go through the match's
 * GameIsPaused; after a half-time break this code does not clear it, so Run holds until something
 * else does. Time given or skipped from outside only changes _gameDuration, which the loop reads
 * on its next pass.
 */
#include "match/flow/rules/MatchClock.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/services/ServiceLocator.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/MatchView.h"

namespace game {

using namespace engine;

namespace {

constexpr int LAST_SECONDS = 5;
constexpr int HALF_TIME_WARNING_SECONDS = 5;

// The alert at one minute gives way in a match with a break, which in a match of 120 seconds opens
// at that very second.
bool DeservesAlert(int secondsLeft, bool hasHalfTime) {
    return (secondsLeft == 60 && !hasHalfTime) || secondsLeft == 30 || secondsLeft == 10 ||
           (secondsLeft >= 1 && secondsLeft <= LAST_SECONDS);
}

Wait DeathPanelClosed() {
    return Until([] { return !MatchView::Current().IsDeathPanelShowing(); });
}

void ReportHalfTime(const BaseGameManager& match) {
    KavrinServiceLocator::Analytics->HalfTimeTriggered(static_cast<float>(match.CurrentHole()->Points()),
                                                       match.KillCount(), RanksPort::Get().CachedRank(),
                                                       GameModeManager::Instance->CurrentMode().id);
}

} // namespace

MatchClock::Rules MatchClock::ConfiguredRules() {
    const int seconds = Configs().gameDurationConfig.GameDurationInSeconds;
    const bool hasBreak = Configs().halfTimeConfig.UseHalfTime && !ServiceLocator::NoHalfTimePurchased();
    // The half is rounded down, so 125 seconds break at 62, and a length of 1 gives 0, which means
    // no break.
    return {seconds, hasBreak ? seconds / 2 : 0};
}

MatchClock::MatchClock(BaseGameManager& match) : _match(match) {}

void MatchClock::Wind(Rules rules) {
    _rules = rules;
    _gameDuration = std::max(rules.seconds, 0);
    MatchView::Current().SetTime(_gameDuration);
}

void MatchClock::Start() {
    StartRoutine(Run(), Segment::LateUpdate);
}

void MatchClock::AddTime(int seconds) {
    // With 20 left, a gift of 10 shows 30 but stores 31; the tick under way then brings the clock
    // to the 30 on show.
    MatchView::Current().AddTime(_gameDuration, _gameDuration + seconds);
    const bool wasCountingToBreak = IsInHalfTimeWindow();
    _gameDuration += seconds + 1;
    // A gift can lift the clock out of the warning window: with a break at 60, 63 left and 10
    // given, the countdown to the break is taken down and comes back later.
    if (wasCountingToBreak && !IsInHalfTimeWindow()) {
        MatchView::Current().HideHalfTime(false);
    }
}

void MatchClock::SkipToLastSeconds() {
    // Asked before the time changes, since the new time would no longer tell whether the countdown
    // is on screen.
    if (IsInHalfTimeWindow()) {
        MatchView::Current().HideHalfTime(false);
    }
    _gameDuration = LAST_SECONDS;
}

bool MatchClock::IsHalfTime() const {
    // True for any pause with time left, not only for the break.
    return _match->GameIsPaused && _gameDuration > 0;
}

Routine MatchClock::Run() {
    while (_gameDuration > 0) {
        co_await Until([this] { return !IsHalfTime(); });
        co_await Seconds(1);
        if (_match->HasGameEnded()) {
            co_return;
        }
        Tick();
        if (IsInHalfTimeWindow()) {
            co_await AnnounceHalfTime();
        }
        // An accepted offer puts time back on the clock and the loop goes on; a refused one leaves
        // it at 0 and the loop ends.
        if (_gameDuration <= 0 && _match->ExtraTimeShowAmount > 0) {
            co_await OfferExtraTime();
        }
    }
    co_await WaitForWordHunt();
    co_await DeathPanelClosed();
    _match->GameEnd(false, _match->CurrentHole()->Position());
}

void MatchClock::Tick() {
    ++_totalGameDurationCounter;
    --_gameDuration;
    MatchView::Current().SetTime(_gameDuration);
    if (DeservesAlert(_gameDuration, _rules.halfTimeAt > 0)) {
        MatchView::Current().AlertRemainingTime(_gameDuration);
    }
}

bool MatchClock::IsInHalfTimeWindow() const {
    const int toGo = _gameDuration - _rules.halfTimeAt;
    // For a break at 60 the window runs from 65 down to 60. Once the break has been held, added
    // time cannot open it again.
    return _rules.halfTimeAt > 0 && !_hasHadBreak && toGo >= 0 && toGo <= HALF_TIME_WARNING_SECONDS;
}

Routine MatchClock::AnnounceHalfTime() {
    co_await DeathPanelClosed();
    // The wait may have ended the match, or outlasted a gift of time.
    if (_match->HasGameEnded() || !IsInHalfTimeWindow()) {
        co_return;
    }
    // Read after the wait, because the time may have changed while the death panel was up.
    const int toGo = _gameDuration - _rules.halfTimeAt;
    if (toGo == 0) {
        _hasHadBreak = _match->GameIsPaused = true;
        co_await WaitForWordHunt();
    }
    if (!_match->HasGameEnded()) {
        MatchView::Current().ShowHalfTime(toGo);
        ReportHalfTime(*_match);
    }
}

Routine MatchClock::OfferExtraTime() {
    MatchView::Current().HideAlerts();
    _match->GameIsPaused = true;
    co_await WaitForWordHunt();
    co_await DeathPanelClosed();
    if (_match->HasGameEnded()) {
        co_return;
    }
    // Raised before the screen opens, so that an answer given at once is not overwritten and
    // waited for in vain.
    _showingExtraTime = true;
    // The number of this offer, from 1: with 3 at most and 2 still to show, it is the second.
    const int count = _match->ExtratimeShowAmountMax - _match->ExtraTimeShowAmount + 1;
    MatchView::Current().ShowExtraTime(Guarded(this, [this](int seconds) { TakeExtraTime(seconds); }), count);
    co_await Until([this] { return !_showingExtraTime; });
}

void MatchClock::TakeExtraTime(int seconds) {
    // Has to be lifted, or Run would hold at its first wait with the new time on the clock.
    _match->GameIsPaused = false;
    _gameDuration += std::max(seconds, 0);
    MatchView::Current().SetTime(_gameDuration);
    // A refusal uses up all the offers that remain.
    _match->ExtraTimeShowAmount = seconds > 0 ? _match->ExtraTimeShowAmount - 1 : 0;
    _showingExtraTime = false;
}

// Leaves the match paused when the hunt is over; lifting that is up to the caller or whoever
// handles the next screen.
Routine MatchClock::WaitForWordHunt() {
    if (WordHuntPort::Get().IsBusy()) {
        _match->GameIsPaused = true;
        co_await Until([] { return !WordHuntPort::Get().IsBusy(); });
    }
}

} // namespace game
