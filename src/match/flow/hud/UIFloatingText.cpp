#include "match/flow/hud/UIFloatingText.h"

#include "engine/text/Markup.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/flow/hud/EmphasizeKillsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The texts are laid out small, and enlarged all together.
constexpr float ZOOM = 1.6f;
constexpr Vec2 START{0, 20};
constexpr float POINTS_RISE = 50;
/// Numbers drift apart by these in turn, so that a mouthful of them can be read.
constexpr std::array DRIFTS{0.0f, -44.0f, 44.0f, -22.0f, 66.0f, -66.0f, 22.0f};
constexpr int SERIAL_KILL_STREAK = 7;

SceneObject& MakeFloatingLabel(SceneObject& pool) {
    return theme::AddWorldText(pool, "text", "", 20).Sized(140, 32);
}

/// `age` runs from 0 to 1.
void PoseFloatingLabel(ui::Label& label, float drift, float age) {
    const float spread = 1 - std::pow(1 - age, 3.0f);
    label.GetRect().SetAnchoredPosition(START + Vec2(drift * spread, POINTS_RISE * age));
    label.Object().SetLocalScale(1 + 0.45f * std::sin(PI * Clamp01(age * 5)));
    label.SetAlpha(1 - InverseLerp(0.5f, 1, age));
}

const char* IconOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins:
        return "<sprite name=Coin>";
    case CurrencyType::Gems:
        return "<sprite name=Gems>";
    case CurrencyType::Candycanes:
        return "<sprite name=Candy>";
    default:
        return "";
    }
}

/// Cuts its last appearance short, shows it for a second and then fades it.
void Flash(ui::Label& label, std::string text, Color color, float fadeSeconds) {
    Tween::KillAll(&label);
    Tween::KillAll(label.Object());
    label.SetVisible(true);
    label.SetText(std::move(text));
    label.SetColor(theme::Legible(color));
    ui::TweenAlpha(label, 0, fadeSeconds).Delay(1).OnComplete(&label, [&label] { label.SetVisible(false); });
}

} // namespace

void UIFloatingText::Build() {
    InlineSprites::Register("Candy", theme::Emoji("🍬"));
    Sized(320, 200).At(0, 56).Object().SetLocalScale(ZOOM);
    _textPool = theme::AddRect(*this, "points").Object().Add<ObjectPool>(MakeFloatingLabel);
    _levelUpText = theme::AddWorldText(*this, "levelUp", "", 30).Sized(300, 44).Hidden();
    // A kill often brings a level with it.
    ui::Rect& higher = theme::AddRect(*this, "higher").Sized(0).At(0, 24);
    _killText = theme::AddWorldText(higher, "kill", "", 25).Sized(260, 40).Hidden();
}

void UIFloatingText::ShowCurrency(const std::string& amount, CurrencyType type) {
    ShowText("+" + amount + IconOf(type));
    VibrationUtils::Vibrate(VibrationType::Light);
}

void UIFloatingText::ShowText(std::string text) {
    auto& label = _textPool->GetNext<ui::Label>();
    label.Object().SetSiblingIndex(std::numeric_limits<int>::max());
    label.SetText(std::move(text));
    const auto pose = [&label, drift = DRIFTS[_floated++ % DRIFTS.size()]](float age) {
        PoseFloatingLabel(label, drift, age);
    };
    pose(0);
    Tween::Value(&label, 0, 1, 1, pose).Eased(Ease::Linear).OnComplete(&label, [&label] {
        label.SetVisible(false);
    });
}

void UIFloatingText::ShowLevelUp(Color color, bool isMaxLevel) {
    Flash(*_levelUpText, Tr(isMaxLevel ? "TXT_GAME_SIZE_MAX" : "TXT_GAME_SIZE_UP"), color, 0.3f);
    ui::TweenAnchoredY(*_levelUpText, 90, 1).From(START.y).Eased(Ease::OutBack);
    Tween::Scale(*_levelUpText, 1, 0.3f).From(0.3f).Eased(Ease::OutBack);
}

void UIFloatingText::ShowKill(Color color, int count, int streak, int pts) {
    if (OptimizationHelper::IsEmphasizeKillsEnabled() && EmphasizeKillsController::Instance()) {
        EmphasizeKillsController::Instance()->Show(count, pts);
        return;
    }
    // A quick follow-up carries on from where the last one has got to.
    if (streak <= 1 || !_killText->Object().IsActiveSelf()) {
        _killText->GetRect().SetAnchoredPosition(START);
    }
    const std::string key = streak < SERIAL_KILL_STREAK
                                ? fmt::format("TXT_GAME_KILL_{}", std::max(streak - 1, 0))
                                : "TXT_GAME_SERIAL_KILL";
    Flash(*_killText, fmt::format("{} +{}", Tr(key), pts), color, 0.5f);
    Tween::Scale(*_killText, 1.2f, 0.2f).From(0.9f).Eased(Ease::OutBack);
    ui::TweenAnchoredY(*_killText, 110, 0.5f).Eased(Ease::OutBack);
}

} // namespace game
