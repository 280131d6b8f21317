/*
 * Draws the grid's slots and acts on the taps that wear or unlock a character. A line hands each
 * slot an entry of the list; the slot keeps it and reads afresh from CharactersController whether
 * it is unlocked and worn. A tap that changes this state then asks the screen to Reload, and a
 * redraw runs SetData again with isReloading true. The screen's justUnlockedCharacter is the
 * message by which a random unlock reaches its slot, which clears it as it starts the show.
 */
#include "progression/characters/CharactersV2CellView.h"

#include "engine/motion/Tween.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/flow/results/Confetti.h"
#include "platform_bridge/SDKManager.h"
#include "progression/characters/CharactersController.h"
#include "progression/characters/CharactersV2ScreenController.h"
#include "progression/characters/SelectionPop.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 TILE_SIZE{144, 172};
constexpr float ICON_SIZE = 108;
/// Locked looks are shown darker, so that the unlocked ones stand out.
constexpr Color LOCKED_TINT{0.5f, 0.54f, 0.66f, 1};
constexpr float UNLOCK_DELAY = 0.35f;
/// The confetti reach this far beyond the slot on each side.
constexpr float CONFETTI_REACH = 120;
/// A little longer than the scraps fly.
constexpr float CONFETTI_SECONDS = 4.5f;

constexpr std::string_view AD_PLACEMENT = "skin_mfzs";
constexpr std::string_view PURCHASED_KEY = "CHARACTER_PURCHASED_";

void ShowToast(std::string_view key) {
    if (ToastController::Instance) {
        ToastController::Instance->Show(Tr(key));
    }
}

} // namespace

CharactersV2CellView::CharactersV2CellView(CharactersV2ScreenController& screen) : _screen(screen) {}

void CharactersV2CellView::Build() {
    Placeable::Build();
    _tile = theme::AddTile(*this, "select");
    _tile->Sized(TILE_SIZE.x, TILE_SIZE.y).At(ui::TOP);
    _tile->OnTap(this, &CharactersV2CellView::CALLBACK_BUTTON_Select);
    ui::Image& face = _tile->Face();
    _icon = theme::AddIcon(face, "icon", {}, ICON_SIZE).At(ui::TOP, {0, -8});
    _name = &theme::AddText(face, "name", "", 18).Wide(TILE_SIZE.x - 16).At(ui::BOTTOM, {0, 22});
    _lock = theme::AddIcon(face, "lock", theme::Glyph(Figure::Lock, theme::GREY.light), 30)
                .At(ui::TOP_RIGHT, {-10, -10});
    _frame = theme::AddImage(*this, "frame", Shape{.radius = 28, .ring = 6, .color = theme::GOLD.base});
    // Eight units larger and raised by 4, the frame stands out 4 beyond the tile on every side:
    // 152 by 180 around 144 by 172.
    _frame->Sized(TILE_SIZE.x + 8, TILE_SIZE.y + 8).At(ui::TOP, {0, 4});
    _check = theme::AddIcon(*this, "check", Sprite::Circle(theme::GREEN.base), 40).At(ui::TOP_RIGHT, {2, 6});
    theme::AddIcon(*_check, "mark", theme::Glyph(Figure::Check), 28);
    _adButton = theme::AddButton(*this, "buy", Tr("TXT_CHARACTER_VIDEO_UNLOCK"), theme::GREEN);
    // The tile leaves 208 - 172 = 36 units below it, so this button, 48 tall, overlaps the tile's
    // foot by 12.
    _adButton->Sized(132, 48).Font(20).WithVideo().At(ui::BOTTOM);
    _adButton->OnTap(this, &CharactersV2CellView::CALLBACK_BUTTON_ADUnlock);
    ShowSelection(false);
}

void CharactersV2CellView::SetData(CharactersV2Data data, CharacterCategory category, bool isReloading) {
    // Stored before the test for null, so that an emptied slot forgets its former character and
    // the delayed actions waiting on it lapse.
    _data = data;
    SetVisible(_data.character != nullptr);
    if (!_data.character) {
        return;
    }
    _category = category;
    const SkinParameters& character = *_data.character;
    Object().SetName(character.id);
    const bool unlocked = CharactersController::IsCharacterUnlocked(character.id);
    ShowLook(character, unlocked);
    _adButton->SetVisible(category != CharacterCategory::Common && !character.storeID.empty() && !unlocked);
    // On a redraw the marks are hidden first even on the worn character, because SelectAnimation
    // without force does nothing while the frame is showing. A slot that just comes into view gets
    // them at once, without the pop.
    ShowSelection(IsSelected() && !isReloading);
    if (IsSelected() &&
        (isReloading || character.id == *CharactersV2ScreenController::justUnlockedCharacter)) {
        PlayJustUnlocked(isReloading);
    }
    if (unlocked) {
        SDKManager::SendTjSelfCollection("", character.holeName);
    }
}

void CharactersV2CellView::ShowLook(const SkinParameters& character, bool unlocked) {
    _icon->SetSprite(character.skinIcon);
    _icon->SetColor(unlocked ? character.skinColor : character.skinColor * LOCKED_TINT);
    _name->SetText(Tr(character.holeName));
    _lock->SetVisible(!unlocked);
    _tile->SetTone(unlocked ? theme::PAPER : theme::GREY);
}

void CharactersV2CellView::PlayJustUnlocked(bool isReloading) {
    std::string& justUnlocked = *CharactersV2ScreenController::justUnlockedCharacter;
    if (_data.character->id != justUnlocked) {
        SelectAnimation(false);
        return;
    }
    // Cleared before the delayed actions run, so that another redraw within those 0.35 seconds
    // does not start the confetti twice.
    justUnlocked.clear();
    Later(UNLOCK_DELAY, &CharactersV2CellView::UnlockAnimation);
    if (isReloading) {
        SelectAnimation(false);
    } else {
        // SetData has already shown the frame on this path, so the pop has to be forced.
        Later(UNLOCK_DELAY, [](CharactersV2CellView& cell) { cell.SelectAnimation(true); });
    }
}

void CharactersV2CellView::Later(float seconds, std::function<void(CharactersV2CellView&)> action) {
    // The id is copied because the slot may be given another character during the wait. The caller
    // must have a character set, as it is read here without a test.
    After(seconds, [this, id = _data.character->id, action = std::move(action)] {
        if (_data.character && _data.character->id == id && Object().IsActive()) {
            action(*this);
        }
    });
}

bool CharactersV2CellView::IsSelected() const {
    return CharactersController::Instance && _data.character &&
           CharactersController::Instance->GetCurrentSelectedCharacter().id == _data.character->id;
}

void CharactersV2CellView::ShowSelection(bool shown) {
    _frame->SetVisible(shown);
    _check->SetVisible(shown);
}

void CharactersV2CellView::SelectAnimation(bool force) {
    if (_frame->Object().IsActiveSelf() && !force) {
        return;
    }
    ShowSelection(true);
    PlaySelectionPop(*_check, *_icon);
}

void CharactersV2CellView::UnlockAnimation() {
    // Added to the screen and not to the slot, so the scraps do not vanish when the slot is
    // refilled or hidden. The box is 152 + 240 = 392 by 208 + 240 = 448, centred on the slot
    // through screen coordinates as the two have different parents.
    auto& confetti = _screen->Object().AddChild<Confetti>("confetti");
    confetti.Free().Sized(SIZE.x + 2 * CONFETTI_REACH, SIZE.y + 2 * CONFETTI_REACH);
    confetti.GetRect().SetScreenPosition(GetRect().ScreenCenter());
    confetti.Burst();
    confetti.After(CONFETTI_SECONDS, [&confetti] { confetti.Object().Destroy(); });
    SoundManager::PlaySound("reward_small_02");
    VibrationUtils::Vibrate(VibrationType::Medium);
}

void CharactersV2CellView::CALLBACK_BUTTON_Select() {
    if (!_data.character || !CharactersController::Instance) {
        return;
    }
    const std::string& id = _data.character->id;
    if (CharactersController::IsCharacterUnlocked(id)) {
        // Selection comes first, since the redraw and the footer tab's badge handler read the
        // selected character from the controller.
        CharactersController::Instance->SelectCharacter(id);
        _screen->Reload();
        NotificationListener::Raise(badge::CHARACTER_SELECTED, true);
        return;
    }
    // With 300 coins against a price of 500, a common character asks for more coins; with 600, or
    // for a star road character, the toast speaks of buying instead.
    const bool short_of_coins =
        _category == CharacterCategory::Common &&
        CurrencyV2Controller::Coins() < CharactersV2ScreenController::GetNextRandomUnlockCost();
    ShowToast(short_of_coins ? "你需要更多金币解锁!" : "请购买解锁!");
}

void CharactersV2CellView::CALLBACK_BUTTON_ADUnlock() {
    if (!_data.character) {
        return;
    }
    // The id is captured by value, since the slot may show another character by the time the video
    // ends. A video not watched changes nothing.
    SDKManager::ShowVideo(AD_PLACEMENT, this, [this, id = _data.character->id](bool watched) {
        if (!watched || !CharactersController::Instance) {
            return;
        }
        PlayerData::Instance().SetCharacterUnlocked(id);
        PlayerData::Instance().SaveData();
        Preferences::SetInt(std::string(PURCHASED_KEY) + id, 1);
        CharactersController::Instance->SelectCharacter(id);
        _screen->Reload();
        _screen->UpdateTabs();
        NotificationListener::Raise(badge::CHARACTER_SELECTED, true);
        UnlockAnimation();
    });
}

CharactersV2CellLine::CharactersV2CellLine(CharactersV2ScreenController& screen) : _screen(screen) {}

void CharactersV2CellLine::Build() {
    Placeable::Build();
    ui::Stack& row = theme::AddRow(*this, "cells", 8);
    for (int k = 0; k < CELLS; ++k) {
        _cells[k] = row.Object()
                        .AddChild<CharactersV2CellView>("slot", *_screen)
                        .Sized(CharactersV2CellView::SIZE.x, CharactersV2CellView::SIZE.y);
    }
}

void CharactersV2CellLine::SetData(std::span<const CharactersV2Data> data, int startingIndex,
                                   CharacterCategory category) {
    for (int k = 0; k < CELLS; ++k) {
        // In a list of 7 the row starting at 6 fills its first slot; indexes 7 and 8 are past the
        // end and give empty entries, which hide their slots.
        const std::size_t index = static_cast<std::size_t>(startingIndex + k);
        _cells[k]->SetData(index < data.size() ? data[index] : CharactersV2Data{}, category, false);
    }
}

void CharactersV2CellLine::RefreshCellView() {
    for (const Ref<CharactersV2CellView>& cell : _cells) {
        cell->RefreshCellView();
    }
}

} // namespace game
