#pragma once

#include "engine/core/Port.h"

namespace game {

/// What the home's navigation asks of the features that it may open by itself. Absent, none of them opens.
class HomeNavigationPort : public engine::Port<HomeNavigationPort> {
public:
    /// The seasonal event's screen has taken the home.
    virtual bool SeasonalEventTookHome() { return false; }
    /// The rank road's characters popup has a rank not yet shown; marking it makes the popup show the unlock.
    virtual bool CharactersPopupNeedsShowing() const { return false; }
    virtual void MarkCharactersStandardUnlock() {}
    virtual bool WorldsShopNeedsShowing() const { return false; }
    virtual bool StickersPackReady() const { return false; }
    virtual void ShowStickersPackOpening() {}
    /// A step of the star road was reached since it was last shown.
    virtual bool StarRoadNeedsShowing() const { return false; }
    virtual void ShowStarRoad() {}
    virtual void RefreshStarRoadButton() {}
    // Told each time the home comes to the front, whatever else opened.
    virtual void SpecialMapOnHomeShown() {}
    virtual void HoleBellyOnHomeShown() {}
};

/// The Stickers tab, which shows the daily missions when they are enabled and the sticker album otherwise.
/// Absent, the tab stays locked.
class StickersTabPort : public engine::Port<StickersTabPort> {
public:
    virtual bool HasDailyMissions() const { return false; }
    virtual bool IsMissionReady() const { return false; }
    virtual void ShowDailyMissions(int /*dir*/) {}
    virtual void CloseDailyMissions(int /*dir*/) {}
    virtual bool HasStickerCollections() const { return false; }
    virtual bool HasNewSticker() const { return false; }
    virtual void ShowStickerCollections(int /*dir*/) {}
    virtual void HideStickerCollections(int /*dir*/) {}
};

} // namespace game
