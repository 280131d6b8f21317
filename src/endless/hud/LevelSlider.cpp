#include "endless/hud/LevelSlider.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

namespace game::endless {

namespace {
/// Of the way left to the target, per second.
constexpr float EASE_RATE = 5;
} // namespace

void LevelSlider::Build() {
    _bar = theme::AddProgressBar(*this, "bar", theme::GOLD).Fill();
    _bar->TextLabel().Font(20);
    SetTexts(_progress, _requirement);
}

void LevelSlider::SetTexts(std::string progress, std::string requirement) {
    _progress = std::move(progress);
    _requirement = std::move(requirement);
    _bar->TextLabel().SetText(fmt::format("{} / {}", _progress, _requirement));
}

void LevelSlider::Snap(float target) {
    value = target;
    _bar->SetValue(target);
}

void LevelSlider::OnUpdate() {
    const float shown = _bar->Value();
    const float step = engine::Clamp01(EASE_RATE * engine::Time::Delta());
    // The bar itself stops at full; easing from there keeps a gain past the requirement from lagging.
    _bar->SetValue(shown + (std::min(value, 1.0f) - shown) * step);
}

} // namespace game::endless
