/*
 * Runs the home's modes button and the popup carousel behind it. Build creates both, OnCreate
 * hides the popup and OnStart fills the carousel from the mode list. Opening and closing swap the
 * popup with the rest of the home and move the game state along, with _canClosePopup guarding the
 * animations in between. The current mode is held by GameModeManager, and the slots are repainted
 * from it after a change.
 */
#include "home/modes/HomeModes.h"

#include "engine/core/Collections.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/modes/HomeModeSlot.h"
#include "platform_bridge/ads/BannerContentFitter.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float STEP_SECONDS = 0.2f;
// Sideways offset of the hidden button, more than the berth's width of 88 and its inset of 10
// together.
constexpr float HIDDEN_X = 120;

} // namespace

void HomeModes::Build() {
    BuildButton();
    BuildPopup();
}

void HomeModes::BuildButton() {
    SceneObject& aboveBanner = Object().AddChild<BannerContentFitter>("aboveBanner", true);
    ui::Rect& berth = theme::AddRect(aboveBanner, "berth").Sized(88, 96).At(ui::BOTTOM_RIGHT, {-10, 96});
    auto& button = theme::AddTile(berth, "modes", theme::PURPLE).Sized(88, 96);
    button.OnTap(this, &HomeModes::CALLBACK_BUTTON_OpenGameModes);
    theme::AddIcon(button.Face(), "icon", theme::Emoji("🕹️"), 48).At(ui::TOP, {0, -10});
    theme::AddWorldText(button.Face(), "caption", Tr("TXT_MODES"), 18).Wide(76).At(ui::BOTTOM, {0, 13});
    _buttonTransfrom = button.GetRect();
}

void HomeModes::BuildPopup() {
    _modePopupObject = theme::AddCanvas(*this, "popup", theme::POPUP_ORDER).Object();
    theme::AddDim(*_modePopupObject, "dim");
    _skinContentTransform = theme::AddRect(*_modePopupObject, "body").Tall(680).Object();
    SceneObject& body = *_skinContentTransform;
    theme::AddRibbon(body, "ribbon", Tr("TXT_CHOOSE_MODE"), theme::PURPLE).Wide(440).At(ui::TOP);
    // Three slots across: the middle one and its neighbours whole, the next ones out of sight, not cut.
    _scrollView = body.AddChild<ui::ScrollView>("carousel", ui::HORIZONTAL)
                      .Sized(HomeModeSlot::WIDTH * 3, HomeModeSlot::HEIGHT + 64);
    _scrollView->Object().Add<SnapScrollView>().OnElementHighlighted.Connect(this,
                                                                             &HomeModes::OnModeHighlighted);
    theme::AddButton(body, "close", Tr("TXT_MODES_DONE"))
        .At(ui::BOTTOM)
        .OnTap(this, &HomeModes::CALLBACK_BUTTON_CloseGameModes);
}

void HomeModes::OnCreate() {
    _modePopupObject->SetActive(false);
    // Either feature leaves the home without the modes button, whatever the mode list holds.
    if (OptimizationHelper::IsWorldShopEnabled() || FeatureManager::Config().RVForSpecialMode) {
        SetVisible(false);
    }
}

void HomeModes::OnStart() {
    const std::vector<GameModeParameters>& modes = GameModeManager::Instance->GameModes();
    // The distance between the centres of the first and the last slot: for five modes, 172 * 4 =
    // 688.
    const float span = HomeModeSlot::WIDTH * static_cast<float>(modes.size() - 1);
    ui::Rect& content = _scrollView->GetContent();
    // Wider than the view by the span, so that the first and the last slot can reach the middle.
    content.SetFitsContent(ui::HORIZONTAL, false);
    // With the pivot at the left, an x of 0 puts the first slot in the middle of the view, and
    // with five modes an x of -688 puts the last one there.
    content.SetPlacement({.pivot = ui::LEFT, .sizeDelta = {span, 0}});
    for (int i = 0; i < CountOf(modes); ++i) {
        if (modes[i].showInPopup) {
            // Slots are placed from the content's centre, so half the span is taken off: of five,
            // the first sits at -344 and the last at 688 - 344 = 344.
            const float x = HomeModeSlot::WIDTH * static_cast<float>(i);
            auto& slot = content.Object().AddChild<HomeModeSlot>(modes[i].id).At(x - span / 2, 0);
            slot.SetGameMode(modes[i]);
            // The content's x that brings this slot to the middle. It is negative because the
            // content moves left to show what lies on the right.
            slot.SetXPosition(RoundToInt(-x));
            slot.Tapped.Connect(this, [this, &slot] { CALLBACK_BUTTON_SelectMode(slot); });
            _slotList.emplace_back(slot);
        }
    }
}

void HomeModes::DisplayWithAnimation(bool state) {
    // A show that follows quickly on a hide would otherwise have two tweens pulling at the same x.
    _displayTween.Kill();
    _displayTween = ui::TweenAnchoredX(*_buttonTransfrom, state ? 0 : HIDDEN_X, STEP_SECONDS)
                        .Eased(state ? Ease::OutBack : Ease::OutQuad);
}

void HomeModes::OnModeHighlighted(int index) {
    for (int i = 0; i < CountOf(_slotList); ++i) {
        _slotList[i]->SetZoom(i == index);
    }
}

HomeModeSlot* HomeModes::ShowCurrentMode() {
    HomeModeSlot* current = nullptr;
    for (const Ref<HomeModeSlot>& slot : _slotList) {
        // Modes are matched by address, not by id, so the slots must refer to the manager's own
        // entries and not to copies.
        const bool selected = &slot->CurrentModeParameters() == &GameModeManager::Instance->CurrentMode();
        slot->SetSelected(selected);
        slot->SetZoom(selected);
        current = selected ? slot.Get() : current;
    }
    return current;
}

void HomeModes::CALLBACK_BUTTON_OpenGameModes() {
    _canClosePopup = false;
    _modePopupObject->SetActive(true);
    // The carousel jumps to the current mode while the body is still flat. If that mode has no
    // slot, it stays where it was last left.
    if (const HomeModeSlot* slot = ShowCurrentMode()) {
        _scrollView->GetContent().SetAnchoredPosition({slot->XPosition(), 0});
    }
    // The body waits one step flat and then grows for another, so the popup can be closed 0.4
    // seconds after it opened.
    _skinContentTransform->SetLocalScale({1, 0, 1});
    Tween::ScaleY(*_skinContentTransform, 1, STEP_SECONDS).Delay(STEP_SECONDS).OnComplete(this, [this] {
        _canClosePopup = true;
    });
    HomeManager::Instance->DisplayHomeUI(false);
    GameStateController::Instance()->SetCurrentState(GameState::GameModeSelection);
}

void HomeModes::CALLBACK_BUTTON_CloseGameModes() {
    // Reads and clears the flag at once, so a second tap during the shrinking finds it false and
    // starts nothing.
    if (!std::exchange(_canClosePopup, false)) {
        return;
    }
    Tween::ScaleY(*_skinContentTransform, 0, STEP_SECONDS).OnComplete(this, [this] {
        _modePopupObject->SetActive(false);
        HomeManager::Instance->DisplayHomeUI(true);
        GameStateController::Instance()->SetCurrentState(GameState::Home);
    });
}

void HomeModes::CALLBACK_BUTTON_SelectMode(HomeModeSlot& slot) {
    GameModeManager& modes = *GameModeManager::Instance;
    const GameModeParameters& mode = slot.CurrentModeParameters();
    // This has to precede SetCurrentMode, because the event also reports the mode being left.
    if (&mode != &modes.CurrentMode()) {
        KavrinServiceLocator::Analytics->GameModeClicked(mode.id, modes.CurrentMode().id);
    }
    modes.SetCurrentMode(mode);
    HomeManager::Instance->OnChangeGameMode();
    // Reads the current mode back from the manager, so it must follow SetCurrentMode.
    ShowCurrentMode();
    ui::Rect& content = _scrollView->GetContent();
    // Stops whatever still moves the content, such as the slide from an earlier tap, before a new
    // slide starts.
    Tween::KillAll(content.Object());
    ui::TweenAnchoredX(content, static_cast<float>(slot.XPosition()), STEP_SECONDS);
}

} // namespace game
