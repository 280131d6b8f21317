#include "endless/hud/LevelSlider.h"

#include "engine/core/Time.h"
#include "ui_toolkit/theme/Pictures.h"

#include <fmt/format.h>

namespace game::endless {

namespace {
/// Of the way left to the target, per second.
constexpr float EASE_RATE = 5;
/// The star that marks the bar as the level's, over its left end, in canvas units.
constexpr float ICON_SIZE = 48;
constexpr float ICON_OVERHANG = 14;
} // namespace

void LevelSlider::Build() {
    _bar = theme::AddProgressBar(*this, "bar", theme::GOLD).Fill();
    _bar->TextLabel().Font(20);
    // Stars fill the level: the bar wears one.
    theme::AddIcon(*this, "icon", theme::StarIcon(), ICON_SIZE).At(ui::LEFT, {-ICON_OVERHANG, 0});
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
