/*
 * Converts screen states to their names and back through one table, whose words must stand in the
 * order of the enum.
 */
#include "foundation/state/GameState.h"

#include "engine/core/EnumNames.h"

namespace game {
namespace {

constexpr engine::EnumNames<GameState>
    NAMES("Home HoleBelly HoleBellyV2 GameModeTutorial HoleBellyTutorial SpecialOffer SkinSelection Settings "
          "GameModeSelection DailyReward Chestroom SpecialOfferV2 Gameplay Preload CharactersPopup "
          "RVforSpecialMap RVforSpecialMapV2 EndGame StickerCollections StickerPackOpening "
          "UpgradablePowerupsPopup WorldsShop RVforSpecialMode Store Loading SpecialOfferV3 StarRoad "
          "SeasonalEvent DailyMissions HalfTimeSpin StartPopup Endless");
// Stops the build when a name is added or dropped on one side only, since the last one then no
// longer lines up. Two names swapped in the middle would still pass.
static_assert(NAMES.NameOf(GameState::Endless) == "Endless");

} // namespace

std::string_view ToString(GameState state) {
    return NAMES.NameOf(state);
}

std::optional<GameState> ParseGameState(std::string_view name) {
    return NAMES.Parse(name);
}

} // namespace game
