/*
 * Draws one character of the rank road and runs its selection, XP and unlock animations. SetData
 * copies the popup's entry, redraws the widgets from that copy, and starts an animation if the
 * entry or the last event calls for one. Taps and finished XP growth go the other way: they change
 * shared state or the popup's data and ask the popup to reload, which comes back through
 * RefreshCellView. The widgets must be built before the first SetData, as the redraws use them
 * without a check. One static reference, shared by the cells, tells which of them takes the daily
 * XP.
 */
#include "progression/characters_unlocking/CharacterCellView.h"

#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "home/HomeManager.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/results/Confetti.h"
#include "progression/characters/SelectionPop.h"
#include "progression/characters_unlocking/CharactersPopupController.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The road runs down the cell's left side, through the rank's medal.
constexpr float ROAD_X = 52;
constexpr float ROAD_WIDTH = 16;
constexpr float MEDAL_SIZE = 64;
// The medal is centred on the road and spans 20 to 84, so the card starts clear of it.
constexpr float CARD_LEFT = 100;
/// Room for the selected card, which grows by 5%.
constexpr float CARD_RIGHT = 20;
// Leaves 10 above and below in a cell of 132; at a scale of 1.05 the card is 117.6 high and still
// fits.
constexpr float CARD_HEIGHT = 112;
constexpr float ICON_SIZE = 92;
constexpr float TEXT_LEFT = 116;
constexpr Vec2 BUTTON_SIZE{124, 56};
// In the popup's column of 540 the card is 420 wide: the text runs from 116 to 268, and the button
// starts at 284.
constexpr float TEXT_WIDTH = 152;
/// From the cell's right edge: the card's margin and its own.
constexpr float BUTTON_RIGHT = CARD_RIGHT + 12;
constexpr Color ROAD_COLOR = Color::Hex(0x1F2B5B, 0.3f);
/// A locked character's icon is faint, and its card greyed.
constexpr Color LOCKED_SKIN_COLOR{1, 1, 1, 0.4f};
constexpr Color LOCKED_BACKGROUND_COLOR{0.74f, 0.74f, 0.74f, 1};
constexpr float BAR_SECONDS = 0.5f;
constexpr float SELECTED_SCALE = 1.05f;

// The unlock animation's moments, in seconds from its start.
constexpr float LOCK_BURST_AT = 0.6f;
// The recolouring takes 0.3 s, so it ends just as the celebration starts at 1 s.
constexpr float LOOK_CHANGE_AT = 0.7f;
constexpr float LOOK_CHANGE_SECONDS = 0.3f;
constexpr float CELEBRATION_AT = 1;
constexpr float BURST_SECONDS = 0.5f;
/// The confetti reach this far beyond the cell on each side.
constexpr float CONFETTI_REACH = 120;
/// A little longer than the scraps fly.
constexpr float CONFETTI_SECONDS = 4.5f;
constexpr float SHINE_TURN_SECONDS = 6;

const RankManager& Ranks() {
    return *RankManager::Instance;
}

/// Square at both ends, so that the stretches of neighbouring cells join.
ui::Image& AddRoad(SceneObject& parent, std::string name, float height, Color color) {
    return theme::AddImage(parent, std::move(name), Shape{.color = color}).Sized(ROAD_WIDTH, height);
}

} // namespace

CharacterCellView::CharacterCellView(CharactersPopupController& popup) : _popup(popup) {}

void CharacterCellView::Build() {
    Placeable::Build();
    BuildRoad();
    BuildCard();
}

// Both kinds of track are built in every cell because the list reuses cells; ShowRoadSegment picks
// the one to show.
void CharacterCellView::BuildRoad() {
    _midTrack = AddRoad(*this, "road", HEIGHT, ROAD_COLOR).At(ui::LEFT, {ROAD_X - ROAD_WIDTH / 2, 0});
    _midSlider = AddRoad(*_midTrack, "fill", HEIGHT, theme::GOLD.base).Fill();
    _midSlider->Filled({.method = FillMethod::Vertical});
    // The road starts at the default character's medal.
    _botTrack =
        AddRoad(*this, "start", HEIGHT / 2, ROAD_COLOR).At(ui::TOP_LEFT, {ROAD_X - ROAD_WIDTH / 2, 0});
    _botSlider = AddRoad(*_botTrack, "fill", HEIGHT / 2, theme::GOLD.base).Fill();
    _botSlider->Filled({.method = FillMethod::Vertical});
    _topSlider = theme::AddIcon(*this, "top", Sprite::Circle(theme::GOLD.base), 44)
                     .At(ui::TOP_LEFT, {ROAD_X - 22, -2});
    theme::AddIcon(*_topSlider, "crown", theme::CrownIcon(), 30);
    _rankIcon = theme::AddIcon(*this, "medal", {}, MEDAL_SIZE).At(ui::LEFT, {ROAD_X - MEDAL_SIZE / 2, 0});
}

void CharacterCellView::BuildCard() {
    _body = theme::AddRect(*this, "body").Fill({CARD_LEFT, 0, CARD_RIGHT, 0});
    _outline = theme::AddImage(*_body, "outline", Shape{.radius = 28, .ring = 6, .color = theme::GOLD.base});
    _outline->Sized(0, CARD_HEIGHT + 8).FillWidth(-4);
    _toScale = theme::AddPanel(*_body, "card").FillWidth().Tall(CARD_HEIGHT);
    ui::Image& card = *_toScale;
    _shineEffect = theme::AddSunburst(card, "shine", 160).At(ui::LEFT, {-22, 0});
    _skinIcon = theme::AddIcon(card, "icon", {}, ICON_SIZE).At(ui::LEFT, {12, 0});
    _lock = theme::AddIcon(*_skinIcon, "lock", theme::Glyph(Figure::Lock, theme::GREY.light), 40);
    _lockParticle = theme::AddSunburst(*_skinIcon, "burst", 140, WHITE);
    _selectedFlag = theme::AddSeal(*_skinIcon, "check", 36).At(ui::TOP_RIGHT, {6, 6});
    _characterName = theme::AddHeading(card, "name", "", 26).Aligned(ui::LEFT);
    _characterName->Sized(TEXT_WIDTH, 34).At(ui::TOP_LEFT, {TEXT_LEFT, -20});
    _rank = theme::AddText(card, "rank", "", 20).Aligned(ui::LEFT);
    _rank->Sized(TEXT_WIDTH, 28).At(ui::BOTTOM_LEFT, {TEXT_LEFT, 22});
    // Lies in the same place as the rank text; SetBar shows one of the two.
    _progress = theme::AddText(card, "progress", "", 20).Aligned(ui::LEFT);
    _progress->Sized(TEXT_WIDTH, 28).At(ui::BOTTOM_LEFT, {TEXT_LEFT, 22});
    BuildButtons();
}

/// Straight under the cell, so that a script finds them by the character's id.
void CharacterCellView::BuildButtons() {
    // The three buttons share one spot, so no two of them may be visible together.
    const auto add = [this](std::string name, std::string_view text, const theme::Tone& tone) {
        theme::Button& button = theme::AddButton(*this, std::move(name), Tr(text), tone);
        button.Sized(BUTTON_SIZE.x, BUTTON_SIZE.y).Font(22).At(ui::RIGHT, {-BUTTON_RIGHT, 0});
        return Ref<theme::Button>(button);
    };
    _selectButton = add("select", "TXT_RANKROAD_SELECT", theme::GREEN);
    _selectButton->OnTap(this, &CharacterCellView::CALLBACK_BUTTON_Select);
    // This button and the locked one are only signs and get no tap handler.
    _selectedButton = add("selected", "TXT_RANKROAD_SELECTED", theme::GOLD);
    _selectedButton->Silent();
    _purchaseButton = add("locked", "TXT_RANKROAD_LOCKED", theme::GREY);
    _purchaseButton->Silent().Font(20).WithIcon(theme::Glyph(Figure::Lock), 28);
}

bool CharacterCellView::IsSelected() const {
    // Compares with the app's current skin on each call, so the cell keeps no flag of its own that
    // could fall behind.
    return _data.skinParameters && App::Instance &&
           _data.skinParameters->skinIndex == App::Instance->currentSkinIndex;
}

bool CharacterCellView::IsSkinUnlocked() const {
    return _data.skinParameters && SkinManager::IsSkinUnlocked(_data.skinParameters->skinIndex, true);
}

bool CharacterCellView::IsCurrentRank() const {
    // Can hold for several cells at once: the road's first two characters both carry the first
    // rank. Callers therefore also test IsSkinUnlocked, and IsDefault where it matters.
    return _data.rankParameters.rankId == Ranks().GetRankParameters(Ranks().CachedRank()).rankId;
}

/// The road's first character, which every player has.
bool CharacterCellView::IsDefault() const {
    const std::vector<int>& road = Configs().charactersUnlocking.Characters;
    return _data.skinParameters && !road.empty() && _data.skinParameters->skinIndex == road.front();
}

/// From the popup's data, which marks what has just unlocked.
void CharacterCellView::RefreshCellView() {
    const std::vector<CharacterData>& data = _popup->Data();
    // The popup clears its data on closing while cells may still be there, so the index can lie
    // past the end; the cell then keeps its present look.
    if (_index >= 0 && _index < std::ssize(data)) {
        SetData(data[_index], _index, true);
    }
}

void CharacterCellView::SetData(const CharacterData& data, int index, bool isReloading) {
    // A redraw of the same cell lets its animations run on; a cell given other data starts afresh.
    const bool fresh = !isReloading || index != _index;
    // A copy, so that the cell's own methods go on working after the popup has cleared its data.
    _data = data;
    _index = index;
    if (fresh) {
        _unlock.Kill();
        // The tween's completion holds the old index, so it must not outlive the data it was
        // started for.
        _barTween.Kill();
        _lockParticle->SetVisible(false);
        _shineEffect->SetVisible(false);
    }
    ShowLook();
    ShowButtons();
    ShowBar();
    ShowRoadSegment();
    // Every character unlocked, or the rank in progress past the end of the road: no cell takes daily XP.
    if (IsCurrentRank() && !IsDefault() && !IsSkinUnlocked()) {
        // The default cell is left out because it shares its rank with the next character.
        CurrentTarget = this;
    } else if (CurrentTarget.Get() == this) {
        // Only the cell that is the target clears it, as another cell may have taken over already.
        CurrentTarget = {};
    }
    const bool selectEvent = *CharactersPopupController::lastCharactersEvent == LastCharactersEvent::Select;
    // When a pop is about to start, this leaves the outline hidden, because SelectAnimation
    // returns at once if it finds the outline visible.
    ShowSelected(IsSelected(), isReloading && selectEvent);
    if (isReloading && IsSelected() && selectEvent) {
        SelectAnimation();
    }
    // With this flag still set, ShowLook and ShowButtons above have drawn the cell as locked. It
    // is now dropped here and in the popup's entry, so that the unlock plays once and ShowButtons,
    // called again during the animation, finds the character unlocked.
    if (std::exchange(_data.justUnlocked, false)) {
        _popup->SetJustUnlocked(_index, false);
        UnlockAnimation();
    }
}

void CharacterCellView::ShowLook() {
    // Needs a skin; the popup's AddCell skips entries that have none.
    const SkinParameters& skin = *_data.skinParameters;
    const bool locked = !IsSkinUnlocked() || _data.justUnlocked;
    _skinIcon->SetSprite(skin.skinIcon);
    _skinIcon->SetColor(locked ? LOCKED_SKIN_COLOR : skin.skinColor);
    _characterName->SetText(Tr(skin.holeName));
    _rankIcon->SetSprite(_data.rankParameters.icon);
    _lock->SetVisible(locked);
    _toScale->SetColor(locked ? LOCKED_BACKGROUND_COLOR : WHITE);
    _rankIcon->SetColor(locked ? LOCKED_BACKGROUND_COLOR : WHITE);
    // The text gives the rank to reach, one above the rank to complete: id 2 reads as 3. The
    // default character reads 0.
    const int rank = IsDefault() ? 0 : _data.rankParameters.rankId + 1;
    _rank->SetText(fmt::format("{} {}", Tr("TXT_RANKROAD_RANK"), rank));
}

/// The lock stays on a character that is about to play its unlock.
void CharacterCellView::ShowButtons() {
    const bool unlocked = IsSkinUnlocked() && !_data.justUnlocked;
    // Exactly one of the three buttons ends up visible, and the check on the icon goes with the
    // selected one.
    _selectedButton->SetVisible(unlocked && IsSelected());
    _selectedFlag->SetVisible(unlocked && IsSelected());
    _selectButton->SetVisible(unlocked && !IsSelected());
    _purchaseButton->SetVisible(!unlocked);
}

// Sets the maximum before SetBar, which divides by it. An unlocked stretch is 1 of 1, the current
// one is the XP out of the XP required, and one further up is 0 of 1.
void CharacterCellView::ShowBar() {
    if (IsSkinUnlocked()) {
        _barMaximum = 1;
        SetBar(1);
    } else if (IsCurrentRank()) {
        _barMaximum = static_cast<float>(_data.rankParameters.xpRequired);
        SetBar(static_cast<float>(Ranks().CachedXp()));
    } else {
        _barMaximum = 1;
        SetBar(0);
    }
}

void CharacterCellView::SetBar(float value) {
    _barValue = value;
    // 30 XP of 120 fill a quarter; a maximum of 0 leaves the road empty instead of dividing by it.
    const float share = _barMaximum > 0 ? value / _barMaximum : 0;
    // Both fills are set, since which of the two tracks is visible is decided elsewhere.
    _midSlider->SetFillAmount(share);
    _botSlider->SetFillAmount(share);
    const bool counting = !IsSkinUnlocked() && IsCurrentRank();
    _progress->SetVisible(counting);
    _rank->SetVisible(!counting);
    // AddXp can run past the maximum, but the text stops at it: 130 of 120 reads 120/120.
    _progress->SetText(fmt::format("{}/{}<sprite name=Star>",
                                   std::min(RoundToInt(value), RoundToInt(_barMaximum)),
                                   RoundToInt(_barMaximum)));
}

void CharacterCellView::ShowRoadSegment() {
    _botTrack->SetVisible(_data.barType == 0);
    _midTrack->SetVisible(_data.barType != 0);
    _topSlider->SetVisible(_data.isLast);
}

void CharacterCellView::ShowSelected(bool selected, bool animating) {
    // A growth still running would overwrite the scale set below.
    Tween::KillAll(_toScale->Object());
    const bool outlined = selected && !animating;
    _toScale->Object().SetLocalScale(outlined ? SELECTED_SCALE : 1);
    _outline->Object().SetLocalScale(outlined ? SELECTED_SCALE : 1);
    _outline->SetVisible(outlined);
}

// Moves only the bar; the XP that RankManager holds is not changed here. It starts from the value
// now shown, so a call during an earlier growth goes on from there. From 90 of 120, 40 XP end at
// 130, which is enough to unlock.
SceneObject& CharacterCellView::AddXp(int dailyXp) {
    const int index = _index;
    _barTween.Kill();
    _barTween = Tween::Value(this, _barValue, _barValue + static_cast<float>(dailyXp), BAR_SECONDS,
                             [this](float value) { SetBar(value); })
                    .OnComplete(this, [this, index] {
                        if (_barValue >= _barMaximum && !IsDefault()) {
                            // The flag comes before the reload, which carries it back to SetData,
                            // and that starts the unlock.
                            _popup->SetJustUnlocked(index, true);
                            _popup->Reload();
                        }
                    });
    return *_rankIcon;
}

// Runs on a tap and also near the end of an unlock, so a newly unlocked character is put on at
// once.
void CharacterCellView::CALLBACK_BUTTON_Select() {
    if (!_data.skinParameters || !IsSkinUnlocked() || !App::Instance) {
        return;
    }
    // Set before the reload, as IsSelected compares against it.
    App::Instance->currentSkinIndex = _data.skinParameters->skinIndex;
    if (HomeManager::Instance) {
        HomeManager::Instance->OnChangeSkin();
    }
    // SetData reads this during the reload and plays the selection only after a select event.
    CharactersPopupController::lastCharactersEvent = LastCharactersEvent::Select;
    _popup->Reload();
    PlayerData::Instance().SaveData();
    if (FeatureManager::Config().MainMenuV2) {
        NotificationListener::Raise(badge::CHARACTER_SELECTED, true);
    }
}

void CharacterCellView::SelectAnimation() {
    // A visible outline means that the cell already stands as selected, so there is nothing to
    // play.
    if (_outline->Object().IsActiveSelf()) {
        return;
    }
    _selectedButton->Object().SetLocalScale(0);
    Tween::Scale(*_selectedButton, 1, SELECTION_POP_SECONDS).Eased(Ease::OutBack);
    _outline->SetVisible(true);
    // The card and its outline end at the scale that ShowSelected gives a selected cell at rest,
    // so a later redraw makes no jump.
    for (SceneObject* grown : {&_toScale->Object(), &_outline->Object()}) {
        grown->SetLocalScale(1);
        Tween::Scale(*grown, SELECTED_SCALE, SELECTION_POP_SECONDS).Eased(Ease::OutBack);
    }
    // Upright again in case an earlier wobble was cut short; PlaySelectionPop resets the scale but
    // not the rotation.
    _skinIcon->Object().SetLocalRotation(Quat(1, 0, 0, 0));
    PlaySelectionPop(*_selectedFlag, *_skinIcon);
}

void CharacterCellView::UnlockAnimation() {
    const SkinParameters& skin = *_data.skinParameters;
    // Reported at the start, so that the unlock counts even if the cell is reused and its
    // animation killed midway.
    OptimizationCustomEventTrackerWrapper::TrackNewItem(
        skin.holeName, "character",
        SkinManager::HasSkinBeenUnlockedWithReward(skin.skinIndex) ? "IAP" : "xp");
    DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::UnlockSkin, 1, {});
    // Kept in a member so that SetData can stop it when the cell is given other data.
    _unlock = Sequence(this)
                  .InsertCallback(LOCK_BURST_AT,
                                  [this] {
                                      _lockParticle->SetVisible(true);
                                      _lockParticle->Object().SetLocalScale(0);
                                      Tween::Scale(*_lockParticle, 1, BURST_SECONDS).Eased(Ease::OutBack);
                                      // Fades out while it grows, so the burst is gone after 0.5 s
                                      // without being hidden.
                                      ui::TweenAlpha(*_lockParticle, 0, BURST_SECONDS).From(1);
                                      VibrationUtils::Vibrate(VibrationType::Medium);
                                  })
                  .InsertCallback(LOOK_CHANGE_AT,
                                  [this] {
                                      _lock->SetVisible(false);
                                      ui::TweenColor(*_toScale, WHITE, LOOK_CHANGE_SECONDS);
                                      ui::TweenColor(*_rankIcon, WHITE, LOOK_CHANGE_SECONDS);
                                      ui::TweenColor(*_skinIcon, _data.skinParameters->skinColor,
                                                     LOOK_CHANGE_SECONDS);
                                      ShowButtons();
                                  })
                  .InsertCallback(CELEBRATION_AT, [this] {
                      // The reload in here comes back to SetData for this same cell and index.
                      // That counts as a redraw, so the sequence that is running this callback is
                      // not killed.
                      CALLBACK_BUTTON_Select();
                      // Added to the popup's layer and not to the cell, so that the scraps do not
                      // depend on a cell that may scroll away or be reused.
                      auto& confetti = _popup->EffectsLayer().AddChild<Confetti>("confetti");
                      const Vec2 size = GetRect().Size();
                      // A cell of 540 by 132 gives the confetti an area of 780 by 372.
                      confetti.Free().Sized(size.x + 2 * CONFETTI_REACH, size.y + 2 * CONFETTI_REACH);
                      confetti.GetRect().SetScreenPosition(GetRect().ScreenCenter());
                      confetti.Burst();
                      confetti.After(CONFETTI_SECONDS, [&confetti] { confetti.Object().Destroy(); });
                      _shineEffect->SetVisible(true);
                      // Turns without end; the shine is hidden when the cell is next given fresh
                      // data.
                      Tween::LocalRotate(*_shineEffect, {0, 0, -360}, SHINE_TURN_SECONDS).Loops(FOREVER);
                      SoundManager::PlaySound("reward_small_02");
                  });
}

} // namespace game
