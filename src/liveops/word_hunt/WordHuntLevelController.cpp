/*
 * Puts one collectible letter on a match's map and keeps it there until the player's hole has
 * taken it. AddTo prepares the map first, marking the clear places and attaching the controller
 * above them. The map's rotation signal then starts Watch, which decides whether this match has a
 * letter, calls SpawnLetter and looks again at intervals. Place and turn come from one saved seed,
 * and size from a saved step and order seed, so a letter that is put back matches the one it
 * replaces.
 */
#include "liveops/word_hunt/WordHuntLevelController.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/word_hunt/WordHuntController.h"
#include "liveops/word_hunt/WordHuntLetterSpawnPointModel.h"
#include "liveops/word_hunt/WordHuntLetterView.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/objects/FallingObject.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// Seconds between looks for a lost letter.
constexpr float WATCH_SECONDS = 2;
/// Degrees each way that a letter is turned from square.
constexpr float TURN = 10;

/// Seen from above, of everything on the map that a hole needs to be this large to swallow.
std::vector<Bounds> BuildingsOn(const Map& map) {
    std::vector<Bounds> buildings;
    for (const FallingObject* thing : map.Object().GetAllInChildren<FallingObject>(Search::All)) {
        // With a limit of 6, a thing that needs 5 is passed over and one that needs 6 counts. Its
        // colliders are listed one by one, so a gap between two of them stays free ground.
        if (thing->SizeRequired() < WordHuntLevelController::BUILDING_SIZE) {
            continue;
        }
        for (const Collider* collider : thing->Object().GetAllInChildren<Collider>(Search::All)) {
            buildings.push_back(collider->WorldBounds());
        }
    }
    return buildings;
}

bool Overlaps(const Bounds& box, const Bounds& other) {
    // Height is ignored. The comparisons are strict, so boxes that merely touch do not overlap:
    // spans 0 to 2 and 2 to 4 fail on 2 < 2.
    return box.min.x < other.max.x && other.min.x < box.max.x && box.min.z < other.max.z &&
           other.min.z < box.max.z;
}

} // namespace

void WordHuntLevelController::AddTo(Map& map) {
    SceneObject& places = map.Markers(MarkerSet::Letters);
    const std::vector<Bounds> buildings = BuildingsOn(map);
    for (SceneObject* place : places.Children()) {
        const Vec3 half = WordHuntLetterSpawnPointModel::BOX / 2.0f;
        const Bounds box{place->Position() - half, place->Position() + half};
        // A letter lies where its box is clear of buildings; small things in it are swallowed with it.
        if (std::ranges::none_of(buildings,
                                 [&](const Bounds& building) { return Overlaps(box, building); })) {
            place->Add<WordHuntLetterSpawnPointModel>();
        }
    }
    // The controller sits on the parent of the places because SpawnLetter searches its own
    // children for the points. It is added even when no place is clear; SpawnLetter then finds no
    // points and lays nothing.
    places.Add<WordHuntLevelController>();
}

// The interval is tested first, which also keeps a zero out of the remainder. With a first
// appearance of 5 and an interval of 3, counts 6, 9 and 12 carry a letter, while 3 is too early.
bool WordHuntLevelController::IsLetterLevel(int gameCount, const WordHuntConfig& config) {
    // An interval below 1 places no letter at all.
    return config.spawnLettersInLevelInterval >= 1 && gameCount >= config.firstTimeAppearance &&
           gameCount % config.spawnLettersInLevelInterval == 0;
}

// Shuffles by giving each share a random key and sorting on the keys, so a seed settles the order.
// Keys 9, 2, 7 and 4 would give 0.5, 1.0, 0.75, 0.25.
std::array<float, 4> WordHuntLevelController::SizeOrder(int seed) {
    Generator random(static_cast<std::uint64_t>(seed));
    std::array<std::pair<std::uint32_t, float>, 4> keyed;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        keyed[i] = {random.Next(), LETTER_SIZE_PERCENTAGES[i]};
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<std::uint32_t, float>::first);
    std::array<float, 4> order;
    std::ranges::transform(keyed, order.begin(), &std::pair<std::uint32_t, float>::second);
    return order;
}

WordHuntLetterView* WordHuntLevelController::Letter() const {
    return _letterInstance.Get();
}

// Reading can also write. An index outside 0 to 3 starts a new order: index 4 with order seed 7
// becomes index 0 with seed 8. Both are stored, or the next call would draw yet another order. The
// step is not advanced here, so a letter that is put back keeps its size.
float WordHuntLevelController::GetLetterCurrentTargetPercentage() {
    int index = _persistence.LetterSizeIndex();
    if (index < 0 || index >= CountOf(LETTER_SIZE_PERCENTAGES)) {
        _persistence.SetLetterSizeOrderSeed(_persistence.LetterSizeOrderSeed() + 1);
        index = 0;
    }
    _persistence.SetLetterSizeIndex(index);
    _persistence.Save();
    return SizeOrder(_persistence.LetterSizeOrderSeed())[static_cast<std::size_t>(index)];
}

void WordHuntLevelController::OnStart() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->MapRotated.Connect(this, &WordHuntLevelController::OnMapRotated);
    }
}

void WordHuntLevelController::OnDestroy() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->MapRotated.Disconnect(this);
    }
}

void WordHuntLevelController::OnMapRotated() {
    BaseGameManager::Instance->MapRotated.Disconnect(this);
    // The exchange returns the former value, so the routine is started once however often the
    // signal comes.
    if (!std::exchange(_isWatching, true)) {
        StartRoutine(Watch());
    }
}

Routine WordHuntLevelController::Watch() {
    // The player's hole comes after the match has counted this game.
    co_await Until(&CollectibleView::CanBeInitialized);
    if (!FeatureManager::Config().WordHunt ||
        !IsLetterLevel(ServiceLocator::GetGameCount(), Configs().wordHuntConfig) ||
        !WordHuntController::Instance()) {
        co_return;
    }
    // Must be known before a letter can be swallowed, since OnLetterCollected compares the
    // swallowing hole with it.
    _playerHole = BaseGameManager::Instance->CurrentHole();
    SpawnLetter();
    // Ends when the player has the letter, or when SpawnLetter could lay none and left the
    // reference empty.
    while (!_isLetterCollected && _letterInstance) {
        co_await Seconds(WATCH_SECONDS);
        // Swallowed by a rival, it may take a while to drop out of sight: it is put back all the same.
        if (!_isLetterCollected &&
            (!_letterInstance->Object().IsActive() || _letterInstance->IsCollected())) {
            _letterInstance->Object().Destroy();
            SpawnLetter();
        }
    }
}

void WordHuntLevelController::SpawnLetter() {
    // Cleared first, so that each early return below leaves no letter and Watch stops instead of
    // trying again.
    _letterInstance = {};
    const std::vector<WordHuntLetterSpawnPointModel*> points =
        Object().GetAllInChildren<WordHuntLetterSpawnPointModel>(Search::All);
    const char letter = WordHuntController::Instance()->CurrentLetter();
    if (points.empty() || letter == WordHuntController::NO_LETTER) {
        return;
    }
    // The seed is read and not changed here. Its first draw seeds the choice of place and its next
    // one gives the turn, so both repeat as long as the points are the same and in the same order.
    Generator random(static_cast<std::uint64_t>(_persistence.LastSeed()));
    Generator pick(random.Next());
    const WordHuntLetterSpawnPointModel& point =
        *points[static_cast<std::size_t>(pick.Range(0, CountOf(points)))];
    auto& view = Object().AddChild<WordHuntLetterView>(std::string("Letter ") + letter);
    if (!view.SetLetter(letter)) {
        Log::Warning("The word hunt's letter {} has no outline", letter);
        view.Object().Destroy();
        return;
    }
    view.Object().SetPosition(point.Center());
    // A draw of 0.5 leaves the letter square, and 0.75 turns it by -10 + 20 * 0.75 = 5 degrees.
    view.Object().SetRotation(FromYaw(-TURN + 2 * TURN * random.Value()));
    view.Collect.Connect(this, &WordHuntLevelController::OnLetterCollected);
    SizeLetter(view, point);
    _letterInstance = view;
}

void WordHuntLevelController::SizeLetter(WordHuntLetterView& view,
                                         const WordHuntLetterSpawnPointModel& point) {
    const Vec3 size = view.Size();
    Log::Info("Letter size: ({}, {}, {})", size.x, size.y, size.z);
    const float share = GetLetterCurrentTargetPercentage();
    Log::Info("Letter target percentage: {}", share);
    // Across the larger of its two flat sides, that share of the place's box.
    const Vec3 box = point.Size();
    // A letter 4 across and 2 deep in a box 12 wide, at a share of 0.5, gets 0.5 * 12 / 4 = 1.5,
    // which the next line raises to 2. At 0.75 it gets 2.25 and keeps it.
    const float scale = size.x >= size.z ? share * box.x / size.x : share * box.z / size.z;
    view.SetLetterScale(std::max(scale, LETTER_MINIMUM_SCALE));
}

void WordHuntLevelController::OnLetterCollected(CollectibleView& collectible, Hole& byHole) {
    // A rival's swallow changes nothing here; Watch notices it and puts the letter back.
    if (&byHole != _playerHole.Get()) {
        return;
    }
    _isLetterCollected = true;
    collectible.Collect.Disconnect(this);
    if (WordHuntController* controller = WordHuntController::Instance()) {
        controller->OnLetterCollected();
    }
}

} // namespace game
