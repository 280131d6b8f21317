/*
 * Chooses between the plain and the reworked play panel when it is created, and decides where Play
 * is found. With the reworked screen, Play moves to a footer tab unless
 * IsAlternativeRebornPlayButton keeps it on the panel.
 */
#include "home/play/PlayPanelState.h"

#include "engine/scene/SceneObject.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "home/play/StartBiggerButtonController.h"
#include "home/ports/PlayPorts.h"

namespace game {

using engine::SceneObject;

PlayPanelState::PlayPanelState(SceneObject& plain, SceneObject& reworked, SceneObject& playButton,
                               StartBiggerButtonController& videoButton)
    : _panels{plain, reworked}, _rebornAlternativePlayButton(playButton), _rebornRVButton(videoButton) {}

void PlayPanelState::OnCreate() {
    const bool reworked = Configs().rebornMainScreenConfig.IsEnable();
    const bool playIsATab = reworked && !IsAlternativeRebornPlayButton();
    _panels[0]->SetActive(!reworked);
    // Exactly one of the two panels is active.
    _panels[1]->SetActive(reworked);
    // A home without a footer would have no way to play at all.
    _rebornAlternativePlayButton->SetActive(!playIsATab || !FooterPort::Get().HasPlayTab());
    _rebornRVButton->SetRebornRvBtnVisibility(playIsATab);
}

// True when none of the listed features is on. Sticker collections count only once the player has
// reached their first level.
bool PlayPanelState::IsAlternativeRebornPlayButton() {
    using namespace OptimizationHelper;
    const bool stickers = FeatureManager::Config().StickerCollections &&
                          HasPlayed(Configs().stickerCollectionsConfig.FirstTimeAppearLevel);
    return !(IsStarRoadEnabled() || IsUpgradablePowerupsEnabled() || IsWorldShopEnabled() ||
             IsCharactersUnlockingEnabled() || stickers);
}

} // namespace game
