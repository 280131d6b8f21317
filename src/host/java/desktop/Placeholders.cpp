#include "host/java/desktop/Placeholders.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "host/OverlayOrder.h"
#include "host/ports/PhrasePort.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::placeholders {

using namespace engine;

namespace {

using namespace overlay;

constexpr Vec2 BANNER_SIZE{320, 48};
constexpr theme::Tone SLATE = theme::MakeTone(0x39456E, 0x1B2242, 0x12172E, 0x12172E);

// What differs between the kinds of full-screen ad; the layout in ShowFullScreenAd is common to
// them.
struct FullScreenLook {
    Figure figure;
    const char* titleKey;
    const char* noteKey;
    const char* buttonName;
    const char* buttonKey;
    theme::Tone tone;
};

/// In the order of FullScreenKind.
constexpr FullScreenLook LOOKS[] = {
    {Figure::Video, "TXT_AD_VIDEO", "TXT_AD_VIDEO_NOTE", "continue", "TXT_AD_CONTINUE", theme::GREEN},
    {Figure::Exclamation, "TXT_AD_VIDEO", "TXT_AD_FAILED_NOTE", "close", "TXT_AD_CLOSE", theme::RED},
    {Figure::Pause, "TXT_AD", "TXT_AD_BREAK_NOTE", "close", "TXT_AD_CLOSE", theme::BLUE},
};

std::string Translate(std::string_view key) {
    return PhrasePort::Get().Translate(key);
}

ui::Canvas& AddCanvas(std::string name, int order) {
    // In the persistent scene a view outlasts a change of scene, so it stays until something
    // destroys it.
    return theme::AddCanvas(World::PersistentScene().Root(), std::move(name), order);
}

ui::Image& AddInlineAd(SceneObject& canvas, std::string name) {
    const Shape plate{.radius = 8, .color = SLATE.light, .outline = 2, .outlineColor = theme::GREY.dark};
    auto& ad = theme::AddImage(canvas, std::move(name), plate);
    theme::AddText(ad, "label", Translate("TXT_AD"), 18).Tinted(theme::GREY.light).Fill(8);
    return ad;
}

} // namespace

FullScreenAd ShowFullScreenAd(FullScreenKind kind, std::function<void()> onDismiss) {
    // The kind is a plain index with no range check, so a new FullScreenKind needs its row in
    // LOOKS at the same place.
    const FullScreenLook& look = LOOKS[static_cast<int>(kind)];
    auto& canvas = AddCanvas("full_screen_ad", FULL_SCREEN_ORDER);
    theme::AddBackdrop(canvas, "backdrop", SLATE);
    auto& column = theme::AddColumn(canvas, "content", 32).Wide(440);
    theme::AddIcon(column, "icon", Sprite::Icon(look.figure, theme::GREY.light), 144);
    theme::AddHeading(column, "title", Translate(look.titleKey), 40).Tinted(WHITE);
    theme::AddParagraph(column, "note", Translate(look.noteKey)).Tinted(theme::GREY.light);
    const Ref<theme::ProgressBar> bar = theme::AddProgressBar(column, "progress", look.tone);
    // The tap only calls onDismiss; the ad stays up until the caller removes it.
    theme::AddButton(column, look.buttonName, Translate(look.buttonKey), look.tone)
        .Silent()
        .OnTap(Owner(canvas), std::move(onDismiss));
    // The caller may hold this function after the canvas is destroyed, so it captures a Ref to the
    // bar and tests it at each call.
    return {canvas, [bar](float progress) {
                if (bar) {
                    bar->SetValue(progress);
                }
            }};
}

SceneObject& ShowBanner() {
    auto& canvas = AddCanvas("banner", BANNER_ORDER);
    AddInlineAd(canvas, "banner_ad").Sized(BANNER_SIZE.x, BANNER_SIZE.y).At(ui::BOTTOM);
    return canvas;
}

SceneObject& ShowSquare(Vec2 corner, Vec2 size) {
    auto& canvas = AddCanvas("native", SQUARE_ORDER);
    // From the window's top left to the picture's bottom left.
    const Vec2 window = Screen::SurfaceSize();
    // The y axis is flipped and the picture's offset in the window removed. In a 1000x600 window
    // with an 800x600 picture at origin (100, 0), a 200x150 square at corner (300, 150) has its
    // bottom left at (200, 300), as 600 - 150 - 150 = 300. Its anchors then run from (0.25, 0.5)
    // to (0.5, 0.75).
    const Vec2 bottomLeft = Vec2(corner.x, window.y - corner.y - size.y) - Vec2(Screen::Origin());
    const Vec2 picture = Screen::Size();
    // Anchors are fractions of the picture, so the pixel values need no conversion to canvas
    // units.
    AddInlineAd(canvas, "native_ad")
        .GetRect()
        .SetAnchors(bottomLeft / picture, (bottomLeft + size) / picture);
    return canvas;
}

SceneObject& ShowPage(const Page& page) {
    SceneObject& canvas = AddCanvas("page", PAGE_ORDER);
    // The page's key is only a stem: TXT_PAGE_PRIVACY gives TXT_PAGE_PRIVACY_TITLE here and
    // TXT_PAGE_PRIVACY_TEXT below.
    auto& popup = theme::AddPopup(canvas, "popup", Translate(fmt::format("{}_TITLE", page.key)));
    theme::AddIcon(popup.Card(), "icon", theme::Emoji(page.emoji), 88);
    theme::AddParagraph(popup.Card(), "text", Translate(fmt::format("{}_TEXT", page.key)));
    // Unlike the ads, a page destroys itself when closed by its button, without telling the caller
    // that holds it.
    popup.AddClose().OnTap(Owner(canvas), [&canvas] { canvas.Destroy(); });
    popup.Open();
    return canvas;
}

} // namespace game::placeholders
