/*
 * Drives a footer tab that leads to whichever characters page is in use, the star road's or the
 * rank road's. The star road flag is read afresh at each step, so the icon, the bar and the page
 * opened follow its current value. Two badges keep the tab up to date between OnEnable and
 * OnDisable: one redraws the bar from the cached XP, the other fetches the icon and hands it on to
 * HolesButtonPort as well.
 */
#include "progression/characters/CharactersUnlockingFooterButton.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/services/App.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/skins/SkinManager.h"
#include "platform_bridge/SDKManager.h"
#include "progression/characters/CharactersController.h"
#include "progression/characters/CharactersV2ScreenController.h"
#include "progression/ports/CharactersPopupPort.h"
#include "progression/ports/HolesButtonPort.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// In the gap between the tab's icon and its title.
constexpr Vec2 BAR_SIZE{76, 10};
constexpr float BAR_Y = 33;

bool IsStarRoadLive() {
    return OptimizationHelper::IsStarRoadEnabled();
}

/// The look that the tab wears: the star road's character, else the rank road's skin.
Sprite SelectedIcon() {
    // With the star road live but its controller absent, the result is an empty sprite and not the
    // rank road's skin.
    if (IsStarRoadLive()) {
        return CharactersController::Instance
                   ? CharactersController::Instance->GetCurrentSelectedCharacter().skinIcon
                   : Sprite();
    }
    const SkinParameters* skin =
        SkinManager::Instance && App::Instance
            ? SkinManager::Instance->GetSkinWithIndex(App::Instance->currentSkinIndex)
            : nullptr;
    return skin ? skin->skinIcon : Sprite();
}

} // namespace

void CharactersUnlockingFooterButton::Build() {
    _progressBar = theme::AddProgressBar(*_footerButton, "rankBar");
    _progressBar->Sized(BAR_SIZE.x, BAR_SIZE.y).At(ui::BOTTOM, {0, BAR_Y});
    _progressBar->TextLabel().SetVisible(false);
    // The rank button's bar takes this one's place while the footer shows, so XP flies to the tab.
    _progressBar->Object().Add<HolesButtonProggressBarMarker>();
}

void CharactersUnlockingFooterButton::OnCreate() {
    // Either system is enough to keep the tab open; it is locked here when both are off.
    if (!OptimizationHelper::IsCharactersUnlockingEnabled() && !IsStarRoadLive()) {
        _footerButton->Lock();
    }
    _footerButton->SetNavigationAction([this](int dir) { CALLBACK_BUTTON_Open(dir); });
    _footerButton->SetUnselectAction([this](int dir) { CALLBACK_BUTTON_Close(dir); });
}

void CharactersUnlockingFooterButton::OnEnable() {
    NotificationListener::Subscribe(badge::XP_CHANGED, this, [this](bool b) { UpdateProgress(b); });
    NotificationListener::Subscribe(badge::CHARACTER_SELECTED, this,
                                    [this](bool b) { CharacterSelected(b); });
}

void CharactersUnlockingFooterButton::OnDisable() {
    NotificationListener::Unsubscribe(badge::XP_CHANGED, this);
    NotificationListener::Unsubscribe(badge::CHARACTER_SELECTED, this);
}

void CharactersUnlockingFooterButton::OnStart() {
    // The badges tell of changes, so the first bar and icon have to be drawn here.
    UpdateProgress(false);
    CharacterSelected(false);
}

void CharactersUnlockingFooterButton::UpdateProgress(bool /*b*/) {
    const RankManager* ranks = RankManager::Instance.Get();
    _progressBar->SetVisible(!IsStarRoadLive() && ranks);
    if (!IsStarRoadLive() && ranks) {
        // Both sides are cast before dividing, since 150 / 200 in whole numbers would give 0
        // instead of 0.75.
        const int required = ranks->GetRankParameters(ranks->CachedRank()).xpRequired;
        _progressBar->SetValue(static_cast<float>(ranks->CachedXp()) / static_cast<float>(required));
    }
}

void CharactersUnlockingFooterButton::CharacterSelected(bool /*b*/) {
    const Sprite icon = SelectedIcon();
    // An empty sprite leaves the tab's present icon in place, whereas the port below is given the
    // result either way.
    if (icon) {
        _footerButton->SetIcon(icon);
    }
    HolesButtonPort::Get().SetIcon(icon);
}

void CharactersUnlockingFooterButton::CALLBACK_BUTTON_Open(int dir) {
    // Without a V2 screen the popup port takes over, even while the star road is live.
    if (IsStarRoadLive() && CharactersV2ScreenController::Instance) {
        CharactersV2ScreenController::Instance->Open(dir);
    } else {
        CharactersPopupPort::Get().Open(dir);
    }
    SDKManager::ShowLevelUpInterstitial();
}

void CharactersUnlockingFooterButton::CALLBACK_BUTTON_Close(int dir) {
    // The same test as in CALLBACK_BUTTON_Open, so that the page leaving is the one that came;
    // change both together.
    if (IsStarRoadLive() && CharactersV2ScreenController::Instance) {
        CharactersV2ScreenController::Instance->Hide(dir);
    } else {
        CharactersPopupPort::Get().Hide(dir);
    }
}

} // namespace game
