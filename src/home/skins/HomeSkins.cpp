/*
 * Puts a skins button on the home and runs the carousel popup that it opens. While characters
 * unlocking is on, the gate counts as open: the button's berth is switched off, no slots are made,
 * and opening, closing, selecting and highlighting return early. Otherwise AddSlots fills
 * _slotList, and the index given to OnSkinHighlighted counts in that list's order. That handler
 * remembers the middle slot, whose skin the select callback then writes to App's currentSkinIndex.
 * Opening and closing fold the popup's body by its y scale, and _canClosePopup lets a close
 * through only between the two.
 */
#include "home/skins/HomeSkins.h"

#include "engine/core/Collections.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/skins/HomeSkinSlot.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/hud/UISkinUnlock.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float STEP_SECONDS = 0.2f;
constexpr float HIDDEN_X = -120;
constexpr Vec2 BUTTON_SIZE{88, 96};
/// Where the button goes on a home without a column of side buttons.
constexpr Vec2 LONE_BUTTON_PLACE{10, -256};

// An event skin is listed only once the player has unlocked it. A skin that passes this is still
// left out if it is an extra one, or if it belongs to the new achievements while the Achievements
// feature is off.
bool IsListed(const SkinParameters& skin) {
    if (skin.eventName != SkinEvent::None && !PlayerData::Instance().IsSkinUnlocked(skin.skinIndex)) {
        return false;
    }
    return !(skin.isNewAchievementsFeature && !FeatureManager::Config().Achievements) && !skin.isExtraSkin;
}

} // namespace

bool HomeSkins::IsGateOpen() {
    return OptimizationHelper::IsCharactersUnlockingEnabled();
}

void HomeSkins::Build() {
    BuildButton();
    BuildPopup();
}

void HomeSkins::BuildButton() {
    SceneObject& parent = _column ? _column->Object() : Object();
    // The berth holds the place and the tile moves inside it, so DisplayWithAnimation can slide
    // the tile by its own x, where 0 is at rest, while the berth stays put in the column.
    ui::Rect& berth = theme::AddRect(parent, "skinsButton").Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    if (!_column) {
        berth.At(ui::TOP_LEFT, LONE_BUTTON_PLACE);
    }
    auto& button = theme::AddTile(berth, "skins", theme::PURPLE).Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    button.OnTap(this, &HomeSkins::CALLBACK_BUTTON_OpenSkins);
    theme::AddIcon(button.Face(), "icon", theme::Emoji("🎨"), 48).At(ui::TOP, {0, -10});
    theme::AddWorldText(button.Face(), "caption", Tr("TXT_SKINS"), 18)
        .Wide(BUTTON_SIZE.x - 12)
        .At(ui::BOTTOM, {0, 13});
    _newSkinNotificationObject = theme::AddBadge(button.Face(), "badge").Object();
    _buttonTransfrom = button.GetRect();
}

void HomeSkins::BuildPopup() {
    _skinsPopupObject = theme::AddCanvas(*this, "skinsPopup", theme::POPUP_ORDER).Object();
    theme::AddDim(*_skinsPopupObject, "dim");
    _skinContentTransform = theme::AddRect(*_skinsPopupObject, "body").Tall(760).Object();
    SceneObject& body = *_skinContentTransform;
    theme::AddRibbon(body, "ribbon", Tr("TXT_CHOOSE_SKIN"), theme::PURPLE).Wide(440).At(ui::TOP);
    // Three slots across: the middle one and its neighbours whole.
    _scrollView = body.AddChild<ui::ScrollView>("carousel", ui::HORIZONTAL)
                      .Sized(HomeSkinSlot::WIDTH * 3, HomeSkinSlot::HEIGHT + 16)
                      .At(0, 72);
    _scrollView->Object().Add<SnapScrollView>().OnElementHighlighted.Connect(this,
                                                                             &HomeSkins::OnSkinHighlighted);
    BuildActions(body);
}

void HomeSkins::BuildActions(SceneObject& body) {
    ui::Rect& actions = theme::AddRect(body, "actions").Sized(320, 76).At(ui::BOTTOM, {0, 112});
    _selectSkinButton = theme::AddButton(actions, "select", Tr("TXT_SKIN_SELECT"));
    _selectSkinButton->OnTap(this, &HomeSkins::CALLBACK_BUTTON_SelectSkin);
    ui::Image& locked = theme::AddPatch(actions, "locked", theme::GLASS, FULLY_ROUND).Sized(248, 64);
    theme::AddIcon(locked, "lock", theme::Glyph(Figure::Lock), 36).At(ui::LEFT, {20, 0});
    theme::AddWorldText(locked, "text", Tr("TXT_SKIN_LOCKED"), 24).Wide(160).At(16, 0);
    _lockedObject = locked.Object();
    _unlockSkinButton = theme::AddButton(actions, "unlock", Tr("TXT_SKIN_UNLOCK"), theme::GOLD).WithVideo();
    _skinUnlock = _unlockSkinButton->Object().Add<UISkinUnlock>();
    _unlockSkinButton->OnTap(this, [this] { _skinUnlock->CALLBACK_BUTTON_OnUnlock(); });
    _skinUnlock->SkinPurchaseComplete.Connect(this, &HomeSkins::OnSkinPurchaseComplete);
    theme::AddButton(body, "close", Tr("TXT_MODES_DONE"), theme::BLUE)
        .At(ui::BOTTOM)
        .OnTap(this, &HomeSkins::CALLBACK_BUTTON_CloseSkins);
}

void HomeSkins::OnCreate() {
    _skinsPopupObject->SetActive(false);
    if (IsGateOpen()) {
        SetVisible(false);
        // With a column, the berth is the column's child and not this widget's, so hiding the
        // widget would not reach it and it is switched off separately.
        _buttonTransfrom->Object().Parent()->SetActive(false);
    }
}

void HomeSkins::OnStart() {
    if (IsGateOpen()) {
        return;
    }
    AddSlots();
    _newSkinNotificationObject->SetActive(App::Instance->hasUnlockedSkin);
}

void HomeSkins::AddSlots() {
    ui::Rect& content = _scrollView->GetContent();
    for (const SkinParameters& skin : SkinManager::Instance->Skins) {
        if (IsListed(skin)) {
            auto& slot = content.Object().AddChild<HomeSkinSlot>(skin.id.empty() ? "skin" : skin.id);
            slot.SetParameters(skin);
            if (const std::optional<SkinUnlockGoal> goal =
                    AchievementsPort::Get().SkinGoalOf(skin.skinIndex)) {
                slot.SetAchievement(*goal);
            }
            _slotList.emplace_back(slot);
        }
    }
    const float width = HomeSkinSlot::WIDTH;
    const float span = width * static_cast<float>(CountOf(_slotList) - 1);
    // Wider than the view by the span, so that the first and the last slot can reach the middle.
    content.SetFitsContent(ui::HORIZONTAL, false);
    content.SetPlacement({.pivot = ui::LEFT, .sizeDelta = {span, 0}});
    for (int k = 0; k < CountOf(_slotList); ++k) {
        // Slot k sits k widths from the first, measured about the content's middle, and its
        // XPosition is the content offset that centres it. With five slots the span is 688: slot 0
        // is at -344 with offset 0, slot 2 at 0 with offset -344, and slot 4 at 344 with offset
        // -688.
        const float x = width * static_cast<float>(k);
        _slotList[k]->At(x - span / 2, 0);
        _slotList[k]->SetXPosition(RoundToInt(-x));
    }
}

void HomeSkins::DisplayWithAnimation(bool state) {
    if (IsGateOpen()) {
        return;
    }
    // Ends a slide still running, so that a quick hide and show do not both drive the same x; the
    // new one starts from wherever the button has got to.
    _displayTween.Kill();
    _displayTween = ui::TweenAnchoredX(*_buttonTransfrom, state ? 0 : HIDDEN_X, STEP_SECONDS)
                        .Eased(state ? Ease::OutBack : Ease::OutQuad);
}

void HomeSkins::OnSkinHighlighted(int index) {
    // An index outside the list is dropped before it is stored, which keeps _currentSelectedSkin
    // fit for CALLBACK_BUTTON_SelectSkin to index the list with.
    if (IsGateOpen() || index < 0 || index >= CountOf(_slotList)) {
        return;
    }
    _currentSelectedSkin = index;
    for (int i = 0; i < CountOf(_slotList); ++i) {
        _slotList[i]->SetZoom(i == index);
    }
    const bool unlocked =
        PlayerData::Instance().IsSkinUnlocked(_slotList[index]->CurrentParameters().skinIndex);
    _lockedObject->SetActive(!unlocked);
    _selectSkinButton->SetVisible(unlocked);
}

void HomeSkins::CALLBACK_BUTTON_OpenSkins() {
    if (IsGateOpen()) {
        return;
    }
    _canClosePopup = false;
    _skinsPopupObject->SetActive(true);
    for (int i = 0; i < CountOf(_slotList); ++i) {
        HomeSkinSlot& slot = *_slotList[i];
        const int skin = slot.CurrentParameters().skinIndex;
        slot.SetSelected(skin == App::Instance->currentSkinIndex);
        slot.SetUnlocked(PlayerData::Instance().IsSkinUnlocked(skin));
        if (skin == App::Instance->currentSkinIndex) {
            // Set outright rather than tweened, so that the popup unfolds with the worn skin
            // already in the middle; the highlight is then called directly to match.
            _scrollView->GetContent().SetAnchoredPosition({static_cast<float>(slot.XPosition()), 0});
            OnSkinHighlighted(i);
        }
    }
    // Reads the flag and clears it in one step: the first opening after an unlock takes the badge
    // down, and OnStart on a home built later does not raise it again for the same unlock.
    if (std::exchange(App::Instance->hasUnlockedSkin, false)) {
        _newSkinNotificationObject->SetActive(false);
    }
    _skinContentTransform->SetLocalScale({1, 0, 1});
    // The delay and the unfolding take 0.2 seconds each, so a close is accepted from about 0.4
    // seconds after the tap.
    Tween::ScaleY(*_skinContentTransform, 1, STEP_SECONDS).Delay(STEP_SECONDS).OnComplete(this, [this] {
        _canClosePopup = true;
    });
    HomeManager::Instance->DisplayHomeUI(false);
    GameStateController::Instance()->SetCurrentState(GameState::SkinSelection);
}

void HomeSkins::CALLBACK_BUTTON_CloseSkins() {
    // Taking the permission as it is tested makes a second tap during the fold do nothing, so the
    // home is handed back once.
    if (IsGateOpen() || !std::exchange(_canClosePopup, false)) {
        return;
    }
    _skinContentTransform->SetLocalScale(1);
    Tween::ScaleY(*_skinContentTransform, 0, STEP_SECONDS).OnComplete(this, [this] {
        _skinsPopupObject->SetActive(false);
        HomeManager::Instance->DisplayHomeUI(true);
        GameStateController::Instance()->SetCurrentState(GameState::Home);
    });
}

void HomeSkins::CALLBACK_BUTTON_SelectSkin() {
    if (IsGateOpen() || _slotList.empty()) {
        return;
    }
    App::Instance->currentSkinIndex = _slotList[_currentSelectedSkin]->CurrentParameters().skinIndex;
    HomeManager::Instance->OnChangeSkin();
    for (int i = 0; i < CountOf(_slotList); ++i) {
        HomeSkinSlot& slot = *_slotList[i];
        const bool selected = slot.CurrentParameters().skinIndex == App::Instance->currentSkinIndex;
        slot.SetSelected(selected);
        if (selected) {
            ui::Rect& content = _scrollView->GetContent();
            Tween::KillAll(&content.Object());
            ui::TweenAnchoredX(content, static_cast<float>(slot.XPosition()), STEP_SECONDS);
            OnSkinHighlighted(i);
        }
    }
}

// Matches by store id and not by the middle slot, and marks the skin unlocked without wearing it:
// in this class only CALLBACK_BUTTON_SelectSkin changes currentSkinIndex.
void HomeSkins::OnSkinPurchaseComplete(const std::string& id) {
    for (const Ref<HomeSkinSlot>& slot : _slotList) {
        if (slot->CurrentParameters().storeID == id) {
            slot->SetUnlocked(true);
        }
    }
    _selectSkinButton->SetVisible(true);
    _unlockSkinButton->SetVisible(false);
}

} // namespace game
