#include "endless/upgrades/UpgradeButtons.h"

#include "endless/core/Balance.h"
#include "endless/core/GameManager.h"
#include "endless/hud/UIManager.h"
#include "engine/motion/Tween.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/effects/QuibCurrencyExplosion.h"
#include "ui_toolkit/effects/QuibFlash.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

using namespace engine;

namespace {

/// The look of each upgrade's card, in the order of the types.
struct CardLook {
    const char* icon;
    Color disc;
};

constexpr std::array<CardLook, UPGRADE_COUNT> LOOKS{{
    {"🕳️", Color::Hex(0x9552F0)},
    {"⚡", Color::Hex(0xFFAE17)},
    {"💰", Color::Hex(0x3FC52B)},
    {"⏱️", Color::Hex(0x2497F5)},
    {"🧲", Color::Hex(0xF4434F)},
    {"💤", Color::Hex(0x55CBFF)},
    {"🍀", Color::Hex(0x25921F)},
}};

/// What an unaffordable card's picture is tinted by.
constexpr Color DISABLED_TINT{0.6f, 0.6f, 0.6f, 1};
constexpr float BUTTON_WIDTH = 116;
constexpr float BUTTON_HEIGHT = 50;
constexpr float PRICE_FONT = 20;
/// The max-level words are longer than any price.
constexpr float MAX_FONT = 17;
constexpr int FX_STARS = 8;
constexpr float OFFER_PULSE = 1.06f;

const CardLook& LookOf(UpgradeType type) {
    return LOOKS[static_cast<std::size_t>(type)];
}

UpgradeManager& Manager() {
    return *UpgradeManager::Instance();
}

std::int64_t Stars() {
    const GameManager* game = GameManager::Instance();
    return game ? game->Points : 0;
}

std::int32_t EndlessLevel() {
    const GameManager* game = GameManager::Instance();
    return game ? game->Level : 1;
}

} // namespace

void UpgradeButtons::Build() {
    Sized(WIDTH, HEIGHT);
    _card = theme::AddPanel(*this, "card", theme::PAPER, 22);
    BuildFace();
    BuildButton();
    _levelRect = theme::AddBadge(*this, "level", "1", theme::BLUE);
    // Inside the card's corner, so that the row's edge never cuts it.
    _levelRect->At(ui::TOP_RIGHT, {-6, -6});
    _mark = theme::AddIcon(*this, "mark", theme::Glyph(Figure::ArrowUp, theme::GREEN.light), 26)
                .At(ui::TOP_LEFT, {8, -8});
    BuildLocker();
    _rvBtn = Object().Add<RvButtonDecorator>();
}

void UpgradeButtons::BuildFace() {
    _canvas = theme::AddRect(*this, "content").Fill();
    const CardLook& look = LookOf(type);
    ui::Image& disc = theme::AddImage(*_canvas, "disc", Sprite::Circle(look.disc.WithAlpha(0.22f)))
                          .Sized(56)
                          .At(ui::TOP, {0, -6});
    _icon = theme::AddIcon(disc, "icon", theme::Emoji(look.icon), 40);
    _fx = _canvas->Object().AddChild<QuibCurrencyExplosion>("burst", theme::StarIcon());
    _fx->source = _icon->GetRect();
    _fx->target = _icon->GetRect();
    _fx->size = 12;
    _title = theme::AddCaption(*_canvas, "title", "", 17).Wide(WIDTH - 12).Tall(22).At(ui::TOP, {0, -62});
    _effect = theme::AddHeading(*_canvas, "effect", "", 22).Wide(WIDTH - 12).Tall(28).At(ui::TOP, {0, -84});
}

/// Straight on the card's object, so that the button's path is the type's name and "upgrade".
void UpgradeButtons::BuildButton() {
    _btn = theme::AddButton(*this, "upgrade", "", theme::GREEN)
               .Sized(BUTTON_WIDTH, BUTTON_HEIGHT)
               .Font(PRICE_FONT)
               .At(ui::BOTTOM, {0, 8});
    _btn->OnTap(this, &UpgradeButtons::Upgrade);
    _shine = _btn->Face().Object().Add<QuibFlash>();
    _maxLabel = theme::AddText(*this, "max", "", MAX_FONT)
                    .Wide(BUTTON_WIDTH)
                    .Tall(BUTTON_HEIGHT)
                    .At(ui::BOTTOM, {0, 8});
    _maxLabel->SetVisible(false);
}

/// Over the whole card, and it stops taps: a locked upgrade cannot be bought.
void UpgradeButtons::BuildLocker() {
    _locker = theme::AddPatch(*this, "locker", theme::GLASS, 22).Fill().Blocking();
    ui::Image& icon =
        theme::AddIcon(*_locker, "icon", theme::Emoji(LookOf(type).icon), 44).At(ui::TOP, {0, -14});
    icon.SetColor(DISABLED_TINT);
    theme::AddIcon(*_locker, "lock", theme::Emoji("🔒"), 30).At(ui::TOP, {26, -40});
    _lockerTitle = theme::AddWorldText(*_locker, "title", "", 18).Wide(WIDTH - 12).Tall(24).At(0, -14);
    _lockerText =
        theme::AddWorldText(*_locker, "text", "", 20).Wide(WIDTH - 12).Tall(28).At(ui::BOTTOM, {0, 18});
    _locker->SetVisible(false);
}

void UpgradeButtons::OnStart() {
    PlayStartAnimation();
    if (UIManager* ui = UIManager::Instance()) {
        ui->zoomedOut.Connect(this, &UpgradeButtons::UpdatePrice);
        ui->updatePrice.Connect(this, &UpgradeButtons::UpdatePrice);
    }
    UpdatePrice();
    ShowLocksAtStart();
    if (disabled) {
        _mark->SetVisible(false);
        _btn->SetInteractable(false);
    }
}

void UpgradeButtons::PlayStartAnimation() {
    const float delay = static_cast<float>(UPGRADE_COUNT - SiblingIndex()) * 0.1f;
    Object().SetLocalScale(0.3f);
    // On the real clock: a level won while away opens the win panel at once, which holds game time still,
    // and the cards behind its dim must not stay shrunk.
    Tween::Scale(Object(), 1, 0.3f).Delay(delay).Unscaled();
}

/// The endless level below which the card is locked; none for the upgrades that are there from the start.
std::int32_t UpgradeButtons::UnlockLevel() const {
    static constexpr std::array<std::int32_t BalanceSettings::*, UPGRADE_COUNT> UNLOCKS{
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        &BalanceSettings::MagnetUnlockLevel,
        &BalanceSettings::OfflineUnlockLevel,
        &BalanceSettings::LuckUnlockLevel};
    const auto unlock = UNLOCKS[static_cast<std::size_t>(type)];
    return unlock ? BalanceManager::Current().*unlock : 0;
}

void UpgradeButtons::ShowLocksAtStart() {
    if (type == UpgradeType::Magnet && Manager().MagnetLevel == 0) {
        ShowLevelBadge(false);
    }
    if (EndlessLevel() < UnlockLevel()) {
        ShowLevelBadge(false);
        ShowLocker(true, UnlockLevel());
    }
}

void UpgradeButtons::Upgrade() {
    SceneObject& badge = _levelRect->Object();
    Tween::Scale(badge, 1.8f, 0.2f).Delay(0.1f).OnComplete(this, [this] {
        Tween::Scale(_levelRect->Object(), 1, 0.2f);
    });
    if (type == UpgradeType::Magnet && EndlessLevel() >= UnlockLevel()) {
        ShowLocker(false, 0);
    }
    UpgradeManager& manager = Manager();
    if (Stars() >= manager.PriceOf(type)) {
        manager.Buy(type, false);
    } else if (rvOffer) {
        ShowRV([this](bool /*earned*/) { Manager().Buy(type, true); });
    }
}

void UpgradeButtons::ShowRV(std::function<void(bool)> callback) {
    auto answer = [this, callback = std::move(callback)](bool earned) {
        if (!earned) {
            return;
        }
        rvOffer = false;
        Manager().hasOffer = false;
        Manager().RvOffer();
        callback(true);
    };
    StartRoutine(_rvBtn->HandleRvClick(this, std::move(answer), PLACEMENT));
}

void UpgradeButtons::UpdatePrice() {
    const UpgradeManager& manager = Manager();
    price = manager.PriceOf(type);
    _levelRect->SetText(std::to_string(manager.LevelOf(type)));
    if (type == UpgradeType::Magnet && EndlessLevel() >= UnlockLevel()) {
        ShowLocker(false, 0);
        ShowLevelBadge(manager.MagnetLevel > 0);
    } else if (type != UpgradeType::Magnet && EndlessLevel() >= UnlockLevel()) {
        ShowLevelBadge(true);
        ShowLocker(false, 0);
    }
    if (Stars() >= price) {
        Enable(false);
    } else if (rvOffer) {
        Enable(true);
    } else {
        Disable(false);
    }
}

void UpgradeButtons::Enable(bool rv) {
    if (reachLimit) {
        return;
    }
    if (disabled) {
        Celebrate();
    }
    disabled = false;
    _btn->SetInteractable(true);
    _icon->SetColor(WHITE);
    _mark->SetVisible(true);
    if (rv) {
        rvOffer = itWasLastOffer = true;
        SetVideoLook(true);
        OptimizationCustomEventTrackerWrapper::TrackShowEvent(SHOW_ITEM, true);
        return;
    }
    if (std::exchange(rvOffer, false)) {
        // Affordable now: the offer is withdrawn.
        Manager().hasOffer = false;
    }
    SetVideoLook(false);
}

void UpgradeButtons::Disable(bool forever) {
    reachLimit = reachLimit || forever;
    disabled = true;
    _btn->SetInteractable(false);
    _icon->SetColor(DISABLED_TINT);
    _mark->SetVisible(false);
    SetVideoLook(false);
    if (std::exchange(rvOffer, false)) {
        // The offer goes with its button, so that it never stands in the way of the next one.
        Manager().hasOffer = false;
    }
}

/// The shine, and the button's pulse, one card after another along the row.
void UpgradeButtons::Celebrate() {
    const float delay = static_cast<float>(SiblingIndex()) * 0.2f;
    After(delay, [this] { _shine->Highlight(); });
    SceneObject& button = _btn->Object();
    Tween::Scale(button, 1.15f, 0.3f).Delay(delay).OnComplete(this, [this] {
        Tween::Scale(_btn->Object(), 1, 0.3f).Eased(Ease::OutBack);
    });
}

/// The offered button breathes, so that the free level catches the eye.
void UpgradeButtons::SetVideoLook(bool video) {
    _btn->SetTone(video ? theme::GOLD : theme::GREEN);
    _btn->WithIcon(video ? theme::VideoIcon() : Sprite{}, 30);
    _btn->SetText(video ? Tr("TXT_STORE_FREE") : _priceText);
    if (std::exchange(_videoLook, video) == video) {
        return;
    }
    SceneObject& button = _btn->Object();
    Tween::KillAll(button);
    button.SetLocalScale(1);
    if (video) {
        Tween::Scale(button, OFFER_PULSE, 0.6f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    }
}

void UpgradeButtons::ShowLabels(const UpgradeLabels& labels) {
    SetTitle(labels.title);
    _effect->SetText(labels.effect);
    _priceText = labels.price;
    if (!rvOffer) {
        _btn->SetText(_priceText);
    }
    _maxLabel->SetText(labels.price);
    _maxLabel->SetVisible(labels.maxLevel && !IsLocked());
    _btn->SetVisible(!labels.maxLevel && !IsLocked());
}

void UpgradeButtons::SetTitle(const std::string& title) {
    _title->SetText(title);
    _lockerTitle->SetText(title);
}

bool UpgradeButtons::IsLocked() const {
    return _locker->Object().IsActiveSelf();
}

void UpgradeButtons::ShowLocker(bool locked, std::int32_t unlockLevel) {
    if (locked) {
        _lockerText->SetText(Tr("等级{0}解锁", unlockLevel));
    }
    if (locked == IsLocked()) {
        return;
    }
    _locker->SetVisible(locked);
    _canvas->SetVisible(!locked);
    const bool maxLevel = Manager().LabelsOf(type).maxLevel;
    _btn->SetVisible(!locked && !maxLevel);
    _maxLabel->SetVisible(!locked && maxLevel);
}

void UpgradeButtons::ShowLevelBadge(bool shown) {
    _levelRect->SetVisible(shown);
}

void UpgradeButtons::PlayFx() {
    _fx->Trigger(FX_STARS);
}

int UpgradeButtons::SiblingIndex() const {
    return Object().SiblingIndex();
}

} // namespace game::endless
