/*
 * Builds a hidden panel with one row for each switch and opens it after a long hold in the corner.
 * A tap on a row stores the new choice in the preferences, and Apply then reads it back to set
 * both the check mark and the override. Rows apply their state while being built, so the switches
 * are pinned even if the panel is never opened.
 */
#include "foundation/features/debug/FeaturesDebugPanelView.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"
#include "foundation/features/FeatureManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

namespace {

constexpr float SHOW_DELAY = 2;
/// Where the corner begins, as a share of the screen's width and height.
constexpr float CORNER = 0.8f;

// On a screen of 1000 by 500 the corner starts at 800, 400, with y growing upwards. The held test
// keeps a pointer that merely rests there from counting.
bool IsCornerHeld() {
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    const engine::Vec2 corner = engine::Vec2(engine::Screen::Size()) * CORNER;
    return engine::Input::IsAnythingHeld() && pointer.x >= corner.x && pointer.y >= corner.y;
}

bool IsCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

} // namespace

// The default is taken before Apply overrides the feature, so it is the value the switch had
// without this row.
FeatureDebugView::FeatureDebugView(Feature& feature, std::string_view featureName)
    : _feature(feature), _featureName(featureName), _defaultState(feature.IsEnabled()) {}

// "SoundFX" becomes "Sound FX": F follows a small letter and gets a space, X follows a capital and
// gets none. Digits are not capitals, so "Missions2" stays whole.
std::string FeatureDebugView::AddSpaces(std::string_view input) {
    std::string spaced;
    for (const char letter : input) {
        if (IsCapital(letter) && !spaced.empty() && !IsCapital(spaced.back())) {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced;
}

bool FeatureDebugView::IsEnabled() const {
    return engine::Preferences::GetBool(Key(), _defaultState);
}

// Store first, since Apply takes the state from the preferences.
void FeatureDebugView::OnToggle() {
    engine::Preferences::SetBool(Key(), !IsEnabled());
    Apply();
}

void FeatureDebugView::Build() {
    Object().Add<ui::Button>().Clicked.Connect(this, &FeatureDebugView::OnToggle);
    theme::AddText(Object(), "label", AddSpaces(_featureName), 20).Aligned(ui::LEFT).Flexible();
    auto& box = theme::AddPatch(Object(), "box", engine::WHITE, 8).Sized(36);
    _checkMark =
        theme::AddIcon(box, "check", engine::Sprite::Icon(engine::Figure::Check, theme::GREEN.base), 32)
            .Object();
    Apply();
}

void FeatureDebugView::Apply() {
    _checkMark->SetActive(IsEnabled());
    _feature.Override(IsEnabled());
}

void FeaturesDebugPanelView::ShowPanel() {
    _panel->SetActive(true);
}

void FeaturesDebugPanelView::HidePanel() {
    _panel->SetActive(false);
    // Or the very tap that closes it, being in the corner, would count as a long hold.
    _time = engine::Time::Now();
}

void FeaturesDebugPanelView::Build() {
    _panel = theme::AddCanvas(Object(), "panel", theme::COVER_ORDER + 20).Object();
    HidePanel();
    auto& popup = theme::AddPopup(*_panel, "popup", "Features", theme::PURPLE);
    popup.AddClose().OnTap(this, &FeaturesDebugPanelView::HidePanel);
    auto& rows = theme::AddScroll(popup.Card(), "rows", ui::VERTICAL, 8, 0).Tall(680).GetContent();
    for (const auto& [name, feature] : FeatureManager::Config().Switches()) {
        theme::AddListRow(rows, std::string(name), 52).Object().Add<FeatureDebugView>(*feature, name);
    }
}

// The hold must be unbroken: leaving the corner or letting go restarts the count.
void FeaturesDebugPanelView::OnUpdate() {
    if (_panel->IsActiveSelf()) {
        return;
    }
    if (!IsCornerHeld()) {
        _time = engine::Time::Now();
    } else if (engine::Time::Now() - _time >= SHOW_DELAY) {
        ShowPanel();
    }
}

} // namespace game
