#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/StarRoadConfig.h"
#include "match/core/skins/SkinParameters.h"

#include <string_view>
#include <vector>

namespace game {

/// The looks that the player collects while the star road is live: which there are, which are unlocked and
/// which is worn. The lookups give none when nothing matches.
class CharactersController : public engine::Component {
public:
    struct Tally {
        int total = 0;
        int unlocked = 0;
    };
    struct Status {
        Tally starRoad;
        Tally common;
    };

    static inline engine::Ref<CharactersController> Instance;

    /// The first is worn when the selected one is unknown, so there must be one.
    explicit CharactersController(std::vector<SkinParameters> characters);

    static const StarRoadConfig& Config();
    const std::vector<SkinParameters>& Characters() const { return _characters; }
    const SkinParameters* GetCharacter(std::string_view id) const;
    /// Empty when no character has that skin index.
    std::string GetCharacterIdFromIndex(int index) const;
    /// A character that the configuration leaves out belongs to the star road.
    static CharacterCategory GetCharacterCategory(std::string_view id);
    /// In the configuration's order, without the ids that it names but that do not exist.
    std::vector<const SkinParameters*> GetCharactersByCategory(CharacterCategory category) const;
    /// Of the characters that the configuration lists.
    static Status GetCharactersStatus();

    static bool IsCharacterUnlocked(std::string_view id);
    bool HasCharacterToUnlock(CharacterCategory category) const { return !Locked(category).empty(); }
    int CharacterToUnlockCount(CharacterCategory category) const;
    /// `source` goes to the analytics.
    void UnlockCharacter(const std::string& id, std::string_view source);

    /// Both draw from the locked common characters. Neither pays nor counts a random unlock.
    const SkinParameters* GetRandomLockedCharacter() const;
    const SkinParameters* UnlockRandomCharacter();
    /// How many have been bought, which sets the next one's price.
    static int RandomUnlocks();
    static void SetRandomUnlocks(int count);
    /// In coins.
    static int GetNextRandomUnlockCost();

    const SkinParameters& GetCurrentSelectedCharacter() const;
    /// Whether it is unlocked is the caller's to check.
    void SelectCharacter(std::string_view id);

private:
    void OnCreate() override;

    std::vector<const SkinParameters*> Locked(CharacterCategory category) const;
    /// Once an install, skins that were unlocked outright become characters.
    void RetrieveOldPurchases();

    const std::vector<SkinParameters> _characters;
};

} // namespace game
