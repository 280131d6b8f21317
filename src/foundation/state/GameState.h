/*
 * Names the screens that can be in front and declares their conversion to and from text. The name
 * table in GameState.cpp follows the order used here, so a new screen has to go into both at the
 * same position.
 */
#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Which screen is in front.
enum class GameState {
    Home,
    HoleBelly,
    HoleBellyV2,
    GameModeTutorial,
    HoleBellyTutorial,
    SpecialOffer,
    SkinSelection,
    Settings,
    GameModeSelection,
    DailyReward,
    Chestroom,
    SpecialOfferV2,
    Gameplay,
    Preload,
    CharactersPopup,
    RVforSpecialMap,
    RVforSpecialMapV2,
    EndGame,
    StickerCollections,
    StickerPackOpening,
    UpgradablePowerupsPopup,
    WorldsShop,
    RVforSpecialMode,
    Store,
    Loading,
    SpecialOfferV3,
    StarRoad,
    SeasonalEvent,
    DailyMissions,
    HalfTimeSpin,
    StartPopup,
    /// The idle mode's own scene.
    Endless,
};

std::string_view ToString(GameState state);
std::optional<GameState> ParseGameState(std::string_view name);

} // namespace game
