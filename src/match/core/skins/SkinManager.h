#pragma once

#include "engine/scene/Component.h"
#include "match/core/skins/SkinParameters.h"

#include <string_view>
#include <vector>

namespace game {

/// Every skin, and the ways of unlocking one. Which are owned is kept by PlayerData. The lookups give none
/// when nothing matches.
class SkinManager : public engine::Component {
public:
    using EventName = SkinEvent;

    static inline engine::Ref<SkinManager> Instance;

    explicit SkinManager(std::vector<SkinParameters> skins) : Skins(std::move(skins)) {}

    const std::vector<SkinParameters> Skins;

    const SkinParameters* GetSkinWithIndex(int index) const;
    const SkinParameters* GetSkinWithStoreID(std::string_view id) const;
    const SkinParameters* GetSkinById(std::string_view id) const;

    static bool IsSkinUnlocked(int index, bool checkAlsoCharacer);
    /// By rank, once ranks unlock characters. A skin that no rank gives then counts as unlocked.
    static bool IsCharacterUnlocked(int index);

    /// `v` and `amount` are the achievement's key and objective, for the analytics.
    void UnlockSkinWithAchievement(int index, const std::string& v, int amount, bool showNotification);
    /// After a rewarded video.
    void UnlockSkinWithReward(int index);
    static bool HasSkinBeenUnlockedWithReward(int index);

    /// The next rank's character, or while ranks unlock none, the first skin that is not owned.
    const SkinParameters* GetNextSkin() const;
    /// The chest room's prize. It does nothing once ranks unlock characters.
    void UnlockNextSkin();
    /// How many skins UnlockNextSkin has given.
    static int CurrentUnlockedIndex();
    static void SetCurrentUnlockedIndex(int count);

    /// At the end of every match.
    void RegisterSkinUse(int index);

    // Cheats.
    void LockAllSkins();
    void UnlockAllSkins();

private:
    void OnCreate() override { Instance = *this; }

    const SkinParameters* NextRankSkin() const;
};

} // namespace game
