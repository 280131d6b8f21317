/*
 * Shows the popup before a match, with the rivals, a booster shop, missions and a play button that
 * appears after a short count. Build lays everything out and leaves it hidden; Show animates it
 * in, while Initialize fills it and starts the count. Play raises _isReady without closing the
 * popup, which is left to Hide.
 */
#include "match/flow/start_popup/UIGameStartPopup.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/flow/start_popup/UIGameStartBuffs.h"
#include "match/flow/start_popup/UIGameStartEnemies.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.2f;
/// Lighter than a popup's usual dim: the map is worth a look before the start.
constexpr float DIM_ALPHA = 0.55f;
constexpr int COUNT_FROM = 3;

} // namespace

void UIGameStartPopup::Build() {
    _dim = theme::AddDim(*this, "dim");
    _content = theme::AddColumn(*this, "content", 12).At(0, -40);
    ui::Stack& card = theme::AddCard(*_content, "card", 496).Padded({16, 44, 16, 24});
    card.SetSpacing(Vec2(8));
    theme::AddRibbon(card, "ribbon", Tr("START_POPUP_TITLE")).Free().Wide(376).At(ui::TOP, {0, 36});
    theme::AddHeading(card, "rivals_title", Tr("START_POPUP_RIVALS"), 24).At(ui::LEFT, {8, 0});
    _enemies = card.Object().AddChild<UIGameStartEnemies>("rivals").FillWidth().Tall(96);
    BuildShopHeading(card);
    _buffs = card.Object().AddChild<UIGameStartBuffs>("boosters").FillWidth().Tall(232);
    BuildPlayButton(card);
    _missions = theme::AddRect(*_content, "missions").Sized(464, 176);
    SetVisible(false);
}

void UIGameStartPopup::BuildShopHeading(SceneObject& card) {
    ui::Rect& row = theme::AddRect(card, "shop").FillWidth().Tall(48);
    theme::AddHeading(row, "title", Tr("START_POPUP_BOOSTERS"), 24).At(ui::LEFT, {8, 0});
    auto& coins = theme::AddCounter(row, "coins", theme::CoinIcon()).Sized(136, 40).At(ui::RIGHT, {-2, 0});
    // Set by hand first, as the signal below reports later changes.
    coins.SetValue(CurrencyV2Controller::Coins());
    CurrencyV2Controller::OnCoinsBalanceChanged.Connect(&coins, &theme::Counter::SetValue);
}

void UIGameStartPopup::BuildPlayButton(SceneObject& card) {
    // The timer and the button share this slot; the button stays hidden until CountDownToPlay
    // swaps them.
    ui::Rect& slot = theme::AddRect(card, "start").Tall(84);
    _playTimer = theme::AddTitle(slot, "timer", " ", 64).At(0, -4);
    _playButton = theme::AddButton(slot, "continue", Tr("START_POPUP_PLAY")).Silent().At(ui::BOTTOM).Hidden();
    _playButton->OnTap(this, &UIGameStartPopup::Play);
}

void UIGameStartPopup::Show() {
    SetVisible(true);
    ui::TweenAlpha(*_dim, DIM_ALPHA, POP_SECONDS).From(0);
    Tween::Scale(*_content, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
}

void UIGameStartPopup::Initialize(const SkinList& botSkins) {
    _missions->SetVisible(MapMissionsPort::Get().ShowMissionRows(*_missions));
    GameStateController::Instance()->SetCurrentState(GameState::StartPopup);
    // The inner call runs first: it creates the shop's items and returns the offer from which the
    // rivals then choose.
    _enemies->Initialize(botSkins, _buffs->Initialize());
    StartRoutine(CountDownToPlay());
}

void UIGameStartPopup::Hide() {
    ui::TweenAlpha(*_dim, 0, POP_SECONDS);
    // Made invisible once the shrinking is done, as doing it at once would cut the animation off.
    Tween::Scale(*_content, 0, POP_SECONDS).OnComplete(this, [this] { SetVisible(false); });
}

// Takes about 3.4 seconds: 0.2 for the popup to open, three counts of one second, and 0.2 for the
// timer to shrink. A rival may need up to 4 seconds, so the button can appear while some are still
// choosing.
Routine UIGameStartPopup::CountDownToPlay() {
    co_await RealSeconds(POP_SECONDS);
    Tween::Scale(*_playTimer, 1, POP_SECONDS).From(0);
    for (int count = COUNT_FROM; count > 0; --count) {
        _playTimer->SetText(std::to_string(count));
        co_await RealSeconds(1);
    }
    Tween::Scale(*_playTimer, 0, POP_SECONDS);
    co_await RealSeconds(POP_SECONDS);
    _playTimer->SetVisible(false);
    _playButton->SetVisible(true);
    Tween::Scale(*_playButton, 1, 0.1f).From(0.5f);
}

void UIGameStartPopup::Play() {
    SoundManager::PlaySound("UI_Click");
    // From here on neither a second tap nor a late purchase gets through, and rivals who are still
    // choosing are cut short before _isReady goes up.
    _playButton->SetInteractable(false);
    _buffs->Lock();
    _enemies->Ready();
    _isReady = true;
}

} // namespace game
