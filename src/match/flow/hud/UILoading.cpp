/*
 * Builds a loading screen from two columns, a header with the mode and picture above a footer with
 * the bar and tip, then lets its owner fill them in. Build has to run before the setters and Show,
 * which write straight to the widgets it creates. Progress enters through UpdateLoading, which
 * sets the bar and its text, and OnUpdate passes the bar's value on to the moving stripes.
 */
#include "match/flow/hud/UILoading.h"

#include "engine/text/Utf8.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/flow/hud/UIRawImageTextureOffsetAnim.h"
#include "match/flow/hud/UIRotateImage.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The length that the modes' titles stand for.
constexpr int USUAL_SECONDS = 120;
constexpr Vec2 PICTURE_SIZE{440, 376};

/// Faint slanted bands that repeat across.
Texture MakeStripes() {
    // The width holds twelve whole periods of 40, so the right edge meets the left without a seam
    // when the texture scrolls across. The height is not a whole number of periods, so scrolling
    // up or down would show a step.
    constexpr IVec2 SIZE{480, 32};
    constexpr float PERIOD = 40;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) {
            // Adding x and y slants the bands. The negative half of the sine clamps to 0 and
            // leaves a gap; the factor 4 brings the other half to 1 once the sine passes 0.25, so
            // a band is flat with short soft edges.
            const float band = Clamp01(4 * std::sin(2 * PI * static_cast<float>(x + y) / PERIOD));
            pixels.insert(pixels.end(), 4, static_cast<std::uint8_t>(48 * band));
        }
    }
    Texture texture(SIZE, PixelFormat::Rgba);
    texture.Write({0, 0}, SIZE, pixels);
    return texture;
}

} // namespace

void UILoading::Build() {
    theme::AddBackdrop(*this, "backdrop");
    auto& column = theme::AddColumn(*this, "column", 8).Wide(492).At(0, 96);
    _modeTitleText = theme::AddTitle(column, "title", "", 54).Sized(492, 68);
    _modeDescriptionText = theme::AddWorldText(column, "description", "", 23).Sized(492, 48).Aligned(ui::TOP);

    ui::Rect& stage = theme::AddRect(column, "map").Sized(PICTURE_SIZE.x + 24, PICTURE_SIZE.y + 30);
    theme::AddPanel(stage, "frame", theme::PAPER, 32);
    auto& window =
        stage.Object().AddChild<ui::Mask>("window", 22).Sized(PICTURE_SIZE.x, PICTURE_SIZE.y).At(0, 3);
    theme::AddImage(window, "sky", Shape{.color = Color::Hex(0xBFEBFF), .bottomColor = theme::BLUE.light});
    _loadingBackgroundImage = theme::AddImage(window, "picture");
    _missions = theme::AddRect(column, "missions").Sized(464, 176).Hidden();
    BuildFooter();
}

void UILoading::BuildFooter() {
    auto& footer = theme::AddColumn(*this, "footer", 8).Wide(464).At(ui::BOTTOM, {0, 40});
    auto& status = theme::AddRow(footer, "status", 12).Tall(36);
    theme::AddIcon(status, "spinner", theme::Glyph(Figure::Refresh), 28).Object().Add<UIRotateImage>();
    _loadingText = theme::AddWorldText(status, "text", "", 24);
    _loadingBar = theme::AddProgressBar(footer, "bar").Sized(464, 36);
    auto& groove = _loadingBar->Object().AddChild<ui::Mask>("groove", 15).Fill(3);
    _stripes = groove.Object().AddChild<UIRawImageTextureOffsetAnim>("stripes", MakeStripes()).Fill();
    // The stripes shrink by scaling their object, so the pivot sits on the left to hold them to
    // the start of the bar.
    _stripes->GetRect().SetPivot(ui::LEFT);
    _stripes->uvAnimationRate = {-0.1f, 0};
    _loadingBar->TextLabel().Object().SetSiblingIndex(1);
    _tipsText = theme::AddWorldText(footer, "tip", "", 18).Wrapped().Sized(464, 72);
    // The qualified name bypasses the virtual call, so a derived view's override does not run
    // while the screen is still being built.
    UILoading::UpdateLoading(0);
}

void UILoading::OnUpdate() {
    _stripes->fillAmount = _loadingBar->Value();
}

void UILoading::Show() {
    SetVisible(true);
    if (FeatureManager::Config().Missions2) {
        _missions->SetVisible(true);
        // The area is already on when the port is handed it, and the port's answer decides whether
        // it stays on.
        _missions->SetVisible(MapMissionsPort::Get().ShowMissionRows(*_missions));
    }
}

void UILoading::UpdateLoading(float percent) {
    _loadingBar->SetValue(percent);
    _loadingText->SetText(
        fmt::format("{}... {}%", utf8::ToCapitals(Tr("TXT_LOADING")), RoundToInt(percent * 100)));
}

void UILoading::SetModeDescription(const std::string& modeTitle, const std::string& modeDescription) {
    const int seconds = Configs().gameDurationConfig.GameDurationInSeconds;
    // Any other length replaces the mode's title with the length itself: 90 seconds gives 90 / 60
    // = 1 and 90 % 60 = 30, so "1:30 min".
    _modeTitleText->SetText(seconds == USUAL_SECONDS
                                ? Tr(modeTitle)
                                : Tr("{0}:{1} min", seconds / 60 % 60, fmt::format("{:02}", seconds % 60)));
    _modeDescriptionText->SetText(Tr(modeDescription));
}

void UILoading::SetTips(const std::string& tips) {
    _tipsText->SetText(utf8::ToCapitals(Tr(tips)));
}

void UILoading::SetLoadingImage(Sprite sprite) {
    // Cropped to the window rather than stretched.
    const Vec2 native = sprite ? sprite.NativeSize() : PICTURE_SIZE;
    // The larger ratio makes the picture cover the window on both axes: 880x376 gives 0.5 and 1,
    // so it stays 880 wide and 440 of that is cut off. An empty sprite takes the window's own
    // size, a ratio of 1.
    const Vec2 size = native * std::max(PICTURE_SIZE.x / native.x, PICTURE_SIZE.y / native.y);
    _loadingBackgroundImage->Sized(size.x, size.y).SetSprite(std::move(sprite));
}

} // namespace game
