#include "match/flow/rules/Lineup.h"

#include "engine/core/Collections.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/StringDatabase.h"
#include "match/core/ports/CharactersPort.h"
#include "match/core/ports/RanksPort.h"

namespace game::Lineup {
namespace {

const SkinParameters* SelectedCharacter() {
    return OptimizationHelper::IsStarRoadEnabled() ? CharactersPort::Get().GetCurrentSelectedCharacter()
                                                   : nullptr;
}

const SkinParameters& SelectedSkin() {
    static const SkinParameters skin = SkinParameters::Plain(engine::Color::Hex(0x2381E0));
    return skin;
}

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
    return character ? ForBots(CharactersPort::Get().Characters(), *character) : GetBotsPlainSkins();
}

SkinList GetBotsPlainSkins() {
    return ForBots({}, SelectedSkin());
}

std::vector<std::string> GetBotsNames() {
    return StringDatabase::NicknamePool();
}

int DrawBotRank(int playerRank) {
    const int ranks = RanksPort::Get().RankCount();
    return engine::Random::Range(0, playerRank == 0 ? ranks / 2 : ranks);
}

} // namespace game::Lineup
