/*
 * Runs a solo match in which the hole tries to swallow the whole map before time is up. Falling
 * objects add their points to a total when they register, and a capture credits them to the hole;
 * the ratio of the two drives the progress bar, the record and the reward. A full share ends the
 * match early through EndIfCleared, and GameEndInternal turns the final share into a result.
 */
#include "match/flow/speedrungame/GameManager.h"

#include "engine/core/Collections.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/rules/Captures.h"
#include "match/flow/rules/MatchClock.h"

#include <fmt/format.h>

namespace game::speedrungame {

using namespace engine;

namespace {

/// The game-over screen has counted the reward up by then.
constexpr float REWARD_DELAY = 2;
/// A large hole swallows a hundred things a second: those within this time share one rising number.
constexpr float GAIN_TEXT_SECONDS = 0.2f;

} // namespace

// The thresholds descend, so the first one reached is the highest: 0.85 misses 0.99, 0.95 and 0.9,
// meets 0.8 at index 3, and so pays 20. The closing 0 makes sure that a row is found.
int GameManager::RewardIndexOf(float share) {
    return IndexOf(STAR_REWARD_THRESHOLD_TABLE, [share](float least) { return Clamp01(share) >= least; });
}

float GameManager::Share() const {
    if (!_currentHole || _totalPoints <= 0) {
        return 0;
    }
    return Clamp01(static_cast<float>(_currentHole->Points()) / static_cast<float>(_totalPoints));
}

std::optional<int> GameManager::SecondsLeft() const {
    return _clock->SecondsLeft();
}

void GameManager::FinishGame() {
    _clock->SkipToLastSeconds();
}

void GameManager::Build() {
    _clock = Object().Add<MatchClock>(*this);
}

void GameManager::OnCreate() {
    InstanceMode = this;
    ModeGameManager::OnCreate();
}

void GameManager::GameInit() {
    ModeGameManager::GameInit();
    _clock->Wind(MatchClock::ConfiguredRules());
    View().SetProgression(0);
    // Takes a percentage, while SetProgression takes a share of 0..1.
    View().SetBest(PlayerData::Instance().GetBestScore(GameModeManager::SPEED_RUN));
}

Routine GameManager::Load() {
    co_await LoadMap();
    co_await Seconds(1);
    const SpawnGroup group = ChooseSpawnGroup();
    SpawnPlayer(*group.points.front(), RanksPort::Get().CachedRank());
    DisableEventObjects();
    co_await FinishLoading();
    StartRoutine(CountDownAndEquip(), Segment::LateUpdate);
}

Routine GameManager::CountDownAndEquip() {
    co_await CountDown();
    BaseGameManager::GameStart();
}

void GameManager::GameStart() {
    ModeGameManager::GameStart();
    _clock->Start();
}

void GameManager::RegisterFallingObject(FallingObject& fo) {
    ModeGameManager::RegisterFallingObject(fo);
    // A thing registered twice counts once. Its points are stored with it, so that leaving takes
    // off the same amount as it added.
    if (_fallingObjects.emplace(&fo, fo.Points()).second) {
        _totalPoints += fo.Points();
    }
}

void GameManager::UnregisterFallingObject(FallingObject& fo) {
    ModeGameManager::UnregisterFallingObject(fo);
    if (const auto uneaten = _fallingObjects.extract(&fo)) {
        _totalPoints -= uneaten.mapped();
    }
}

void GameManager::ProcessCapture(FallingObjectBehaviour& fob, int /*holeId*/) {
    // Until there is a hole to credit, a lost thing stays uneaten, and so leaves the total when it goes.
    if (_hasGameEnded || !_currentHole) {
        return;
    }
    FallingObject& fo = fob.FallingObject();
    // Once off this list, its points stay in the total when it is unregistered. Otherwise eating
    // would shrink the total.
    _fallingObjects.erase(&fo);
    if (fo.Points() > 0) {
        Score(fo);
    }
    Captures::ReportToTimedModes(fo, _currentHole->Points());
    RewardPlayerCapture(fo);
    EndIfCleared();
}

void GameManager::Score(const FallingObject& fo) {
    GiveXp(*_currentHole, Captures::ValueOf(fo));
    _currentHole->AddPoints(fo.Points());
    View().SetProgression(Share());
    _unshownPoints += fo.Points();
    ShowGain();
}

void GameManager::ShowGain() {
    // What is swallowed before the deadline piles up, and OnUpdate shows it later. Three things
    // worth 2 points each, on a map of 1200, become one "+0.50%".
    if (_unshownPoints > 0 && _nextGainText.HasPassed()) {
        const auto points = static_cast<float>(std::exchange(_unshownPoints, 0));
        View().ShowText(fmt::format("+{:.2f}%", points / static_cast<float>(_totalPoints) * 100));
        _nextGainText = Deadline(GAIN_TEXT_SECONDS, TimeBase::Scaled);
    }
}

void GameManager::OnUpdate() {
    ShowGain();
    // The last uneaten thing may also vanish by itself. This comes before the clock's late update.
    EndIfCleared();
}

void GameManager::EndIfCleared() {
    // An offer of extra time that is already open has to be answered first.
    const bool isOfferOpen = GameIsPaused && !_clock->IsHalfTime();
    // If the hole has 90 points of 100 and the last 10 vanish uneaten, the total drops to 90 and
    // the share becomes 1. Share is 0 without a hole, so there is one to ask once this test
    // passes.
    if (_hasGameStarted && !isOfferOpen && Share() >= 1) {
        GameEnd(false, _currentHole->Position());
    }
}

void GameManager::GameEndInternal(bool eaten, int position) {
    View().HideHalfTime(false);
    EndPlay(eaten, position);
    StopHoles();
    const float share = Share();
    // The game-over screen reads the share and the colour when it is shown, so they go in before
    // ShowResults.
    View().SetFinalShare(share, _currentHole->CurrentSkinParameters()->mainColor);
    // Cut, not rounded, to two decimals of a percentage: 0.87659 is kept as 87.65.
    KeepBestScore(GameModeManager::SPEED_RUN, std::floor(share * 10000) / 100);
    PayReward(STAR_REWARD_TABLE[RewardIndexOf(share)], REWARD_DELAY);
    ShowResults(eaten, position);
}

} // namespace game::speedrungame
