/*
 * Builds the endless screen's HUD and keeps it in step with the level loop. Callers report a
 * change, and the methods read the totals back from GameManager, falling back to defaults when
 * there is none. Two numbers lag on purpose: lazyPoints is the star balance as last shown, and the
 * level bar eases toward its own target. Each frame fades the power-up buttons that cover the
 * hole, while the upgrade row's arrows follow its scroll signal.
 */
#include "endless/hud/UIManager.h"

#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/field/EndlessHole.h"
#include "endless/hud/AddScoreText.h"
#include "endless/hud/CurrencyPanel.h"
#include "endless/hud/LevelSlider.h"
#include "endless/hud/WinPanel.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTweens.h"
#include "engine/ui/WorldToCanvas.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

namespace game::endless {

using namespace engine;

namespace {

/// A power-up button over the hole, and how fast it gets there (of the way, per second).
constexpr float COVERING_ALPHA = 0.3f;
constexpr float FADE_RATE = 4;
/// Below and above these the upgrade row is at its end.
constexpr float LEFT_END = 0.03f;
constexpr float RIGHT_END = 0.97f;
/// Seconds of an arrow's fade, and of a scroll by an arrow.
constexpr float ARROW_FADE_SECONDS = 0.1f;
constexpr float SCROLL_SECONDS = 0.3f;

} // namespace

void UIManager::Build() {
    PlaceStretched(ui::HORIZONTAL, {});
    PlaceStretched(ui::VERTICAL, {});
    // WorldToHud needs this canvas; without it floating texts have no place to follow.
    if (SceneObject* parent = Object().Parent()) {
        _canvas = parent->Get<ui::Canvas>();
    }
    // First, so that everything else of the screen is drawn over the floating texts.
    _texts = theme::AddRect(*this, "texts");
    BuildTopBand();
    _coinsPanel = Object().AddChild<CurrencyPanel>("coins", theme::CoinIcon(), 160.0f, 0.5f);
    _gemsPanel = Object().AddChild<CurrencyPanel>("gems", theme::GemIcon(), 220.0f, 0.3f);
}

void UIManager::BuildTopBand() {
    theme::AddRoundButton(*this, "close", Figure::ChevronLeft, theme::RED, 64)
        .At(ui::TOP_LEFT, {16, -16})
        .OnTap(this, [] {
            if (GameManager* manager = GameManager::Instance()) {
                manager->BacktoCore();
            }
        });
    _pointsText = theme::AddCounter(*this, "stars", theme::StarIcon(), "0")
                      .Sized(160, 52)
                      .At(ui::TOP_RIGHT, {-16, -22});
    // Between the back control and the star counter, clear of both by 16 units or more.
    _levelText = theme::AddWorldText(*this, "level", "", 32).Wide(148).At(ui::TOP, {0, -20});
    _levelSlider = Object().AddChild<LevelSlider>("levelBar").Sized(300, 36).At(ui::TOP, {0, -84});
}

void UIManager::OnCreate() {
    // The level loop has read its saves by now; the counter starts from them, and counts only what comes.
    if (const GameManager* manager = GameManager::Instance()) {
        lazyPoints = manager->Points;
    }
    _pointsText->SetText(Utility::ToShortString(lazyPoints));
}

void UIManager::AddPointsToSlider(std::int64_t point) {
    // Moves the target by the gain's share of _needed, which must already be this level's: 30
    // points of 120 add 0.25. The text is not summed here but read from the manager's LevelPoints.
    _levelSlider->value += static_cast<float>(point) / static_cast<float>(_needed);
    ShowProgress();
}

void UIManager::UpdateLevelPoints() {
    const GameManager* manager = GameManager::Instance();
    const auto progress = static_cast<float>(manager ? manager->LevelPoints : 0);
    // Set from the total rather than added to, which drops whatever the single gains had summed up
    // to.
    _levelSlider->value = progress / static_cast<float>(_needed);
    ShowProgress();
}

void UIManager::SetNeededPointsText(std::int64_t neededPoints) {
    // Changes the divisor and the text but not the bar's target, which keeps its old share until
    // UpdateLevelPoints or another setter replaces it.
    _needed = neededPoints;
    ShowProgress();
}

void UIManager::ShowProgress() {
    const GameManager* manager = GameManager::Instance();
    const std::int64_t progress = manager ? manager->LevelPoints : 0;
    _levelSlider->SetTexts(Utility::ToShortString(progress), Utility::ToShortString(_needed));
}

void UIManager::NextLevel() {
    const GameManager* manager = GameManager::Instance();
    _levelText->SetText(Tr("等级 {0}", manager ? manager->Level : 1));
}

void UIManager::UpdatePoints() {
    const GameManager* manager = GameManager::Instance();
    const std::int64_t balance = manager ? manager->Points : lazyPoints;
    SceneObject& counter = _pointsText->Object();
    // A pulse cut short may leave the counter enlarged; the new one still ends at scale 1.
    Tween::KillAll(counter);
    Sequence(counter).Append(Tween::Scale(counter, 1.3f, 0.3f)).Append(Tween::Scale(counter, 1, 0.2f));
    // The next count goes on from the number on show: stopped at 150 on its way to 200, with a
    // balance now of 230, it runs from 150 to 230.
    _count.Kill();
    // Decided before the count starts, because by its end lazyPoints has caught up with the
    // balance. Spending therefore counts down without the star sound.
    const bool gained = balance > lazyPoints;
    const auto show = [this](std::int64_t shown) {
        lazyPoints = shown;
        _pointsText->SetText(Utility::ToShortString(shown));
    };
    _count = Tween::Value(this, lazyPoints, balance, 0.5f, show).OnComplete(this, [this, gained] {
        // The stars have landed.
        if (GameManager* landed = GameManager::Instance(); landed && gained) {
            landed->PlayStarSound();
        }
    });
    // Fired as the count begins, so listeners need not wait for the shown number to arrive.
    updatePrice.Fire();
}

// Drops any running count and shows the balance at once, written out in full instead of shortened.
void UIManager::ShowPointsPlain() {
    GameManager* manager = GameManager::Instance();
    _count.Kill();
    if (manager && manager->Points > lazyPoints) {
        // A claim's stars have landed.
        manager->PlayStarSound();
    }
    lazyPoints = manager ? manager->Points : lazyPoints;
    _pointsText->SetText(std::to_string(lazyPoints));
}

void UIManager::OpenWinMenu() {
    const GameManager* manager = GameManager::Instance();
    SoundManager::PlaySound("Victory");
    // Game time stands still until CloseWinMenu sets the scale back to 1; whatever must move
    // meanwhile has to run on unscaled time.
    Time::SetScale(0);
    if (winPanel) {
        winPanel->Open(manager ? manager->Level : 1, manager ? manager->LevelPoints : 0, _needed);
    }
    SDKManager::ShowNative();
    SDKManager::ShowGameFailInterstitial();
}

void UIManager::CloseWinMenu() {
    Time::SetScale(1);
    const auto closed = [] {
        if (GameManager* manager = GameManager::Instance(); manager && manager->blocker) {
            manager->blocker->SetActive(false);
        }
    };
    // Lifting the blocker is handed to the panel as its closing callback; with no panel to close
    // it is done at once.
    if (winPanel) {
        winPanel->Close(closed);
    } else {
        closed();
    }
    SDKManager::CloseNative();
}

void UIManager::ShowCoins() {
    _coinsPanel->Show(CurrencyV2Controller::Coins());
}

void UIManager::ShowGems() {
    _gemsPanel->Show(CurrencyV2Controller::Gems());
}

void UIManager::HideCoins() {
    _coinsPanel->Hide();
}

void UIManager::HideGems() {
    _gemsPanel->Hide();
}

// Sets the target alone: the bar eases there, and the text stays as it is.
void UIManager::SetSlider(float f) {
    SetSliderTarget(f);
}

float UIManager::SliderTarget() const {
    return _levelSlider->value;
}

void UIManager::SetSliderTarget(float value) {
    _levelSlider->value = value;
}

void UIManager::SetPowerUpAreas(Ref<ui::Rect> powerUpRect, Ref<ui::CanvasGroup> powerUpCanvas,
                                Ref<ui::Rect> powerUp2Rect, Ref<ui::CanvasGroup> powerUp2Canvas) {
    _powerUps = {PowerUpArea{std::move(powerUpRect), std::move(powerUpCanvas)},
                 PowerUpArea{std::move(powerUp2Rect), std::move(powerUp2Canvas)}};
}

void UIManager::OnUpdate() {
    const EndlessHole* hole = EndlessHole::Instance();
    const Camera* camera = Camera::Main();
    if (!hole || !camera) {
        return;
    }
    // Projected once a frame, as both areas are tested against the same screen point.
    const Vec2 onScreen(camera->WorldToScreen(hole->CurrentPosition()));
    for (const PowerUpArea& area : _powerUps) {
        FadePowerUp(area, onScreen);
    }
}

void UIManager::FadePowerUp(const PowerUpArea& area, Vec2 hole) {
    if (!area.rect || !area.canvas) {
        return;
    }
    const float target = area.rect->Contains(hole) ? COVERING_ALPHA : 1;
    const float alpha = area.canvas->Alpha();
    // Covers a share of the gap that is left: a frame of 0.05 s takes a fifth, from 1 toward 0.3
    // giving 0.86. The clamp makes a frame longer than 0.25 s land on the target instead of
    // passing it.
    area.canvas->SetAlpha(alpha + (target - alpha) * Clamp01(FADE_RATE * Time::Delta()));
}

AddScoreText& UIManager::AddFloatingText(Vec3 at, std::string text) {
    // Texts end by themselves, so the list is cleared of those gone or going before it is counted;
    // otherwise they would push out texts still in sight.
    std::erase_if(_floating, [](const Ref<AddScoreText>& shown) { return !shown || shown->IsDoomed(); });
    if (static_cast<int>(_floating.size()) >= AddScoreText::MOST_SHOWN) {
        // New texts are appended, so the front is the oldest: with eight up, a ninth ends the
        // first.
        _floating.front()->Object().Destroy();
        _floating.erase(_floating.begin());
    }
    AddScoreText& shown = _texts->Object().AddChild<AddScoreText>("score", at, std::move(text));
    _floating.emplace_back(&shown);
    return shown;
}

std::optional<Vec2> UIManager::WorldToHud(Vec3 point) const {
    const Camera* camera = Camera::Main();
    if (!camera || !_canvas) {
        return std::nullopt;
    }
    return ui::WorldToCanvas(*_canvas, point);
}

void UIManager::SetUpgradeScroll(Ref<ui::ScrollView> scroll, Ref<ui::CanvasGroup> left,
                                 Ref<ui::CanvasGroup> right) {
    _upgradeScroll = std::move(scroll);
    _leftArrow = {std::move(left)};
    _rightArrow = {std::move(right)};
    if (_upgradeScroll) {
        _upgradeScroll->Scrolled.Connect(this, &UIManager::ScrollUpdate);
    }
    // Sets the arrows for the starting position, before any scroll has been signalled.
    ScrollUpdate();
}

void UIManager::ScrollUpdate() {
    if (!_upgradeScroll) {
        return;
    }
    const float position = _upgradeScroll->NormalizedPosition(ui::HORIZONTAL);
    // In the middle both arrows show; at 0.01 the left one goes, at 0.99 the right one. The small
    // margins let a row that stops just short of its end count as there.
    ShowArrow(_leftArrow, position >= LEFT_END);
    ShowArrow(_rightArrow, position <= RIGHT_END);
}

/// Fades it in or out, only when that changes.
void UIManager::ShowArrow(ScrollArrow& arrow, bool show) {
    // The exchange stores the new state as it compares it with the old, so repeated scroll signals
    // do not restart a fade.
    if (!arrow.group || std::exchange(arrow.shown, show) == show) {
        return;
    }
    ui::CanvasGroup& group = *arrow.group;
    // An unfinished fade-out has to stop first, or its end would hide an arrow just called back.
    Tween::KillAll(group);
    if (show) {
        group.SetVisible(true);
        ui::TweenAlpha(group, 1, ARROW_FADE_SECONDS).Unscaled();
        return;
    }
    // Unscaled, as the row's opening scroll that moves them.
    ui::TweenAlpha(group, 0, ARROW_FADE_SECONDS).Unscaled().OnComplete(this, [&group] {
        group.SetVisible(false);
    });
}

void UIManager::ScrollRight(float /*unused*/) {
    ScrollBy(ARROW_STEP);
}

void UIManager::ScrollLeft(float /*unused*/) {
    ScrollBy(-ARROW_STEP);
}

void UIManager::ScrollBy(float step) {
    if (_upgradeScroll) {
        const float from = _upgradeScroll->NormalizedPosition(ui::HORIZONTAL);
        // Steps from the current position, so a tap during a scroll counts from where the row is,
        // not from where it was heading. The clamp stops it at either end.
        ui::TweenScroll(*_upgradeScroll, std::clamp(from + step, 0.0f, 1.0f), SCROLL_SECONDS);
    }
}

} // namespace game::endless
