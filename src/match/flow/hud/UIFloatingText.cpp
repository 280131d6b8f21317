#include "match/flow/hud/UIFloatingText.h"

#include "engine/core/Time.h"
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
/// Numbers that come this soon after the first of a burst add up in one bigger text, so that a crowd
/// swallowed at once reads as "+30" and not as a heap of "+1"s.
constexpr float BURST_SECONDS = 0.25f;
constexpr float MOST_WEIGHT = 1.7f;

/// A "+N" text: its number, how many decimals it is written with, and what follows it.
struct Amount {
    double value;
    int decimals;
    std::string suffix;
};

std::optional<Amount> ReadAmount(const std::string& text) {
    if (!text.starts_with('+')) {
        return std::nullopt;
    }
    const std::size_t end = std::min(text.find_first_not_of("0123456789.", 1), text.size());
    const std::string number = text.substr(1, end - 1);
    if (number.empty() || number.front() == '.' || std::ranges::count(number, '.') > 1) {
        return std::nullopt;
    }
    const std::size_t point = number.find('.');
    return Amount{std::stod(number),
                  point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1),
                  text.substr(end)};
}

SceneObject& MakeFloatingLabel(SceneObject& pool) {
    return theme::AddWorldText(pool, "text", "", 20).Sized(140, 32);
}

/// `age` runs from 0 to 1; `weight` enlarges the text of a burst.
void PoseFloatingLabel(ui::Label& label, float drift, float weight, float age) {
    const float spread = 1 - std::pow(1 - age, 3.0f);
    label.GetRect().SetAnchoredPosition(START + Vec2(drift * spread, POINTS_RISE * age));
    label.Object().SetLocalScale(weight * (1 + 0.45f * std::sin(PI * Clamp01(age * 5))));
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
    const std::optional<Amount> amount = ReadAmount(text);
    const auto burst = amount ? std::ranges::find(_bursts, amount->suffix, &Burst::suffix) : _bursts.end();
    if (burst != _bursts.end() && burst->label && burst->label->Object().IsActiveSelf() &&
        Time::Now() - burst->start <= BURST_SECONDS) {
        // The total takes a label of its own, drawn over the rest, and the one it replaces goes back.
        Tween::KillAll(&*burst->label);
        burst->label->SetVisible(false);
        burst->label = label;
        burst->sum += amount->value;
        burst->decimals = std::max(burst->decimals, amount->decimals);
        ++burst->count;
        const float weight = std::min(1 + 0.2f * std::log2(static_cast<float>(burst->count)), MOST_WEIGHT);
        Float(label, fmt::format("+{:.{}f}{}", burst->sum, burst->decimals, burst->suffix), burst->drift,
              weight);
        return;
    }
    const float drift = DRIFTS[_floated++ % DRIFTS.size()];
    if (amount) {
        std::erase_if(_bursts, [&](const Burst& other) { return other.suffix == amount->suffix; });
        _bursts.push_back({.label = label,
                           .start = Time::Now(),
                           .sum = amount->value,
                           .decimals = amount->decimals,
                           .count = 1,
                           .suffix = amount->suffix,
                           .drift = drift});
    }
    Float(label, std::move(text), drift, 1);
}

void UIFloatingText::Float(ui::Label& label, std::string text, float drift, float weight) {
    label.Object().SetSiblingIndex(std::numeric_limits<int>::max());
    label.SetText(std::move(text));
    const auto pose = [&label, drift, weight](float age) { PoseFloatingLabel(label, drift, weight, age); };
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
