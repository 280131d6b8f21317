/*
 * Chooses skins, names, flags and ranks for the player and the bots. The feature switches are read
 * on each call and nothing is kept here, so an answer can change when a switch does. Skin lists
 * hold pointers to skins owned by the catalogues, and must not outlive them.
 */
#include "match/flow/rules/Lineup.h"

#include "engine/core/Collections.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/StringDatabase.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "match/core/ports/CharactersPort.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"

namespace game::Lineup {
namespace {

// Null means that the rivals do not pose as online players; callers then use the plain name pool
// or an empty flag.
const ImprovedFakeMultiplayerController* FakeMultiplayer() {
    return ImprovedFakeMultiplayerController::IsEnabled() ? ImprovedFakeMultiplayerController::Instance()
                                                          : nullptr;
}

const SkinParameters* SelectedCharacter() {
    return OptimizationHelper::IsStarRoadEnabled() ? CharactersPort::Get().GetCurrentSelectedCharacter()
                                                   : nullptr;
}

const SkinParameters& SelectedSkin() {
    const SkinParameters* skin = SkinManager::Instance->GetSkinWithIndex(App::Instance->currentSkinIndex);
    // An index without a skin falls back to the first one, so the catalogue must not be empty.
    return skin ? *skin : SkinManager::Instance->Skins.front();
}

// The list is a copy, so filtering leaves the catalogue whole. If nobody is left, the bots share
// the player's skin; the result can be shorter than the number of bots.
SkinList ForBots(SkinList skins, const SkinParameters& players) {
    std::erase_if(skins, [&](const SkinParameters* skin) {
        return !skin->isAvailableForBots || skin->skinIndex == players.skinIndex;
    });
    return skins.empty() ? SkinList{&players} : engine::Shuffle(skins);
}

} // namespace

const SkinParameters& PlayerSkin() {
    const SkinParameters* character = SelectedCharacter();
    return character ? *character : SelectedSkin();
}

SkinList GetBotsSkins() {
    const SkinParameters* character = SelectedCharacter();
    // The skin to leave out comes from the same catalogue as the list, because ForBots tells skins
    // apart by index alone.
    return character ? ForBots(CharactersPort::Get().Characters(), *character) : GetBotsPlainSkins();
}

SkinList GetBotsPlainSkins() {
    SkinList skins;
    for (const SkinParameters& skin : SkinManager::Instance->Skins) {
        skins.push_back(&skin);
    }
    return ForBots(std::move(skins), SelectedSkin());
}

std::vector<std::string> GetBotsNames() {
    return FakeMultiplayer() ? FakeMultiplayer()->Nicknames().Strings() : StringDatabase::NicknamePool();
}

std::string PlayerName() {
    const std::string& pseudo = PlayerData::Instance().pseudo;
    // The default name doubles as its translation key; a name the player chose is shown untouched.
    return pseudo == PlayerData::DEFAULT_PSEUDO ? Tr(pseudo) : pseudo;
}

engine::Sprite PlayerFlag() {
    return FakeMultiplayer() ? FakeMultiplayer()->PlayerFlag() : engine::Sprite();
}

engine::Sprite DrawBotFlag() {
    return FakeMultiplayer() ? FakeMultiplayer()->GetRandomFlag() : engine::Sprite();
}

int DrawBotRank(int playerRank) {
    const int ranks = RanksPort::Get().RankCount();
    // The upper end is left out: of 10 ranks, a player at rank 0 meets bots of 0 to 4, and others
    // meet 0 to 9.
    return engine::Random::Range(0, playerRank == 0 ? ranks / 2 : ranks);
}

} // namespace game::Lineup
