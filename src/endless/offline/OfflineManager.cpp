#include "endless/offline/OfflineManager.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/field/SpawnManager.h"
#include "endless/hud/UIManager.h"
#include "endless/upgrades/UpgradeManager.h"
#include "engine/motion/Routine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>
#include <cmath>

namespace game::endless {

using namespace engine;

namespace {

constexpr const char* DOUBLE_PLACEMENT = "level_up_mfzs";
constexpr const char* DOUBLE_ITEM = "Endless_Offline_Double";
constexpr const char* STAR = "<sprite name=Star>";
constexpr float SECONDS_PER_MINUTE = 60;
/// Room for a long sum and the words before it.
constexpr float BUTTON_WIDTH = 300;
/// The panel grows from and shrinks to this share of its size, while its dim fades, all in this time.
constexpr float PANEL_SMALL = 0.3f;
constexpr float PANEL_SECONDS = 0.5f;
/// Not from nothing, so that the dim stops taps from the first frame on.
constexpr float DIM_FIRST_ALPHA = 0.05f;

/// Stars a minute away: the Offline upgrade's level, as saved, or as the upgrades hold it.
std::int32_t OfflineRate() {
    const UpgradeManager* upgrades = UpgradeManager::Instance();
    const std::int64_t held = upgrades ? upgrades->OfflineLevel : BalanceManager::Current().OfflineStartLevel;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(LoadWhole(keys::OFFLINE_LVL, held), 0, INT32_MAX));
}

} // namespace

OfflineManager::Earnings OfflineManager::Compute(std::int64_t secondsAway, std::int32_t rate,
                                                 std::int32_t least, std::int32_t cap) {
    const std::int64_t whole = secondsAway / static_cast<std::int64_t>(SECONDS_PER_MINUTE);
    const auto minutes = static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, 1, std::max(cap, 1)));
    // Compared as floats and truncated, with the product's 32-bit ceiling.
    const float stars =
        std::max(static_cast<float>(minutes) * static_cast<float>(rate), static_cast<float>(least));
    const auto points =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(TruncatedProduct(1, stars), 0, INT32_MAX));
    return {minutes, points};
}

void OfflineManager::Build() {
    auto& panel = theme::AddPopup(Object(), "offlinePanel", Tr("TXT_ENDLESS_OFFLINE_TITLE"), theme::GOLD);
    theme::AddReward(panel.Card(), "star", theme::StarIcon(), 150);
    timeText = theme::AddHeading(panel.Card(), "time", "", 30);
    auto& twice = theme::AddButton(panel.Card(), "double", "").WithVideo().Wide(BUTTON_WIDTH);
    twice.OnTap(this, [this] { Claim(true); });
    claim2Text = twice.TextLabel();
    auto& once = theme::AddButton(panel.Card(), "claim", "", theme::BLUE).Wide(BUTTON_WIDTH);
    once.OnTap(this, [this] { Claim(false); });
    claimText = once.TextLabel();
    rvProcessor = Object().Add<RvButtonDecorator>();
    offlinePanel = panel;
    panel.Object().SetActive(false);
}

void OfflineManager::OnStart() {
    StartRoutine([](OfflineManager& self) -> Routine {
        while (true) {
            // Real seconds: the win panel holds the game's clock still, and the time away must not grow under
            // it.
            co_await RealSeconds(SAVE_EVERY);
            self.SetTime();
        }
    }(*this));
    Return();
}

void OfflineManager::SetTime() {
    SaveLastOnline();
    if (const SpawnManager* spawner = SpawnManager::Instance()) {
        Preferences::SetInt(keys::COUNT, spawner->currentCount);
    }
}

void OfflineManager::OnFocusChanged(bool focused) {
    if (!focused) {
        SaveLastOnline();
        return;
    }
    // While an offer waits for its claim or its video, the time away is already counted in it.
    if (!_offering) {
        Return();
    }
}

std::optional<std::int32_t> OfflineManager::Offer() const {
    const BalanceSettings& balance = BalanceManager::Current();
    const std::int64_t kept = std::clamp<std::int64_t>(LoadWhole(keys::OFFLINE_OFFER, 0), 0, INT32_MAX);
    const std::optional<std::int64_t> away = SecondsSinceLastOnline();
    std::int64_t offer = kept;
    if (away) {
        const Earnings earned = Compute(*away, OfflineRate(), balance.OfflineMin, balance.OfflineMaxMinutes);
        if (earned.minutes > balance.OfflineMin) {
            offer += earned.points;
        }
    }
    const GameManager* game = GameManager::Instance();
    if (offer <= 0 || !game || game->Level < balance.OfflineUnlockLevel) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(offer, INT32_MAX));
}

void OfflineManager::Return() {
    const std::optional<std::int32_t> offer = Offer();
    // Counted from now on, whether or not anything is offered.
    SaveLastOnline();
    if (!offer) {
        return;
    }
    points = *offer;
    SaveWhole(keys::OFFLINE_OFFER, points);
    ShowTexts();
    OpenPanel();
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(DOUBLE_ITEM, true);
}

void OfflineManager::ShowTexts() {
    const std::string once = Utility::ToShortString(points);
    timeText->SetText(Tr("你吞噬了 {0} <sprite name=Star>", once));
    claimText->SetText(Tr("领取 ") + once + STAR);
    claim2Text->SetText(Utility::ToShortString(2 * static_cast<std::int64_t>(points)) + STAR);
}

void OfflineManager::OpenPanel() {
    _offering = true;
    theme::Popup& panel = *offlinePanel;
    SceneObject& card = panel.Card();
    _panelTween.Kill();
    // Deaf until grown: a tap on the field a moment before must not claim.
    panel.Group().SetInteractable(false);
    panel.Group().SetAlpha(DIM_FIRST_ALPHA);
    card.SetLocalScale(Vec3(PANEL_SMALL));
    panel.SetVisible(true);
    _panelTween = Sequence(this)
                      .Append(ui::TweenAlpha(panel.Group(), 1, PANEL_SECONDS))
                      .Join(Tween::Scale(card, 1, PANEL_SECONDS).Eased(Ease::OutCubic))
                      .Unscaled()
                      .OnComplete(this, [this] { offlinePanel->Group().SetInteractable(true); });
    SDKManager::ShowNative();
    SDKManager::ShowGameFailInterstitial();
}

void OfflineManager::Claim(bool doubled) {
    if (!_offering || std::exchange(_claiming, true)) {
        return;
    }
    ClosePanel();
    if (!doubled) {
        Pay(points);
        return;
    }
    // The panel closes at once; the offer stays kept until the video has answered.
    StartRoutine(rvProcessor->HandleRvClick(
        this, [this](bool earned) { Pay(earned ? 2 * static_cast<std::int64_t>(points) : points); },
        DOUBLE_PLACEMENT));
}

void OfflineManager::Pay(std::int64_t stars) {
    _offering = false;
    _claiming = false;
    Preferences::SetInt(keys::OFFLINE_OFFER, 0);
    if (GameManager* game = GameManager::Instance()) {
        game->Points = std::clamp<std::int64_t>(game->Points, 0, INT64_MAX - stars) + stars;
        SaveWhole(keys::POINTS, game->Points);
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->UpdatePoints();
    }
}

void OfflineManager::ClosePanel() {
    theme::Popup& panel = *offlinePanel;
    _panelTween.Kill();
    // Taps stop at once, as under a blocker, until the panel has gone.
    panel.Group().SetInteractable(false);
    _panelTween = Sequence(this)
                      .Append(ui::TweenAlpha(panel.Group(), 0, PANEL_SECONDS))
                      .Join(Tween::Scale(panel.Card(), PANEL_SMALL, PANEL_SECONDS).Eased(Ease::InCubic))
                      .Unscaled()
                      .OnComplete(this, [this] { offlinePanel->SetVisible(false); });
    SDKManager::CloseNative();
}

} // namespace game::endless
