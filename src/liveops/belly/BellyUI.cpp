/*
 * Builds the belly's screen once, hidden, and runs it from the camera's arrival to the way out.
 * Show starts one timed routine for each tier the fill reaches, and Hide cancels those still
 * waiting. Leaving stops the falls, sends the camera back and returns the home's interface after a
 * delay. The other way out is a power-up: an earned video empties the belly and starts a match
 * with it.
 */
#include "liveops/belly/BellyUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "home/HomeManager.h"
#include "liveops/belly/CameraRig.h"
#include "liveops/belly/HoleBelly.h"
#include "liveops/belly/TierView.h"
#include "match/core/powerups/PowerUpManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "progression/powerups/UpgradablePowerupsHoleBellyButton.h"
#include "ui_toolkit/theme/Theme.h"

#include <array>

namespace game {

using namespace engine;

namespace {

struct Tier {
    PowerUpType type;
    const theme::Tone* tone;
};

/// From the first tier to light to the last.
constexpr std::array<Tier, BellyUI::TIERS> TIER_TABLE{{{PowerUpType::Magnet, &theme::PURPLE},
                                                       {PowerUpType::Shrink, &theme::BLUE},
                                                       {PowerUpType::MoreTime, &theme::GOLD},
                                                       {PowerUpType::Bigger, &theme::GREEN}}};
constexpr float TIER_SPACING = 8;
/// Under the currencies.
constexpr float TITLE_TOP = 84;
constexpr float CARD_BOTTOM = 24;
constexpr float BACK_TO_HOME_UI = 1;

bool Improved() {
    return Configs().holeBellyImprovementsConfig.HoleBellySmallImprovementsActive;
}

} // namespace

void BellyUI::Build() {
    Instance = this;
    rvProcessor = Object().Add<RvButtonDecorator>();
    auto& canvas = theme::AddCanvas(Object(), "belly", theme::SCREEN_ORDER);
    content = theme::AddRect(canvas, "content").Object();
    theme::AddRibbon(*content, "title", Tr("TXT_BELLY_TITLE"), theme::PURPLE).At(ui::TOP, {0, -TITLE_TOP});
    auto& card = theme::AddCard(*content, "card", 512).At(ui::BOTTOM, {0, CARD_BOTTOM});
    theme::AddParagraph(card, "hint", Tr("TXT_BELLY_HINT"), 20);
    BuildTiers(card);
    BuildButtons(card);
    content->SetActive(false);
}

void BellyUI::BuildTiers(SceneObject& card) {
    auto& row = theme::AddRow(card, "tiers", TIER_SPACING);
    // Views are added in table order, so an index into tiers is also the tier's rank in Show.
    for (const Tier& tier : TIER_TABLE) {
        tiers.push_back(row.Object().AddChild<TierView>(std::string(POWER_UP_TYPES.NameOf(tier.type)),
                                                        tier.type, *tier.tone));
    }
}

void BellyUI::BuildButtons(SceneObject& card) {
    auto& row = theme::AddRow(card, "buttons", 16);
    theme::AddButton(row, "close", Tr("TXT_BELLY_BACK"), theme::RED)
        .Sized(200, 72)
        .OnTap(this, &BellyUI::BUTTON_CALLBACK_BackButton);
    row.Object().AddChild<UpgradablePowerupsHoleBellyButton>("upgrades");
}

void BellyUI::OnCreate() {
    Hide();
    if (CameraRig::IsReplaced()) {
        Object().SetActive(false);
    }
}

bool BellyUI::IsShowing() const {
    return content->IsActive();
}

void BellyUI::Show(float bellyFill) {
    // Cancels reveals still pending and darkens every tier, so a repeated Show starts over.
    Hide();
    content->SetActive(true);
    for (int i = 0; i < TIERS; ++i) {
        // A tier needs its whole share: a fill of 0.5 reaches 0.25 and 0.5 but not 0.75, so the
        // first two light.
        if (bellyFill >= static_cast<float>(i + 1) / TIERS) {
            StartRoutine(DelayShowTier(i));
        }
    }
    ServiceLocator::HideSquarePromo();
}

void BellyUI::Hide() {
    StopAllRoutines();
    content->SetActive(false);
    for (const Ref<TierView>& tier : tiers) {
        tier->SetAavailable(false);
    }
}

Routine BellyUI::DelayShowTier(int i) {
    // The first tier waits 0.25 * 2.2 + 2.8 = 3.35 seconds and the last 9.95; with the
    // improvements, 1.175 and 3.275.
    const float step = 1.0f / TIERS + static_cast<float>(i);
    co_await Seconds(Improved() ? step * 0.7f + 1 : step * 2.2f + 2.8f);
    tiers[i]->SetAavailable(true);
}

void BellyUI::BUTTON_CALLBACK_BellyButton() {
    // Animate changes the game state before its own availability check, so an unavailable belly
    // has to be turned away here.
    if (CameraRig::IsAvailable() && CameraRig::Instance) {
        CameraRig::Instance->Animate(0);
    }
}

void BellyUI::BUTTON_CALLBACK_BackButton() {
    // Leave hides the content, so a second tap cannot restart the flight back.
    if (IsShowing()) {
        Leave();
    }
}

void BellyUI::Leave() {
    // This also ends the physics steps, so the pile stands still until DelayShowMainUi destroys
    // it.
    HoleBelly::Instance->StopSpawning();
    CameraRig::Instance->AnimateBack();
    After(BACK_TO_HOME_UI, [this] { DelayShowMainUi(); });
    Hide();
}

void BellyUI::DelayShowMainUi() {
    HoleBelly::Instance->DestroyFallingObjects();
    if (HomeManager::Instance) {
        HomeManager::Instance->DisplayHomeUI(true);
    }
}

void BellyUI::AwardPowerUp(PowerUpType type) {
    // Further requests are dropped while one video is being handled.
    if (rvProcessor->IsHandleInProgress()) {
        return;
    }
    StartRoutine(rvProcessor->HandleRvClick(
        this, [type](bool earned) { OnVideo(earned, type); }, std::string(VIDEO_PLACEMENT)));
    OptimizationCustomEventTrackerWrapper::TrackNewItem(POWER_UP_TYPES.NameOf(type), "hole_belly", "powerup");
}

void BellyUI::OnVideo(bool earned, PowerUpType type) {
    if (!earned) {
        return;
    }
    PlayerData& player = PlayerData::Instance();
    // CameraRig derives the fill from this score, so zero empties the belly; it is saved before
    // the match starts.
    player.scoreInBelly = 0;
    player.SaveData();
    PowerUpManager::AvailablePoweUp = type;
    if (HomeManager::Instance) {
        HomeManager::Instance->PlayWithAvailablePowerUp();
    }
}

} // namespace game
