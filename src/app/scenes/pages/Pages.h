#pragma once

#include "app/scenes/HomePages.h"

namespace game {

/// Adds every feature's page, tab and home buttons.
void AddHomeFeatures(HomePlaces& places);
/// The worlds shop, its footer tab, and the classic home's worlds button and skins carousel.
void AddWorlds(HomePlaces& places);

void AddCharacters(HomePlaces& places);
void AddPowerups(HomePlaces& places);
void AddFastLoadingScreen(HomePlaces& places);
void AddStarRoad(HomePlaces& places);
/// The store's home button, first in the right-hand column.
void AddStore(HomePlaces& places);
/// The daily missions' page, behind the footer's Stickers tab.
void AddDailyMissions(HomePlaces& places);
/// The achievements panel, and its button second in the right-hand column.
void AddAchievementsPanel(HomePlaces& places);
/// The daily prizes' calendar, and its button in the left column.
void AddDailyRewards(HomePlaces& places);
/// The first special offer: its popup, and its button at the foot of the left column.
void AddSpecialOffer(HomePlaces& places);
/// Last in the right column: the special offers' side buttons and the column of side offers.
void AddOffers(HomePlaces& places);
/// The special-map offers' popups, and the side button that joins the column of side offers.
void AddMapOffers(HomePlaces& places);
/// The special-mode offer: its popup on Play, and its side button in the column of side offers.
void AddSpecialMode(HomePlaces& places);
/// Once, as the game starts: what the home asks of the offline rewards and of the reward bubble.
void ConnectRewardPorts();
/// The popup that pays the hours away.
void AddOfflineRewards(HomePlaces& places);
/// The bubble that floats over the home, worth XP for a video.
void AddRewardBubble(HomePlaces& places);
/// The rank road's characters popup and rank buttons.
void AddRankRoad(HomePlaces& places);
/// The tickets, game-mode and belly tutorials, each once per install.
void AddTutorials(HomePlaces& places);
/// The second belly: its button under the daily prizes', its chamber, its screen and its controller.
void AddHoleBellyV2(HomePlaces& places);
/// The chest room's panel of keys held, and the stickers button.
void AddChestroom(HomePlaces& places);
/// The sticker album, a collection's page, the pack opening and the classic home's stickers button.
void AddStickers(HomePlaces& places);
/// The first belly: its chamber, screen and camera flight, and its button in the left column.
void AddHoleBelly(HomePlaces& places);
/// The Christmas event's panel, and its side button in the column of side offers.
void AddSeasonalEvent(HomePlaces& places);
/// Where a side offer's button goes: the column of side offers, where the right column has one; else the
/// right column, else the home.
engine::SceneObject& SideOffersOf(HomePlaces& places);
/// The endless mode's button in the left column, and its one-time overlay.
void AddEndless(HomePlaces& places);

} // namespace game
