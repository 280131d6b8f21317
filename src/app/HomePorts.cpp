/*
 * Answers the questions and carries out the requests that the home's footer, navigation and
 * tutorials send through ports, by passing them on to the controllers of the pages and live
 * features. The small classes here hold no state: they look up a controller's instance anew at the
 * time of the call, because a feature may be absent or its page not built. As a rule an absent one
 * makes a question answer false and a request do nothing. ConnectHomePorts binds them, together
 * with adapters defined elsewhere, and has to run before the home asks anything.
 */
#include "app/HomePorts.h"

#include "app/scenes/pages/Pages.h"

#include "endless/entry/EndlessModeFTUEPopup.h"
#include "home/HomeManager.h"
#include "home/daily_rewards/DailyRewardsPanel.h"
#include "home/footer/FooterController.h"
#include "home/ports/ArrivalPorts.h"
#include "home/ports/HomeNavigationPort.h"
#include "home/ports/PlayPorts.h"
#include "home/ports/TutorialPorts.h"
#include "liveops/belly/HoleBellyAdapter.h"
#include "liveops/belly/HoleBellyV2Controller.h"
#include "liveops/common/ActiveOfferStackController.h"
#include "liveops/map_offers/RVForSpecialMapController.h"
#include "liveops/map_offers/RVForSpecialMapV2Controller.h"
#include "liveops/seasonal_event/SeasonalEventController.h"
#include "liveops/special_mode/SpecialModeOfferAdapter.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerCollectionsPanel.h"
#include "liveops/stickers/StickersPackOpeningPanel.h"
#include "progression/characters_unlocking/CharactersPopupController.h"
#include "progression/characters_unlocking/HolesButtonControllerV2.h"
#include "progression/daily_missions/DailyMissionsController.h"
#include "progression/daily_missions/DailyMissionsPageController.h"
#include "progression/ports/ActiveOfferStackPort.h"
#include "progression/ports/CharactersPopupPort.h"
#include "progression/ports/HolesButtonPort.h"
#include "progression/star_road/CrownsController.h"
#include "progression/star_road/StarRoadHomeButtonController.h"
#include "progression/star_road/StarRoadScreenController.h"
#include "progression/worlds_shop/WorldPopupController.h"

namespace game {
namespace {

/// The second home has a footer once any of its tabs has come.
class Footer : public FooterPort {
    bool HasPlayTab() const override {
        // False on the classic home whatever tabs there are, and false while no home exists. The
        // tab check comes last, so it runs only when the second home is there.
        return HomeManager::Instance && !HomeManager::Instance->IsClassic() &&
               FooterController::AnyTabHasAppeared();
    }
};

/// The home holds back its own arrivals while the daily calendar shows, or is about to open by itself.
class DailyRewardsArrival : public DailyRewardsPort {
    bool IsShowing() const override {
        const DailyRewardsPanel* panel = DailyRewardsPanel::Instance.Get();
        // OpensByItself covers the time before the panel is up: without it an arrival could start
        // and the calendar would then open over it.
        return panel && (panel->IsShowing() || panel->OpensByItself());
    }
};

/// What the navigation may open by itself, feature by feature.
class Navigation : public HomeNavigationPort {
    // Both asks and acts: OnHomeShown lets the event do its own part, and true says that it took
    // the home. It is therefore no mere query to be repeated at will.
    bool SeasonalEventTookHome() override {
        SeasonalEventController* event = SeasonalEventController::Instance();
        return event && event->OnHomeShown();
    }
    bool CharactersPopupNeedsShowing() const override {
        // NeedToBeShown is static and could answer with no popup in existence, so the instance is
        // checked first.
        return CharactersPopupController::Instance && CharactersPopupController::NeedToBeShown();
    }
    // Writes a static field, so the mark is kept even when no popup exists yet.
    void MarkCharactersStandardUnlock() override {
        CharactersPopupController::lastCharactersEvent = LastCharactersEvent::StandardUnlock;
    }
    bool WorldsShopNeedsShowing() const override {
        return WorldPopupController::Instance && WorldPopupController::Instance->NeedToBeShown();
    }
    bool StarRoadNeedsShowing() const override {
        return CrownsController::Instance && CrownsController::Instance->NeedToBeShown();
    }
    void ShowStarRoad() override {
        if (StarRoadScreenController::Instance) {
            StarRoadScreenController::Instance->Show(true);
        }
    }
    void RefreshStarRoadButton() override {
        if (StarRoadHomeButtonController::Instance) {
            StarRoadHomeButtonController::Instance->Refresh();
        }
    }
    // A ready pack that cannot give a sticker never holds the home.
    bool StickersPackReady() const override {
        const StickerCollectionsController* stickers = StickerCollectionsController::Instance.Get();
        // The panel is part of the test because ShowStickersPackOpening goes straight to it. The
        // costlier question of whether a sticker can be drawn is reached only once a pack is
        // ready.
        return stickers && StickersPackOpeningPanel::Instance &&
               StickerCollectionsController::IsStickersPackReady() && stickers->CanDrawSticker();
    }
    // Call only after StickersPackReady has said true: that is where the panel's existence is
    // checked, and nothing is checked here.
    void ShowStickersPackOpening() override { StickersPackOpeningPanel::Instance->Show(); }
    void SpecialMapOnHomeShown() override {
        if (RVForSpecialMapV2Controller* offer = RVForSpecialMapV2Controller::Instance()) {
            offer->OnHomeShown();
        }
    }
    void HoleBellyOnHomeShown() override {
        if (HoleBellyV2Controller* belly = HoleBellyV2Controller::Instance.Get()) {
            belly->OnHomeShown();
        }
    }
};

/// The special-map offers may take a press of Play: the second version first, then the first.
class SpecialMapOfferV2 : public SpecialMapOfferV2Port {
    // True means that the offer took the press. With no offer the answer is false, and the press
    // is free for the first version.
    bool TryShowPanelOnPlayClicked() override {
        RVForSpecialMapV2Controller* offer = RVForSpecialMapV2Controller::Instance();
        return offer && offer->TryShowPanelOnPlayClicked();
    }
};

class SpecialMapOffer : public SpecialMapOfferPort {
    // Unlike the second version, this offer is handed `play`, the action behind the press, to call
    // when it sees fit. On false `play` is left uncalled, and starting the match stays with the
    // caller.
    bool TryShow(const std::function<void()>& play) override {
        RVForSpecialMapController* offer = RVForSpecialMapController::Instance.Get();
        if (!offer || !offer->CanShow()) {
            return false;
        }
        offer->Show(play);
        return true;
    }
};

/// The Stickers tab shows the daily missions when they are on, and the sticker album otherwise.
class StickersTab : public StickersTabPort {
    // Wants both the data and the page: missions without a page could not be shown, and the tab
    // then falls back to the album.
    bool HasDailyMissions() const override {
        return DailyMissionsController::Instance && DailyMissionsPageController::Instance;
    }
    bool IsMissionReady() const override {
        return DailyMissionsController::Instance && DailyMissionsController::Instance->IsMissionReady();
    }
    void ShowDailyMissions(int dir) override {
        if (DailyMissionsPageController::Instance) {
            DailyMissionsPageController::Instance->Show(dir);
        }
    }
    // Closes through the page's own button handler, so leaving the tab does the same as pressing
    // Close.
    void CloseDailyMissions(int dir) override {
        if (DailyMissionsPageController::Instance) {
            DailyMissionsPageController::Instance->CALLBACK_BUTTON_Close(dir);
        }
    }
    bool HasStickerCollections() const override {
        return StickerCollectionsController::Instance && StickerCollectionsPanel::Instance;
    }
    // Needs no panel, unlike HasStickerCollections: a new sticker can be reported before the
    // album's page exists.
    bool HasNewSticker() const override {
        return StickerCollectionsController::Instance &&
               StickerCollectionsController::Instance->HasNewSticker();
    }
    void ShowStickerCollections(int dir) override {
        if (StickerCollectionsPanel::Instance) {
            StickerCollectionsPanel::Instance->Show(dir);
        }
    }
    void HideStickerCollections(int dir) override {
        if (StickerCollectionsPanel::Instance) {
            StickerCollectionsPanel::Instance->Hide(dir);
        }
    }
};

/// The special offers' side buttons join the home's column of side offers.
class OfferStack : public ActiveOfferStackPort {
    // `offerParent` is also what RemoveOffer finds the offer by, so both must be given the same
    // rect. If there is no column the offer is dropped, not kept for later.
    void AddOffer(engine::ui::Rect& offerParent, int order) override {
        if (ActiveOfferStackController* stack = ActiveOfferStackController::Instance()) {
            stack->AddOffer(offerParent, order);
        }
    }
    void RemoveOffer(engine::ui::Rect& offerParent) override {
        if (ActiveOfferStackController* stack = ActiveOfferStackController::Instance()) {
            stack->RemoveOffer(offerParent);
        }
    }
};

/// The rank road's popup, which the footer's Holes tab opens while the star road is off.
class RankRoadPopup : public CharactersPopupPort {
    void Open(int dir) override {
        if (CharactersPopupController::Instance) {
            CharactersPopupController::Instance->Open(dir);
        }
    }
    void Hide(int dir) override {
        if (CharactersPopupController::Instance) {
            CharactersPopupController::Instance->Hide(dir);
        }
    }
};

/// The home's tutorials wait while the endless mode's overlay is up.
class EndlessModeTutorial : public EndlessModeTutorialPort {
    bool IsShowing() const override {
        const endless::EndlessModeFTUEPopup* popup = endless::EndlessModeFTUEPopup::Instance();
        return popup && popup->IsShowing;
    }
};

// Passes an icon on to the rank button. With no button the sprite is lost rather than kept for one
// that comes later.
class RankButtonIcon : public HolesButtonPort {
    void SetIcon(engine::Sprite icon) override {
        if (HolesButtonControllerV2::Instance) {
            HolesButtonControllerV2::Instance->SetIcon(std::move(icon));
        }
    }
};

} // namespace

// Ports are bound by type alone: no object and no arguments are passed, so an implementation
// cannot be given state from here and has to find what it needs by itself.
void ConnectHomePorts() {
    FooterPort::Connect<Footer>();
    HomeNavigationPort::Connect<Navigation>();
    DailyRewardsPort::Connect<DailyRewardsArrival>();
    StickersTabPort::Connect<StickersTab>();
    ActiveOfferStackPort::Connect<OfferStack>();
    SpecialMapOfferV2Port::Connect<SpecialMapOfferV2>();
    SpecialMapOfferPort::Connect<SpecialMapOffer>();
    SpecialModeOfferPort::Connect<SpecialModeOfferAdapter>();
    CharactersPopupPort::Connect<RankRoadPopup>();
    HolesButtonPort::Connect<RankButtonIcon>();
    HoleBellyScreenPort::Connect<HoleBellyScreenAdapter>();
    HoleBellyTutorialPort::Connect<HoleBellyTutorialAdapter>();
    EndlessModeTutorialPort::Connect<EndlessModeTutorial>();
    ConnectRewardPorts();
}

} // namespace game
