#include "app/scenes/pages/Pages.h"

namespace game {

void AddHomeFeatures(HomePlaces& places) {
    AddCharacters(places);
    AddPowerups(places);
    AddFastLoadingScreen(places);
    AddStarRoad(places);
    AddRankRoad(places);
    AddWorlds(places);
    AddDailyRewards(places);
    AddHoleBellyV2(places);
    AddEndless(places);
    // The right-hand column, from the top: the store, then the others.
    AddStore(places);
    AddAchievementsPanel(places);
    AddDailyMissions(places);
    AddSpecialOffer(places);
    AddOffers(places);
    AddMapOffers(places);
    AddSpecialMode(places);
    AddSeasonalEvent(places);
    AddRewardBubble(places);
    AddOfflineRewards(places);
    AddTutorials(places);
    AddHoleBelly(places);
    // Before the chest room's stickers button, which asks whether the album is there.
    AddStickers(places);
    AddChestroom(places);
}

} // namespace game
