/*
 * Draws one map of the worlds shop and carries out the taps on it. SetData is the way in for new
 * data and for redraws: it works the status out again through WorldPopupController::StatusOf, lets
 * ShowStatus choose the visible parts, and on a reload starts the animations. A purchase or a
 * selection first changes MapManager, notes the kind of event on the shop, and then asks the shop
 * to reload, which leads back into SetData. A purchase therefore goes through two reloads: the
 * first starts the unlock sequence, and that sequence selects the map, whose reload plays the
 * selection.
 */
#include "progression/worlds_shop/WorldCellView.h"

#include "engine/ui/Canvas.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "platform_bridge/SDKManager.h"
#include "progression/worlds_shop/WorldPopupController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;
using Status = WorldCellData::WorldStatus;

namespace {

/// The card keeps this far from the list's sides, and its contents this far from its own.
constexpr float CARD_INSET = 16;
// Measured from the cell's edge: 16 + 16 = 32. With the picture's 152 and a gap of 20, TEXT_LEFT
// comes to 204.
constexpr float INNER_LEFT = CARD_INSET + 16;
constexpr float PICTURE = 152;
constexpr float BUTTON_WIDTH = 216;
constexpr float BUTTON_HEIGHT = 68;
/// The picture, its margin on each side: the name and the button start here.
constexpr float TEXT_LEFT = INNER_LEFT + PICTURE + 20;
constexpr Color DARKENED = Color::Hex(0x16204A, 0.55f);

/// "已选", or "开始" where the selected map's button starts the match.
bool SelectedButtonPlays() {
    // The threshold is inclusive: with a first appearance of 3, a game count of 3 already turns
    // the button into a start, and 2 does not.
    const SmallFixesConfig& fixes = Configs().smallFixesConfig;
    return fixes.isReplaceWorldShopSelectedButtonWithPlayEnabled &&
           AnalyticsStorageHelper::GetGameCount() >=
               fixes.replaceWorldShopSelectedButtonWithPlayFirstTimeAppearance;
}

} // namespace

void WorldCellView::Build() {
    // The buttons are the cell's own children, so that a script finds them as "City/select".
    theme::AddPanel(*this, "card", theme::PAPER, 28).Fill({CARD_INSET, 4, CARD_INSET, 4});
    BuildPreview();
    ui::Rect& info = theme::AddRect(*this, "info").Fill({TEXT_LEFT, 20, INNER_LEFT, 20});
    _worldName = theme::AddHeading(info, "name", "", 28).Aligned({0, 0.5f}).FillWidth().Tall(40).At(ui::TOP);
    _missing = theme::AddCaption(info, "missing", "", 18)
                   .Aligned({0, 0.5f})
                   .Tinted(theme::RED.dark)
                   .FillWidth()
                   .Tall(24)
                   .At(ui::TOP, {0, -44});
    BuildButtons();
    _selectedFrame =
        theme::AddImage(*this, "frame", Shape{.radius = 28, .ring = 6, .color = theme::GOLD.base})
            .Fill({CARD_INSET, 4, CARD_INSET, 4});
}

void WorldCellView::BuildPreview() {
    ui::Rect& frame = theme::AddRect(*this, "picture").Sized(PICTURE).At(ui::LEFT, {INNER_LEFT, 0});
    // The layers below are square; the mask gives them all the same rounded corners.
    frame.Object().Add<ui::Mask>(20);
    theme::AddImage(frame, "ground", Shape{.color = theme::WELL, .bottomColor = Color::Hex(0xC9D8F2)});
    _preview = theme::AddImage(frame, "preview");
    _previewDarkColor = theme::AddImage(frame, "dark", Sprite::Rounded(0, DARKENED));
    theme::AddTapArea(frame, "lock_area").Clicked.Connect(this, &WorldCellView::CALLBACK_BUTTON_Lock);
    // The centre of the picture, 32 + 76 = 108, so the burst of 96 starts at 60 and the lock of 64
    // at 76. Both hang on the cell and not on the masked frame: the burst grows to 1.8 times its
    // size, about 173, which is wider than the picture and would be clipped there.
    const float middle = INNER_LEFT + PICTURE / 2;
    _lockParticle = theme::AddIcon(*this, "burst", Sprite::Circle(theme::GOLD.light.WithAlpha(0.8f)), 96)
                        .At(ui::LEFT, {middle - 48, 0});
    _lock = theme::AddIcon(*this, "lock", theme::Glyph(Figure::Lock), 64).At(ui::LEFT, {middle - 32, 0});

    _selectedFlag = theme::AddGroup(*this, "flag").Sized(48).At(ui::TOP_LEFT, {INNER_LEFT - 12, -4});
    theme::AddSeal(*_selectedFlag, "seal");
}

void WorldCellView::BuildButtons() {
    const Vec2 place{TEXT_LEFT, 28};
    // Twelve units larger than the button on each side, hence the 24 on both sizes and the 12
    // taken off the position.
    _shiny = theme::AddRect(*this, "shine")
                 .Sized(BUTTON_WIDTH + 24, BUTTON_HEIGHT + 24)
                 .At(ui::BOTTOM_LEFT, place - Vec2(12))
                 .Object();
    for (const auto& [anchor, size] : {std::pair(ui::TOP_RIGHT, 30.0f), {ui::BOTTOM_LEFT, 22.0f}}) {
        ui::Image& sparkle =
            theme::AddIcon(*_shiny, "sparkle", theme::Glyph(Figure::Sparkle, theme::GOLD.light), size)
                .At(anchor);
        // These loops have no end of their own; ShowAffordable switches their parent on and off.
        Tween::Scale(sparkle, 0.4f, 0.6f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    }
    // The three buttons lie on the same spot, and ShowStatus shows exactly one of them for each
    // status.
    const auto addButton = [&](const char* name, std::string text, const theme::Tone& tone) {
        return Ref(theme::AddButton(*this, name, std::move(text), tone)
                       .Sized(BUTTON_WIDTH, BUTTON_HEIGHT)
                       .Font(28)
                       .At(ui::BOTTOM_LEFT, place));
    };
    _buyButton = addButton("buy", "", theme::GREEN);
    _buyButton->OnTap(this, &WorldCellView::CALLBACK_BUTTON_Purchase);
    _selectButton = addButton("select", Tr("TXT_WORLD_SELECT"), theme::BLUE);
    _selectButton->OnTap(this, &WorldCellView::CALLBACK_BUTTON_Select);
    _selectedButton = addButton("selected", "", theme::GOLD);
    _selectedButton->OnTap(this, &WorldCellView::CALLBACK_BUTTON_Play);
}

void WorldCellView::SetData(const WorldCellData& data, bool isReloading) {
    if (data.id != _data.id) {
        // A recycled cell: what it was playing belongs to another map.
        _unlock.Kill();
    }
    _data = data;
    // The status passed in may be old: RefreshCellView hands back the cell's own copy, taken
    // before the purchase or selection. Asking again is what turns the previously selected cell
    // back to a plain unlocked one.
    _data.status = WorldPopupController::StatusOf(_data.id);
    _preview->SetSprite(_data.preview);
    _buyButton->SetText(_data.price.ToString());
    _worldName->SetText(Tr(_data.name));
    ShowStatus(_data.status);
    _selectedButton->SetText(Tr(SelectedButtonPlays() ? "开始" : "已选"));
    if (isReloading) {
        const WorldPopupController* shop = WorldPopupController::Instance.Get();
        // Just after a purchase the map is already selected, but the event is still Purchase, so
        // the selection animation waits for the unlock sequence to select the map itself.
        if (_data.status == Status::Selected && shop &&
            shop->LastWorldEvent == WorldPopupController::Event::Select) {
            PlaySelectAnimation();
        }
        // Cleared as it is read, because the unlock sequence causes another reload while it runs;
        // a flag still set would start the sequence again.
        if (std::exchange(justUnlocked, false)) {
            PlayUnlockAnimation();
            SDKManager::SendTjSelfGame("", "", "", "", "", _data.name);
        }
    }
    ShowAffordable();
}

void WorldCellView::ShowStatus(Status status) {
    const bool locked = status == Status::Locked;
    _lock->SetVisible(locked);
    // The unlock selects the map halfway through, and its burst plays on over the redrawn cell.
    _lockParticle->SetVisible(_unlock.IsActive());
    _previewDarkColor->SetVisible(locked);
    _buyButton->SetVisible(locked);
    _selectButton->SetVisible(status == Status::Unlocked);
    _selectedButton->SetVisible(status == Status::Selected);
    _selectedFlag->SetVisible(status == Status::Selected);
    _selectedFrame->SetVisible(status == Status::Selected);
    // PlaySelectAnimation runs these from 0 or 7 towards 1, so each redraw puts the resting values
    // back before that animation may start.
    _selectedButton->Object().SetLocalScale(1);
    _selectedFlag->Object().SetLocalScale(1);
    _selectedFlag->SetAlpha(1);
    _missing->SetVisible(false);
}

void WorldCellView::ShowMissing() {
    // Reached when the balance is short, so the difference is positive: a price of 300 with 180 in
    // the wallet shows 120.
    const int missing =
        _data.price.quantity - CurrencyV2Controller::GetCurrencyAmount(_data.price.currencyType);
    _missing->SetText(Tr("TXT_WORLD_MISSING", Currency_Data(missing, _data.price.currencyType).ToString()));
    _missing->SetVisible(true);
    // Repeated taps restart the punch instead of piling up on each other.
    Tween::KillAll(&_missing->Object());
    Tween::PunchScale(*_missing, Vec3(0.15f), 0.4f);
}

void WorldCellView::ShowAffordable() {
    const bool locked = _data.status == Status::Locked;
    // A balance equal to the price is enough, the same rule that CALLBACK_BUTTON_Purchase applies.
    const bool affordable =
        CurrencyV2Controller::GetCurrencyAmount(_data.price.currencyType) >= _data.price.quantity;
    // A punch stopped halfway leaves the button at an odd size, so the scale is set back to 1
    // before a new one may start.
    _buyPunch.Kill();
    _buyButton->Object().SetLocalScale(1);
    _shiny->SetActive(locked && affordable);
    // Dimmed, but still tappable: the tap is what takes the player to more gems.
    const float alpha = locked && !affordable ? 0.5f : 1;
    _buyButton->Face().SetAlpha(alpha);
    _buyButton->TextLabel().SetAlpha(alpha);
    if (locked && affordable) {
        // The delay lets the cell settle first; a redraw within those 0.7 seconds kills the punch
        // and starts the wait again.
        _buyPunch = Tween::PunchScale(*_buyButton, Vec3(0.1f), 0.45f, 10, 1).Delay(0.7f);
    }
}

void WorldCellView::PlaySelectAnimation() {
    Tween::Scale(*_selectedButton, 1, 0.3f).From(0).Eased(Ease::OutBack);
    Tween::Scale(*_selectedFlag, 1, 0.3f).From(7);
    ui::TweenAlpha(*_selectedFlag, 1, 0.3f).From(0);
    Tween::PunchScale(Object(), Vec3(0.025f), 0.4f, 5, 0.6f).Eased(Ease::OutBack);
}

void WorldCellView::PlayUnlockAnimation() {
    // The map is already selected by now, so ShowStatus has just hidden the lock and the dark
    // layer. They come back for the first tenth of a second, to be seen going away.
    _lock->SetVisible(true);
    _previewDarkColor->SetVisible(true);
    // At 0 the burst appears and starts to grow and fade over 0.35 seconds; at 0.1 the lock goes,
    // the confetti flies and the map is selected; at the end the burst is hidden. The reload at
    // 0.1 redraws this cell while the sequence is running, which is why ShowStatus asks whether it
    // is active.
    _unlock = Sequence(this)
                  .AppendCallback([this] {
                      _lockParticle->SetVisible(true);
                      VibrationUtils::Vibrate(VibrationType::Medium);
                  })
                  .Join(Tween::Scale(*_lockParticle, 1.8f, 0.35f).From(0.4f))
                  .Join(ui::TweenAlpha(*_lockParticle, 0, 0.35f).From(1))
                  .InsertCallback(0.1f,
                                  [this] {
                                      _lock->SetVisible(false);
                                      _previewDarkColor->SetVisible(false);
                                      if (WorldPopupController* shop = WorldPopupController::Instance.Get()) {
                                          shop->Celebrate();
                                      }
                                      CALLBACK_BUTTON_Select();
                                  })
                  .AppendCallback([this] { _lockParticle->SetVisible(false); });
}

void WorldCellView::CALLBACK_BUTTON_Purchase() {
    WorldPopupController* shop = WorldPopupController::Instance.Get();
    // The reload at the end of a purchase gives this cell its new status, so a second tap stops
    // here and is not charged.
    if (!shop || _data.status != Status::Locked) {
        return;
    }
    if (CurrencyV2Controller::GetCurrencyAmount(_data.price.currencyType) < _data.price.quantity) {
        shop->NotEnoughCurrecies(*this);
        return;
    }
    // Charged before the cells are redrawn, so that they judge what is affordable by the balance that is
    // left.
    CurrencyV2Controller::RemoveCurrency(_data.price, "worlds_shop");
    MapManager::SetMapAsPurchased(_data.id);
    MapManager::Instance->Select(_data.id);
    // Set before the reload, which reads it at once in SetData.
    justUnlocked = true;
    shop->LastWorldEvent = WorldPopupController::Event::Purchase;
    shop->Reload();
    OptimizationCustomEventTrackerWrapper::TrackNewItem(_data.id, "world", "worlds_shop");
    DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::UnlockWorld, 1, {{"world", _data.id}});
}

// Also called by the unlock sequence, where the map is selected already; what counts then is the
// change of event to Select, which makes the reload play the selection. A purchase is thus
// followed by a click event as well.
void WorldCellView::CALLBACK_BUTTON_Select() {
    WorldPopupController* shop = WorldPopupController::Instance.Get();
    if (!shop || !MapManager::Instance) {
        return;
    }
    MapManager::Instance->Select(_data.id);
    shop->LastWorldEvent = WorldPopupController::Event::Select;
    shop->Reload();
    OptimizationCustomEventTrackerWrapper::TrackClickEvent("world_" + _data.id, false);
}

void WorldCellView::CALLBACK_BUTTON_Lock() {
    if (_data.status == Status::Locked) {
        // Finishes a punch still under way, so that quick taps each start from the lock's resting
        // size.
        Tween::CompleteAll(&_lock->Object());
        Tween::PunchScale(*_lock, Vec3(0.4f), 0.5f, 10, 0.5f);
    }
}

void WorldCellView::CALLBACK_BUTTON_Play() {
    // Asks the setting again at the press, so the tap does nothing while the button only marks the
    // selected map.
    if (SelectedButtonPlays() && WorldPopupController::Instance) {
        WorldPopupController::Instance->PlaySelected();
    }
}

} // namespace game
