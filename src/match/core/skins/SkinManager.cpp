/*
 * Looks up skins and tells which ones the player has, recording unlocks in PlayerData. Several
 * methods depend on IsCharactersUnlockingEnabled: while it holds, the next character follows from
 * the rank, and neither achievements nor UnlockNextSkin give a skin. Rewarded videos work either
 * way and also leave a mark of their own in Preferences.
 */
#include "match/core/skins/SkinManager.h"

#include "engine/core/Collections.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/ports/SkinNotificationPort.h"
#include "match/core/skins/SkinCatalog.h"

namespace game {

using namespace engine;
using OptimizationHelper::IsCharactersUnlockingEnabled;

namespace {

// Saved counts are stored under this exact spelling, so a changed key would no longer find them.
constexpr std::string_view UNLOCK_COUNTER_KEY = "Curent_Skin_Index_Unlocked";

std::string RewardKey(int index) {
    return "SKIN_PURCHASED_" + std::to_string(index);
}

bool IsOwned(const SkinParameters& skin) {
    return PlayerData::Instance().IsSkinUnlocked(skin.skinIndex);
}

} // namespace

const SkinParameters* SkinManager::GetSkinWithIndex(int index) const {
    return FindSkin(Skins, &SkinParameters::skinIndex, index);
}

const SkinParameters* SkinManager::GetSkinWithStoreID(std::string_view id) const {
    // A skin without a video has an empty store ID, so an empty search would otherwise return the
    // first of those.
    return id.empty() ? nullptr : FindSkin(Skins, &SkinParameters::storeID, id);
}

const SkinParameters* SkinManager::GetSkinById(std::string_view id) const {
    return FindSkin(Skins, &SkinParameters::id, id);
}

bool SkinManager::IsSkinUnlocked(int index, bool checkAlsoCharacer) {
    return PlayerData::Instance().IsSkinUnlocked(index) || (checkAlsoCharacer && IsCharacterUnlocked(index));
}

bool SkinManager::IsCharacterUnlocked(int index) {
    // The place in the list is the rank it takes, counted from 0: the third character needs rank
    // 2.
    const int position =
        IndexOf(Configs().charactersUnlocking.Characters, [index](int listed) { return listed == index; });
    return IsCharactersUnlockingEnabled() && RanksPort::Get().CachedRank() >= position;
}

void SkinManager::UnlockSkinWithAchievement(int index, const std::string& v, int amount,
                                            bool showNotification) {
    const SkinParameters* skin = GetSkinWithIndex(index);
    // A skin that is already owned ends here too, so a repeated call logs and announces nothing.
    if (IsCharactersUnlockingEnabled() || OptimizationHelper::IsMainMenuV2Enabled() || !skin ||
        IsOwned(*skin)) {
        return;
    }
    PlayerData::Instance().SetSkinUnlocked(index);
    App::Instance->hasUnlockedSkin = true;
    KavrinServiceLocator::Analytics->LogBuySkin(skin->skinTemplate.name, v, amount);
    if (showNotification) {
        SkinNotificationPort::Get().ShowUnlock(*skin);
    }
}

void SkinManager::UnlockSkinWithReward(int index) {
    // The mark is set only when the video really gave the skin. For one that was owned before,
    // HasSkinBeenUnlockedWithReward does not change.
    if (const SkinParameters* skin = GetSkinWithIndex(index); skin && !IsOwned(*skin)) {
        PlayerData::Instance().SetSkinUnlocked(index);
        Preferences::SetBool(RewardKey(index), true);
        SkinNotificationPort::Get().ShowBuy(*skin);
    }
}

bool SkinManager::HasSkinBeenUnlockedWithReward(int index) {
    return Preferences::GetBool(RewardKey(index));
}

const SkinParameters* SkinManager::GetNextSkin() const {
    if (IsCharactersUnlockingEnabled()) {
        return NextRankSkin();
    }
    // The order of Skins decides which one comes next.
    const auto next = std::ranges::find_if_not(Skins, IsOwned);
    return next == Skins.end() ? nullptr : &*next;
}

const SkinParameters* SkinManager::NextRankSkin() const {
    const std::vector<int>& characters = Configs().charactersUnlocking.Characters;
    // At rank 2 the next character is the one at place 3. Ranks and characters may differ in
    // number, so both limits are checked: with 10 ranks and 4 characters, rank 3 has no next one.
    const int nextRank = RanksPort::Get().CachedRank() + 1;
    const bool exists = nextRank < RanksPort::Get().RankCount() && nextRank < CountOf(characters);
    return exists ? GetSkinWithIndex(characters[nextRank]) : nullptr;
}

void SkinManager::UnlockNextSkin() {
    // With ranks in charge, GetNextSkin still returns the next rank's character, and the second
    // check keeps it from being given away early.
    if (const SkinParameters* next = GetNextSkin(); next && !IsCharactersUnlockingEnabled()) {
        PlayerData::Instance().SetSkinUnlocked(next->skinIndex);
        SetCurrentUnlockedIndex(CurrentUnlockedIndex() + 1);
    }
}

int SkinManager::CurrentUnlockedIndex() {
    return BinaryPrefs::GetInt(UNLOCK_COUNTER_KEY);
}

void SkinManager::SetCurrentUnlockedIndex(int count) {
    BinaryPrefs::SetInt(UNLOCK_COUNTER_KEY, count);
}

void SkinManager::RegisterSkinUse(int index) {
    PlayerData& player = PlayerData::Instance();
    // This use must be registered before the count below, or a skin worn for the first time would
    // be missing from it.
    player.RegisterSkinUse(index);
    const auto used = std::ranges::count_if(Skins, [&player](const SkinParameters& skin) {
        return !skin.isDefaultSkin && player.HasUsedSkin(skin.skinIndex);
    });
    // The total is counted afresh and not raised by one, so wearing the same skin again adds
    // nothing.
    AchievementsPort::Get().SetPersistentData(AchievementKeys::SkinUsed, static_cast<int>(used));
}

void SkinManager::LockAllSkins() {
    // Default skins stay owned, and the marks of rewarded skins in Preferences are left as they
    // are.
    SetCurrentUnlockedIndex(0);
    for (const SkinParameters& skin : Skins) {
        if (!skin.isDefaultSkin && IsOwned(skin)) {
            PlayerData::Instance().SetLocked(skin.skinIndex);
        }
    }
}

void SkinManager::UnlockAllSkins() {
    // The counter returns to 0 although every skin becomes owned: it does not tell how many the
    // player has.
    SetCurrentUnlockedIndex(0);
    for (const SkinParameters& skin : Skins) {
        if (!IsOwned(skin)) {
            PlayerData::Instance().SetSkinUnlocked(skin.skinIndex);
        }
    }
}

} // namespace game
