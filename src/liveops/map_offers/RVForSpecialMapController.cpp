/*
 * Offers one world from a rotation in a popup before a match: watching a rewarded video plays that
 * world, declining starts the match without it. Show picks the world, fills the popup and keeps
 * the caller's callback, which both answers end up running through Start. A reward sets the map
 * first, and _paid remembers it if the start is refused. An empty OfferedMap stands for no valid
 * choice, and the other methods test for it.
 */
#include "liveops/map_offers/RVForSpecialMapController.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "liveops/map_offers/RVForSpecialMapV2Controller.h"
#include "liveops/map_offers/SpecialMapPopup.h"
#include "liveops/map_offers/SpecialMapSchedule.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "platform_bridge/tickets/RvIndicationElement.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>
#include <cctype>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view ITEM_PREFIX = "rv_special_map_";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII text.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// The id keeps its case here, unlike in the picture lookup: "Moon" gives "rv_special_map_Moon".
std::string ItemId(std::string_view mapId) {
    return std::string(ITEM_PREFIX) + std::string(mapId);
}

} // namespace

const RVForSpecialMapConfig& RVForSpecialMapController::Config() {
    return Configs().rvForSpecialMapConfig;
}

// The second version of the offer takes precedence: while its controller exists and is enabled,
// this one stays away whatever its own configuration says.
bool RVForSpecialMapController::CanShow() const {
    const RVForSpecialMapConfig& config = Config();
    if (!config.IsActive ||
        (RVForSpecialMapV2Controller::Instance() && RVForSpecialMapV2Controller::IsEnabled())) {
        return false;
    }
    // A configuration that leaves out every world has nothing to offer.
    return !SpecialMapRotation(config).empty() &&
           OptimizationHelper::IsOfferGame(ServiceLocator::GetGameCount(), config.FirstGame, config.Rate);
}

// Not a plain getter: it stores the position it returns, so call it once for each offer. The
// position is saved when the world is offered, not when it is played, so a declined offer counts
// too. A negative result is not stored and makes OfferedMap empty.
int RVForSpecialMapController::GetMapIndex() {
    const int position =
        NextRotationPosition(Preferences::GetInt(MapIndexKey, -1), static_cast<int>(_mapsRotation.size()));
    if (position >= 0) {
        Preferences::SetInt(MapIndexKey, position);
    }
    return position;
}

// The view may point into _mapsRotation, which Show replaces, so do not keep it beyond the next
// Show.
std::string_view RVForSpecialMapController::OfferedMap() const {
    const bool valid = _currentMapIndex >= 0 && _currentMapIndex < std::ssize(_mapsRotation);
    return valid ? std::string_view(_mapsRotation[_currentMapIndex]) : std::string_view();
}

void RVForSpecialMapController::OnCreate() {
    Instance = *this;
}

void RVForSpecialMapController::Build() {
    _rvBtn = Object().Add<RvButtonDecorator>();
    Object().Add<ui::Canvas>(theme::POPUP_ORDER);
    _popup = Object()
                 .AddChild<SpecialMapPopup>(
                     "popup", SpecialMapPopup::Texts{Tr("TXT_MAP_OFFER_TITLE"), Tr("TXT_MAP_OFFER_HEADLINE")},
                     false)
                 .Fill();
    theme::Button& watch = _popup->WatchButton();
    // A ticket pays in place of the video where the player has one.
    watch.Icon().SetEnabled(false);
    // Hung on the icon's object, so that it stands where the icon would have been.
    watch.Icon().Object().AddChild<RvIndicationElement>("price");
    _popup->Watch.Connect(this, &RVForSpecialMapController::CALLBACK_BUTTON_WatchRv);
    _popup->Decline.Connect(this, &RVForSpecialMapController::CALLBACK_BUTTON_Skip);
}

void RVForSpecialMapController::Show(std::function<void()> callback) {
    GameStateController::Instance()->SetCurrentState(GameState::RVforSpecialMap);
    // A second Show would otherwise start another routine while the first one still runs.
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    _callback = std::move(callback);
    // A world paid for in an earlier offer does not carry over to this one.
    _paid = false;
    // The order matters: GetMapIndex needs the size of the new rotation, and ShowPreview needs the
    // index.
    _mapsRotation = SpecialMapRotation(Config());
    _currentMapIndex = GetMapIndex();
    ShowPreview();
    _popup->Open();
}

void RVForSpecialMapController::ShowPreview() {
    // Filled once and kept for later offers. Without a MapManager it stays empty and is tried
    // again at the next Show; ids that the manager does not list are left out.
    if (_previews.empty() && MapManager::Instance) {
        for (const std::string_view id : PREVIEWED_MAPS) {
            if (MapManager::Instance->GetMapIndex(id) >= 0) {
                const MapParameters& map = *MapManager::Instance->GetMapWithId(id);
                _previews.push_back({map.id, map.shopPreview, map.mapName});
            }
        }
    }
    const std::string wanted = Lowered(OfferedMap());
    // A preview matches when its id contains the wanted one, whatever the case: "ice" finds
    // "Big_Ice". The first match in the order of PREVIEWED_MAPS wins, so an id that is part of
    // another may get the other's picture.
    const auto found = std::ranges::find_if(_previews, [&](const Preview& preview) {
        return Lowered(preview.mapId).find(wanted) != std::string::npos;
    });
    // The empty id needs its own test, because an empty string is found in every id and would pick
    // the first preview. Without a picture the popup is cleared but still opens, and no show event
    // is tracked.
    if (wanted.empty() || found == _previews.end()) {
        _popup->ShowMap({}, {});
        Log::Warning("RvForSpecialMap: no picture of the map \"{}\"", OfferedMap());
        return;
    }
    _popup->ShowMap(found->picture, found->mapName);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(ItemId(OfferedMap()), true);
}

void RVForSpecialMapController::CALLBACK_BUTTON_WatchRv() {
    // The world has been paid for and the start was refused: go straight to the reward, with no
    // video and no click event.
    if (_paid) {
        OnVideoRewarded(true);
        return;
    }
    const auto answer = [this](bool rewarded) { OnVideoRewarded(rewarded); };
    StartRoutine(_rvBtn->HandleRvClick(this, answer, AnalyticsController::RV_Play_Special_Map));
    OptimizationCustomEventTrackerWrapper::TrackClickEvent(ItemId(OfferedMap()), true);
}

// Without a reward nothing changes and the popup stays open, so the player can try again or
// decline. It also runs for each retry after a refusal, and so sets the map anew.
void RVForSpecialMapController::OnVideoRewarded(bool rewarded) {
    if (!rewarded || !MapManager::Instance || OfferedMap().empty()) {
        return;
    }
    MapManager& maps = *MapManager::Instance;
    maps.SetCurrentMap(maps.GetMapWithId(OfferedMap()));
    maps.ToReset = true;
    // Stays up until the scene changes; should the home refuse the start, the world has been paid for and
    // the next tap plays it without another video.
    _popup->AwaitStart([this] { _paid = true; });
    Start();
}

// Leaves the current map as it is, so the match is played on whatever was chosen before the offer.
void RVForSpecialMapController::CALLBACK_BUTTON_Skip() {
    _popup->Close();
    // Closed, it no longer hides the promotion square: a refused start leaves the home as it was.
    _promoHider.Stop();
    // Offline, the home refuses the match and stays.
    _popup->AwaitStart([] { GameStateController::Instance()->SetCurrentState(GameState::Home); });
    Start();
}

void RVForSpecialMapController::Start() {
    // Runs a copy, because the callback may lead to another Show, which would replace _callback
    // while it is being executed. An empty callback is skipped.
    if (const std::function<void()> callback = _callback) {
        callback();
    }
}

} // namespace game
