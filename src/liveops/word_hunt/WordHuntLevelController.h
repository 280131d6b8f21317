#pragma once

#include "engine/scene/Component.h"
#include "liveops/word_hunt/WordHuntPersistenceController.h"

#include <array>

namespace game {

class CollectibleView;
class Hole;
class Map;
class WordHuntLetterView;
class WordHuntLetterSpawnPointModel;
struct WordHuntConfig;

/// Lays the word hunt's letter on a match's map, once the map has turned, at one of the places below it:
/// the same place and turn for every letter of a word. A letter that a rival swallows, or that is lost
/// otherwise, comes back there within two seconds; the player's hole collects it.
class WordHuntLevelController final : public engine::Component {
public:
    /// The smallest scale of a letter, whatever its place.
    static constexpr float LETTER_MINIMUM_SCALE = 2;
    /// Of the place's box, one step a letter found, in a shuffled order.
    static constexpr std::array<float, 4> LETTER_SIZE_PERCENTAGES{0.25f, 0.5f, 0.75f, 1.0f};

    /// A thing that a hole needs this size to swallow counts as a building, which a letter's box keeps clear
    /// of.
    static constexpr int BUILDING_SIZE = 6;

    /// On those of the map's places for letters whose boxes are clear.
    static void AddTo(Map& map);
    /// Whether a match that starts at this game count carries a letter.
    static bool IsLetterLevel(int gameCount, const WordHuntConfig& config);
    /// The four steps in the order that this seed gives.
    static std::array<float, 4> SizeOrder(int seed);

    /// The letter on the map, or none.
    WordHuntLetterView* Letter() const;
    /// The share of its place's box that the next letter spans; moves on to a new order after the fourth.
    float GetLetterCurrentTargetPercentage();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnMapRotated();

    engine::Routine Watch();
    void SpawnLetter();
    /// Its share of the place's box, never below the smallest scale.
    void SizeLetter(WordHuntLetterView& view, const WordHuntLetterSpawnPointModel& point);
    void OnLetterCollected(CollectibleView& collectible, Hole& byHole);

    WordHuntPersistenceController _persistence;
    engine::Ref<WordHuntLetterView> _letterInstance;
    engine::Ref<Hole> _playerHole;
    bool _isLetterCollected = false;
    bool _isWatching = false;
};

} // namespace game
