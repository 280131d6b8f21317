/*
 * Draws the upright bar with its count label and animates the two together. SetValue is where the
 * shown state changes: it sizes the fill, writes the count, moves the label and fires ValueSet.
 * AnimateValue goes through it on each tween step, and OnLateUpdate repeats it when the
 * container's height changes.
 */
#include "liveops/seasonal_event/SeasonalEventFillbarView.h"

#include "foundation/sound/VibrationUtils.h"
#include "liveops/seasonal_event/SeasonalEventIcons.h"
#include "ui_toolkit/theme/Theme.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float GROOVE_LIP = 4;
constexpr Vec2 LABEL{84, 40};
constexpr float LABEL_ICON = 30;
constexpr float LABEL_FONT = 22;
/// A light buzz each time the bar has gone this share of its animation further.
constexpr float BUZZ_STEP = 0.05f;

} // namespace

void SeasonalEventFillbarView::Build() {
    Wide(WIDTH);
    _fillContainer = theme::AddRect(Object(), "fillContainer").Fill();
    theme::AddImage(*_fillContainer, "groove",
                    Shape{.radius = FULLY_ROUND, .color = theme::NAVY, .bottomColor = Color::Hex(0x34447F)});
    _fill = theme::AddImage(
                *_fillContainer, "fill",
                Shape{.radius = FULLY_ROUND, .color = theme::GREEN.light, .bottomColor = theme::GREEN.base})
                .FillWidth(GROOVE_LIP)
                .At(ui::BOTTOM, {0, GROOVE_LIP})
                .Tall(0);
    _playerAmountPanel = theme::AddRect(Object(), "amount").Sized(LABEL.x, LABEL.y).At(ui::CENTER);
    ui::Image& pill = theme::AddPatch(*_playerAmountPanel, "pill", ChristmasRed(), LABEL.y / 2).Fill();
    theme::AddIcon(pill, "cane", CandyCaneIcon(), LABEL_ICON).At(ui::LEFT, {2, 0});
    _playerAmountText = theme::AddWorldText(pill, "count", "0", LABEL_FONT)
                            .Sized(LABEL.x - LABEL_ICON - 4, LABEL.y)
                            .At(ui::RIGHT, {-6, 0});
}

void SeasonalEventFillbarView::SetValue(float currentProgress, int currentCount) {
    _progress = std::clamp(currentProgress, 0.0f, 1.0f);
    _totalCount = currentCount;
    // The lip is left free at both ends: a bar 208 tall leaves 200, so 0.5 fills 100, while 0.05
    // would fill 10 and is raised to 22.
    const float full = _fillContainer->Height() - 2 * GROOVE_LIP;
    // Never shorter than it is wide, so that its ends stay round.
    _fill->Tall(_progress > 0 ? std::max(full * _progress, WIDTH - 2 * GROOVE_LIP) : 0);
    _playerAmountText->SetText(std::to_string(currentCount));
    FollowHandle();
    ValueSet.Fire(currentCount);
}

void SeasonalEventFillbarView::FollowHandle() {
    const ui::Area bar = _fillContainer->LocalArea();
    // Goes by the true share, not by the raised height of a short fill. The result is taken from
    // the bar's centre: at height 208 and 0.25, 4 + 50 - 104 gives -50.
    const float top = bar.min.y + GROOVE_LIP + (_fillContainer->Height() - 2 * GROOVE_LIP) * _progress;
    _playerAmountPanel->SetAnchoredPosition(
        {0, std::clamp(top, bar.min.y, bar.max.y) - bar.At(ui::CENTER).y});
    _lastRectHeight = _fillContainer->Height();
}

void SeasonalEventFillbarView::OnLateUpdate() {
    // Negative means that no value was set yet. After a resize, ValueSet fires again with an
    // unchanged count.
    if (_lastRectHeight >= 0 && std::abs(_fillContainer->Height() - _lastRectHeight) > 1e-5f) {
        SetValue(_progress, _totalCount);
    }
}

Tween SeasonalEventFillbarView::AnimateValue(float endProgress, int endCount, float duration) {
    // An earlier run would go on calling SetValue against the new one, which starts from wherever
    // that run left the bar.
    _animation.Kill();
    _buzz.Kill();
    const float start = _progress;
    const int startCount = _totalCount;
    _animation = Tween::Value(
        this, start, endProgress, duration, [this, start, endProgress, startCount, endCount](float x) {
            const float t =
                start == endProgress ? 0 : std::clamp((x - start) / (endProgress - start), 0.0f, 1.0f);
            // From 10 to 13, halfway is 11.5 and shows 12.
            SetValue(x, static_cast<int>(std::ceil(static_cast<float>(startCount) +
                                                   static_cast<float>(endCount - startCount) * t)));
        });
    auto lastBuzz = std::make_shared<float>(0.0f);
    _buzz = Tween::Value(this, 0.0f, 1.0f, duration, [lastBuzz](float shared) {
        // A long frame that crosses several steps still buzzes once, since the mark jumps to the
        // current share.
        if (shared - *lastBuzz >= BUZZ_STEP) {
            *lastBuzz = shared;
            VibrationUtils::Vibrate(VibrationType::Light);
        }
    });
    return _animation;
}

} // namespace game
