#include "home/worlds/WorldsShopHomeButton.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/HomeManager.h"
#include "home/ports/WorldsShopPort.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float BADGE_DELAY = 0.8f;
constexpr float BADGE_SECONDS = 0.35f;
/// Far enough past the edge that the tile and its badge are out of sight.
constexpr float PARKED_DISTANCE = 140;

bool ShopIsOpenToThePlayer() {
    const GameStateController* states = GameStateController::Instance();
    return FeatureManager::Config().WorldsShop && HomeManager::Instance &&
           HomeManager::Instance->IsClassic() &&
           OptimizationHelper::HasPlayed(Configs().worldsShopConfig.FirstTimeAppearance) &&
           CurrencyV2Controller::FirstGemCollected() && states && states->CurrentState() == GameState::Home;
}

} // namespace

void WorldsShopHomeButton::Build() {
    Sized(WIDTH, HEIGHT);
    _content = theme::AddTile(*this, "worlds", theme::BLUE).Sized(WIDTH, HEIGHT);
    _content->OnTap(this, &WorldsShopHomeButton::CALLBACK_BUTTON_Open);
    ui::Image& face = _content->Face();
    theme::AddIcon(face, "icon", theme::Emoji("🗺️"), 48).At(ui::TOP, {0, -10});
    theme::AddWorldText(face, "caption", Tr("TXT_WORLDS"), 18).Wide(WIDTH - 12).At(ui::BOTTOM, {0, 13});
    _shiny = theme::AddIcon(face, "shine", theme::Glyph(Figure::Sparkle, theme::GOLD.light), 26)
                 .At(ui::TOP_LEFT, {-6, 6})
                 .Object();
    Tween::Scale(*_shiny, 0.45f, 0.6f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    _badge = theme::AddBadge(face, "badge");
    _content->SetVisible(false);
    _content->GetRect().SetAnchoredX(OutX());
}

void WorldsShopHomeButton::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &WorldsShopHomeButton::CheckAndShow);
    // The home may have come to the front before this was enabled.
    CheckAndShow();
}

void WorldsShopHomeButton::OnDisable() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

float WorldsShopHomeButton::OutX() const {
    return static_cast<float>(_side) * PARKED_DISTANCE;
}

void WorldsShopHomeButton::CheckAndShow() {
    ShopIsOpenToThePlayer() ? Show() : Hide();
}

void WorldsShopHomeButton::Show() {
    const WorldsShopPort& shop = WorldsShopPort::Get();
    const bool buyable = !shop.Exists() || shop.IndexOfFirstPurchasableMap() != -1;
    _badgePop.Kill();
    _badge->SetVisible(buyable);
    _shiny->SetActive(buyable);
    if (buyable) {
        _badge->Object().SetLocalScale(0);
        _badgePop = Tween::Scale(*_badge, 1, BADGE_SECONDS).Delay(BADGE_DELAY).Eased(Ease::OutBack);
    }
    // Already in, or on its way in.
    if (std::exchange(_goingIn, true)) {
        return;
    }
    _content->SetVisible(true);
    _slide.Kill();
    _content->GetRect().SetAnchoredX(OutX());
    _slide = ui::TweenAnchoredX(*_content, InX(), SLIDE_SECONDS).Eased(Ease::OutBack);
}

void WorldsShopHomeButton::Hide() {
    if (!std::exchange(_goingIn, false)) {
        return;
    }
    _slide.Kill();
    _slide = ui::TweenAnchoredX(*_content, OutX(), SLIDE_SECONDS).OnComplete(this, [this] {
        _content->SetVisible(false);
    });
}

void WorldsShopHomeButton::CALLBACK_BUTTON_Open() {
    WorldsShopPort::Get().Open(0);
}

} // namespace game
