/*
 * Drives the level loop as a cycle of four phases: Playing, Won, Claiming, Zooming and back to
 * Playing. AddPoints fills the level until Win opens the panel; ClaimPoints leads through PayClaim
 * to NextLevel, which waits a moment and starts the zoom; OnZoomedOut closes the cycle and may win
 * again at once. The phase decides which calls take effect, so its changes must keep this order.
 * Progress, balance and level are stored as they change, and again on leaving, losing focus or
 * quitting.
 */
#include "endless/core/GameManager.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/entry/Loader.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/GroundTile.h"
#include "endless/field/SpawnManager.h"
#include "endless/field/Stage.h"
#include "endless/hud/UIManager.h"
#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "home/inactivity/InactivityScreenController.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace game::endless {

using namespace engine;
using Tracker = OptimizationCustomEventTrackerWrapper;

namespace {

constexpr const char* CLAIM_PLACEMENT = "level_up_mfzs";
constexpr const char* MODE_NAME = "Endless";
constexpr int FRAME_RATE = 60;
/// Seconds of game time between the claim's level-up and the zoom.
constexpr float ZOOM_DELAY = 1;
constexpr float ZOOM_SECONDS = 1;
/// Each level-up shrinks the world, and the hole with it, by a quarter.
constexpr float SHRINK = 0.75f;
constexpr float RING_DEPTH = -0.15f;
/// Rings kept at once, beside the current and the next; a sixth would be destroyed at the zoom.
constexpr std::size_t MOST_RINGS = 5;
constexpr float SCALER_START = 5;
/// Tiles fade over this range of scales, and the smaller jumps back to five times the other below it.
constexpr float TILE_LOW = 0.3f;
constexpr float TILE_RANGE = 7.7f;
constexpr float TILE_JUMP = 5;

// A sum can only overflow when both numbers have the same sign, so the sign of b alone tells which
// end was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// Looking only at the sign of a is enough for a positive factor; PayClaim's callers pass 1 or 2.
std::int64_t SaturatingTimes(std::int64_t a, int factor) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, factor, &product)) {
        return a > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return product;
}

/// A saved value, or `fallback` when it is absent or below `least` (a bad save: one warning, kept playable).
std::int64_t LoadAtLeast(std::string_view key, std::int64_t least, std::int64_t fallback) {
    const std::int64_t value = LoadWhole(key, fallback);
    if (value >= least) {
        return value;
    }
    Log::Warning("The endless mode reads {} as {}: {} was saved", key, fallback, value);
    return fallback;
}

} // namespace

// With the default multiplier of 1.6 a requirement of 100 grows to 160, 256 and then 409, since
// 409.6 loses its fraction. Once it reaches 2147483647 the clamp holds it there for any multiplier
// of at least 1.
std::int64_t GameManager::NextRequirement(std::int64_t required, float multiplier) {
    constexpr std::int64_t MOST = std::numeric_limits<std::int32_t>::max();
    return std::clamp<std::int64_t>(TruncatedProduct(required, multiplier),
                                    std::numeric_limits<std::int32_t>::min(), MOST);
}

void GameManager::OnCreate() {
    LoadSaved();
}

void GameManager::LoadSaved() {
    const std::int32_t required = BalanceManager::Current().StartRequiredPoints;
    // The cap comes before the cast, so a saved level too large for 32 bits becomes the largest
    // one instead of wrapping round.
    Level = static_cast<std::int32_t>(std::min<std::int64_t>(LoadAtLeast(keys::LEVEL, 1, 1), INT32_MAX));
    Points = LoadAtLeast(keys::POINTS, 0, 0);
    LevelPoints = LoadAtLeast(keys::LEVEL_POINTS, 0, 0);
    // A requirement of nothing would win every level at once, for ever.
    PointsToCompleteLevel = LoadAtLeast(keys::REQUIRED_POINTS, 1, required);
}

void GameManager::OnStart() {
    Screen::SetTargetFrameRate(FRAME_RATE);
    // An idle game is left running: the "still there?" overlay would only stand in its way.
    if (InactivityScreenController* inactivity = InactivityScreenController::Instance()) {
        // Registered under this object's pointer; OnDestroy takes the same pointer out again.
        inactivity->RegisterForceDoNotShow(this);
    }
    if (GameStateController* states = GameStateController::Instance()) {
        states->SetCurrentState(GameState::Endless);
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetNeededPointsText(PointsToCompleteLevel);
        ui->UpdatePoints();
        ui->NextLevel();
        ui->UpdateLevelPoints();
    }
    Tracker::TrackStartGame(MODE_NAME);
    // A level saved as won (the scene was left before its claim) is offered again, once the screen is up.
    CallAfter(
        this, 0,
        [this] {
            // The phase is tested again because stars added before this callback runs may already
            // have called Win.
            if (_phase == Phase::Playing && LevelPoints >= PointsToCompleteLevel) {
                Win();
            }
        },
        TimeBase::Unscaled);
}

// Stars go to the level's progress only; the balance in Points does not grow until PayClaim.
// Progress is stored at each gain, so a sudden end of the program does not lose it, while
// SessionPoints is never stored.
void GameManager::AddPoints(std::int64_t p) {
    LevelPoints = SaturatingAdd(LevelPoints, p);
    SessionPoints = SaturatingAdd(SessionPoints, p);
    if (UIManager* ui = UIManager::Instance()) {
        ui->AddPointsToSlider(p);
    }
    SaveWhole(keys::LEVEL_POINTS, LevelPoints);
    // While the claim or the zoom runs, the gain waits for the next level's test.
    if (LevelPoints >= PointsToCompleteLevel && !IsLevellingUp()) {
        Win();
    }
}

void GameManager::Win() {
    _phase = Phase::Won;
    if (UIManager* ui = UIManager::Instance()) {
        ui->OpenWinMenu();
    }
    const std::string level = std::to_string(Level);
    Tracker::TrackShowEvent("Endless_Level_" + level, true);
    // Sent before the claim, so the level is the one just completed and the star balance does not
    // yet include its stars.
    Tracker::TrackLevelCompleted(level, {{"star_count", PointsToCompleteLevel},
                                         {"coins_collected", Coins},
                                         {"gems_collected", Gems},
                                         {"star_balance", Points},
                                         {"total_stars_collected", SessionPoints}});
    CanPlay = false;
}

void GameManager::ClaimPoints(bool doubled) {
    // One claim a win: a second tap, or a tap of the other claim, while the first runs is ignored.
    if (_phase != Phase::Won) {
        return;
    }
    _phase = Phase::Claiming;
    if (blocker) {
        blocker->SetActive(true);
    }
    // Without a processor a doubled claim is paid once, so the player is not left stuck on the won
    // level.
    if (!doubled || !rvProcessor) {
        PayClaim(1);
        return;
    }
    // The callback pays in both cases: an unearned reward still gives the single amount and moves
    // on to the next level.
    StartRoutine(rvProcessor->HandleRvClick(
        this, [this](bool earned) { PayClaim(earned ? 2 : 1); }, CLAIM_PLACEMENT));
}

// Pays all the progress, including what exceeds the requirement: 130 stars on a level of 100 add
// 130, or 260 when doubled, and the next level starts from 0.
void GameManager::PayClaim(int factor) {
    Points = SaturatingAdd(Points, SaturatingTimes(LevelPoints, factor));
    LevelPoints = 0;
    // The balance and the emptied progress are stored together. If only the balance were stored, a
    // restart would find the old progress and offer the same stars again.
    SaveWhole(keys::POINTS, Points);
    SaveWhole(keys::LEVEL_POINTS, LevelPoints);
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetSliderTarget(0);
        ui->CloseWinMenu();
        ui->ShowPointsPlain();
    }
    // The level goes up once the claim has been paid, after its video when doubled.
    NextLevel();
}

// Takes effect only in the Claiming phase, and leaves that phase at once, so a repeated or stray
// call cannot skip a level.
void GameManager::NextLevel() {
    if (_phase != Phase::Claiming) {
        return;
    }
    _phase = Phase::Zooming;
    if (upgradeBlocker) {
        upgradeBlocker->SetActive(true);
    }
    // Each requirement is derived from the one before, not from the level number, so both are
    // stored below.
    PointsToCompleteLevel =
        NextRequirement(PointsToCompleteLevel, BalanceManager::Current().RequiredPointsMultiplier);
    Level += 1;
    const std::string level = std::to_string(Level);
    SDKManager::SendTjSelfGame("", "", "", level, "", "");
    SaveWhole(keys::LEVEL, Level);
    SaveWhole(keys::REQUIRED_POINTS, PointsToCompleteLevel);
    if (CurrentStage) {
        // The rings move along by one: the current ring joins the previous ones and the next ring
        // takes its place.
        PreviousStages.push_back(CurrentStage);
    }
    CurrentStage = NextStage;
    if (CurrentStage) {
        CurrentStage->EnableObjects();
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->NextLevel();
        ui->SetNeededPointsText(PointsToCompleteLevel);
        ui->UpdateLevelPoints();
    }
    CallAfter(this, ZOOM_DELAY, [this] { StartZoom(); });
}

// Rings, tiles and hole are scaled with the same duration and easing, so the whole field appears
// to shrink as one.
void GameManager::StartZoom() {
    ZoomRings();
    for (const Ref<SceneObject>& tile : {tile1, tile2}) {
        if (tile) {
            Tween::Scale(*tile, tile->LocalScale() * SHRINK, ZOOM_SECONDS).Eased(Ease::InOutQuint);
        }
    }
    if (SpawnManager* spawner = SpawnManager::Instance()) {
        spawner->NextStage();
    }
    ShrinkHole();
    // Play resumes as the zoom starts, not when it ends. Stars eaten meanwhile count as progress,
    // and AddPoints leaves the test for a win to OnZoomedOut.
    CanPlay = true;
    nextLevel.Fire();
    // Taken after the spawner has moved to its next stage, so the list shows what is on the field
    // from then on.
    RebuildCollectables();
    if (AnnounceToast* announce = AnnounceToast::Instance()) {
        announce->canShow = true;
    }
    if (ToastManager* toast = ToastManager::Instance()) {
        toast->Show();
    }
}

void GameManager::ZoomRings() {
    // Rings destroyed elsewhere leave empty references, which must go before the loop dereferences
    // them and before the count spaces out the depths.
    std::erase_if(PreviousStages, [](const Ref<Stage>& stage) { return !stage; });
    const auto count = static_cast<float>(PreviousStages.size());
    for (std::size_t i = 0; i < PreviousStages.size(); ++i) {
        SceneObject& ring = PreviousStages[i]->Object();
        Tween::Scale(ring, ring.LocalScale() * SHRINK, ZOOM_SECONDS).Eased(Ease::InOutQuint);
        // Gives every ring a height of its own: three previous rings go to 0, -0.05 and -0.1,
        // oldest first, and the current one to -0.15.
        Tween::LocalMoveY(ring, static_cast<float>(i) / count * RING_DEPTH, ZOOM_SECONDS);
    }
    // NextLevel appends at most one ring per level-up, so testing for equality is enough. The
    // oldest goes, leaving four.
    if (PreviousStages.size() == MOST_RINGS) {
        PreviousStages.front()->Object().Destroy();
        PreviousStages.erase(PreviousStages.begin());
    }
    // With no current ring there is no tween whose end could finish the zoom. Without this direct
    // call the phase would stay at Zooming and the upgrade row would stay covered.
    if (!CurrentStage) {
        OnZoomedOut();
        return;
    }
    SceneObject& current = CurrentStage->Object();
    Tween::LocalMoveY(current, RING_DEPTH, ZOOM_SECONDS);
    // The end of this tween is what returns the game to Playing.
    Tween::Scale(current, 1, ZOOM_SECONDS).Eased(Ease::InOutQuint).OnComplete(this, [this] {
        OnZoomedOut();
    });
}

// Hangs the hole under a temporary parent, shrinks that parent, then gives the hole back to its
// former parent.
void GameManager::ShrinkHole() {
    EndlessHole* hole = Player ? Player.Get() : EndlessHole::Instance();
    if (!hole) {
        return;
    }
    // The hole shrinks about the world's origin, so that it keeps its place on the shrinking field.
    SceneObject& scaler = Object().GetScene().Root().CreateChild("Scaler");
    scaler.SetLocalScale(SCALER_START);
    _scaler = scaler;
    SceneObject* home = hole->Object().Parent();
    hole->Object().SetParent(&scaler);
    Ref<EndlessHole> shrunk = *hole;
    Ref<SceneObject> parent = home;
    // The scaler runs from 5 to 3.75; only the ratio of 0.75 matters to the hole.
    Tween::Scale(scaler, SCALER_START * SHRINK, ZOOM_SECONDS)
        .Eased(Ease::InOutQuint)
        .OnComplete(this, [this, shrunk, parent] {
            // The hole may have been destroyed during the second that the tween takes.
            if (shrunk) {
                // Leaves three quarters of the speed, in step with the smaller field: 4 becomes 3.
                shrunk->Speed += shrunk->Speed * (SHRINK - 1);
                // The hole must leave the scaler before the scaler is destroyed below.
                shrunk->Object().SetParent(parent.Get());
                shrunk->OnSizeDown();
            }
            if (_scaler) {
                _scaler->Destroy();
            }
        });
}

void GameManager::OnZoomedOut() {
    if (CurrentStage) {
        CurrentStage->SetActive(true);
    }
    if (upgradeBlocker) {
        upgradeBlocker->SetActive(false);
    }
    // Set before the test for a win below, because Win moves the phase on to Won and a later
    // assignment would undo that.
    _phase = Phase::Playing;
    if (UIManager* ui = UIManager::Instance()) {
        ui->zoomedOut.Fire();
    }
    // Stars that came in during the claim or the zoom may have won the next level already.
    if (LevelPoints >= PointsToCompleteLevel) {
        Win();
    }
}

void GameManager::RebuildCollectables() {
    collectables = SpawnManager::ShownCollectables();
}

void GameManager::OnUpdate() {
    FadeTiles();
}

void GameManager::FadeTiles() {
    if (!tile1 || !tile2) {
        return;
    }
    for (const Ref<SceneObject>& tile : {tile1, tile2}) {
        if (auto* ground = tile->Get<GroundTile>()) {
            const float scale = tile->LocalScale().x;
            // With the default curve a scale of 0.685 maps to 0.05 and gives half opacity, 1.07
            // maps to 0.1 and gives full opacity, and 8 maps to 1 and gives none.
            ground->SetOpacity(std::clamp(tileFade.Evaluate((scale - TILE_LOW) / TILE_RANGE), 0.0f, 1.0f));
        }
    }
    // If the second tile stands at 1.2 when the first drops below 0.3, the first jumps to 6.
    if (tile1->LocalScale().x < TILE_LOW) {
        tile1->SetLocalScale(tile2->LocalScale() * TILE_JUMP);
    }
    if (tile2->LocalScale().x < TILE_LOW) {
        tile2->SetLocalScale(tile1->LocalScale() * TILE_JUMP);
    }
}

void GameManager::BacktoCore() {
    // The flag is never cleared, so only the first call saves, reports and leaves.
    if (std::exchange(_leaving, true)) {
        return;
    }
    SaveAway();
    Tracker::TrackFinishGame(MODE_NAME, {{"coins_collected", Coins}, {"gems_collected", Gems}});
    Loader::Get().BackToCore();
}

// Level and requirement are absent here because NextLevel stores them when they change. Without a
// spawner the stored object count stays as it was.
void GameManager::SaveAway() const {
    SaveLastOnline();
    if (const SpawnManager* spawner = SpawnManager::Instance()) {
        Preferences::SetInt(keys::COUNT, spawner->currentCount);
    }
    SaveWhole(keys::POINTS, Points);
    SaveWhole(keys::LEVEL_POINTS, LevelPoints);
}

void GameManager::OnFocusChanged(bool focused) {
    // A mobile system may end a background app without a quit event, so losing focus has to save
    // as well.
    if (!focused) {
        SaveAway();
    }
}

void GameManager::OnQuit() {
    SaveAway();
}

void GameManager::PlayStarSound() {
    SoundManager::PlaySound("PointCollect");
}

void GameManager::OnDestroy() {
    if (InactivityScreenController* inactivity = InactivityScreenController::Instance()) {
        // Otherwise the inactivity controller, which may outlive this scene, would keep the
        // pointer of a destroyed object.
        inactivity->UnregisterForceDoNotShow(this);
    }
    SingletonMB::OnDestroy();
}

} // namespace game::endless
