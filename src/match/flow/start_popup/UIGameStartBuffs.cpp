/*
 * Offers three boosters before the match and sells them for in-game currency. Initialize draws the
 * offer and creates an item for each booster. An item takes its price itself, then reports the
 * purchase to the shared UIGameStartBuffs, which keeps the list and repaints the prices, since the
 * balance has changed for the other items too. A tap without enough money tries the store, and
 * shakes the button if that does not open.
 */
#include "match/flow/start_popup/UIGameStartBuffs.h"

#include "engine/core/Random.h"
#include "foundation/ports/StorePort.h"
#include "foundation/services/App.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/powerups/PowerUpLook.h"
#include "match/core/powerups/PowerUpManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Color TOO_DEAR{1, 0, 0, 1};

// Size is not offered to a player who starts big in any case. Otherwise it comes up about half of
// the time, and Shrink the rest.
BuffType DrawThirdOffer() {
    const bool startsBigAnyway =
        App::Instance->enableBigStart || PowerUpManager::AvailablePoweUp == PowerUpType::Bigger;
    return !startsBigAnyway && Random::Value() > 0.5f ? BuffType::Size : BuffType::Shrink;
}

} // namespace

void UIBuffItem::Build() {
    _patch = theme::AddPatch(*this, "patch");
    const Color color = PowerUpLook::ColorOf(_config.powerUp);
    theme::AddIcon(*this, "glow",
                   Shape{.radius = FULLY_ROUND, .color = WHITE, .bottomColor = Lerp(color, WHITE, 0.6f)}, 84)
        .At(ui::TOP, {0, -8});
    theme::AddIcon(*this, "icon", _config.Icon(), 76).At(ui::TOP, {0, -12});
    theme::AddHeading(*this, "name", PowerUpLook::NameOf(_config.powerUp), 22)
        .Sized(136, 28)
        .At(ui::TOP, {0, -96});
    theme::AddCaption(*this, "description", PowerUpLook::DescriptionOf(_config.powerUp), 15)
        .Wrapped()
        .Sized(136, 42)
        .At(ui::TOP, {0, -124});
    _buyButton =
        theme::AddButton(*this, "buy", _config.Currency().ToString(), theme::BLUE).Sized(132, 52).Font(24);
    // Silent, as Buy plays the click itself.
    _buyButton->Silent().At(ui::BOTTOM, {0, 8}).OnTap(this, &UIBuffItem::Buy);
    _buyMark = theme::AddIcon(*this, "bought", theme::Raised(theme::GREEN, FULLY_ROUND, 4), 52)
                   .At(ui::BOTTOM, {0, 8})
                   .Hidden();
    theme::AddIcon(*_buyMark, "tick", Sprite::Icon(Figure::Check), 30).At(0, 2);
    UpdatePrice();
}

bool UIBuffItem::IsEnoughMoney() const {
    const Currency_Data price = _config.Currency();
    return CurrencyV2Controller::GetCurrencyAmount(price.currencyType) >= price.quantity;
}

void UIBuffItem::UpdatePrice() {
    const bool affordable = IsEnoughMoney();
    // Red needs a pale face to be read.
    _buyButton->SetTone(affordable ? theme::BLUE : theme::PAPER);
    _buyButton->TextLabel().SetStyle(affordable ? theme::OutlinedStyle(24, theme::BLUE.ink)
                                                : theme::PlainStyle(24, TOO_DEAR));
}

void UIBuffItem::Buy() {
    SoundManager::PlaySound("UI_Click");
    // Checked afresh on the tap, since another purchase may have changed the balance after the
    // price was painted.
    if (IsEnoughMoney()) {
        CurrencyV2Controller::RemoveCurrency(_config.Currency(), "StartPopup");
        Buyed();
    } else if (!_core.NotEnoughCurrecies()) {
        ShakeButton();
    }
}

void UIBuffItem::Buyed() {
    _core.AddBuff(_config);
    _patch->SetColor(theme::HIGHLIGHT);
    _buyButton->SetVisible(false);
    _buyMark->SetVisible(true);
    Tween::Scale(*_buyMark, 1, 0.2f).From(0);
    // Locks this item alone. Its siblings stay on sale, and the refresh below may turn their
    // prices red.
    Lock();
    _core.Resresh();
}

void UIBuffItem::ShakeButton() {
    SceneObject& button = *_buyButton;
    // A second tap can come in mid-shake. Ending the running tweens may leave the button tilted,
    // so it is set upright before the new ones start; From(1) resets its size likewise.
    Tween::KillAll(button);
    button.SetLocalRotation(NO_ROTATION);
    Tween::Scale(button, 1.3f, 0.3f).From(1);
    // In the plane of the screen: on a flat canvas, a turn about the upright would hardly show.
    Tween::PunchRotation(button, {0, 0, 15}, 0.5f, 20, 1);
    // Starts as the punch ends, so the button is back to size after 0.7 seconds.
    Tween::Scale(button, 1, 0.2f).Delay(0.5f);
}

// To be called once: another call would add a second row and three more items. The returned offer
// lets the rivals pick from the same boosters.
std::vector<BuffType> UIGameStartBuffs::Initialize() {
    const std::vector offer{BuffType::Speed, BuffType::Magnet, DrawThirdOffer()};
    ui::Stack& row = theme::AddRow(*this, "row", 8);
    for (const BuffType type : offer) {
        const BuffConfig& config = *BuffsListConfig::Get(type);
        const std::string name(POWER_UP_TYPES.NameOf(config.powerUp));
        _items.emplace_back(row.Object().AddChild<UIBuffItem>(name, *this, config).Sized(148, 232));
    }
    return offer;
}

void UIGameStartBuffs::Resresh() {
    for (const auto& item : _items) {
        item->UpdatePrice();
    }
}

void UIGameStartBuffs::Lock() {
    for (const auto& item : _items) {
        item->Lock();
    }
}

bool UIGameStartBuffs::NotEnoughCurrecies() {
    // The balance may change in the store, so the callback repaints the prices.
    return StorePort::Get().OpenStore(GameState::StartPopup, Guarded(this, [this] { Resresh(); }));
}

} // namespace game
