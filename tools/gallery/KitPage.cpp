/*
 * Builds the gallery page that shows the widget kit in motion, with tabs to swipe between.
 * BuildKitPage goes through TABS and makes a page with a card for each, lets the tab's fill
 * function put samples on the card, and adds a button to the bar. Effects that need a trigger are
 * set off again and again through Repeat, while the views and notices wait for a tap. The
 * callbacks run long after the builders have returned, so they hold references to scene objects
 * and copies of local values.
 */
#include "gallery/Pages.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/bars/QuibHealthBar.h"
#include "ui_toolkit/bars/QuibTimer.h"
#include "ui_toolkit/buttons/GummyButtonV2.h"
#include "ui_toolkit/buttons/QuibSelectable.h"
#include "ui_toolkit/components/UICutoutMask.h"
#include "ui_toolkit/effects/QuibCurrencyExplosion.h"
#include "ui_toolkit/effects/QuibFlash.h"
#include "ui_toolkit/effects/QuibPulse.h"
#include "ui_toolkit/effects/QuibTextFlash.h"
#include "ui_toolkit/panels/QuibLoadingPanel.h"
#include "ui_toolkit/panels/QuibPanel.h"
#include "ui_toolkit/scrolling/QuibNavigationButtonBar.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/views/AnimationSequenceController.h"
#include "ui_toolkit/views/FadeAnimationView.h"
#include "ui_toolkit/views/MoveAnimationView.h"
#include "ui_toolkit/views/UiScaleAnimationView.h"

namespace game::gallery {

using namespace engine;

namespace {

constexpr float CARD_WIDTH = 492;

/// Acts now and again, first shortly before the gallery takes its pictures.
void Repeat(SceneObject& object, std::function<void()> act) {
    auto& timer = object.Add<QuibTimer>();
    // A single wait of 0.75 s is followed by a tween of 2.5 s that repeats without end. `act` is
    // copied because the parameter is gone by the time the timer fires.
    timer.After(0.75f, [&timer, act] { timer.StartTimerTween(2.5f, FOREVER, act, true); });
}

ui::Image& AddSample(SceneObject& row, const char* name, const theme::Tone& tone) {
    auto& sample = theme::AddImage(row, name, theme::Raised(tone, 20, 6)).Sized(104, 72);
    theme::AddWorldText(sample, "name", name, 20);
    return sample;
}

void AddAttentionSamples(SceneObject& card) {
    auto& row = theme::AddRow(card, "attention", 8);
    AddSample(row, "Pulse", theme::GOLD).Object().Add<QuibPulse>();
    auto& flash = AddSample(row, "Flash", theme::PURPLE).Object().Add<QuibFlash>();
    // A flash shows only when Highlight is called, so it needs the timer; the pulse beside it is
    // just added.
    Repeat(flash.Object(), [&flash] { flash.Highlight(); });
    SceneObject& select = AddSample(row, "Select", theme::BLUE);
    select.Add<ui::Button>();
    auto& selectable = select.Add<QuibSelectable>();
    selectable.overridePixelPerfect = true;
    selectable.SetAlphaTarget(0.5f);
    AddSample(row, "Gummy", theme::GREEN).Object().Add<GummyButtonV2>();
}

void AddBarSamples(SceneObject& card) {
    auto& bar = card.AddChild<QuibHealthBar>("health").Sized(360, 40);
    bar.labelFormat = "{0} / {1}";
    bar.maxScale = 1.15f;
    bar.damageSettings.Delay = 0.4f;
    // The maximum comes first, then the current health, so the bar starts full.
    bar.Animate(100, 100);
    auto& groove = theme::AddPatch(card, "groove", theme::WELL, FULLY_ROUND).Sized(360, 20);
    auto& slider =
        theme::AddPatch(groove, "slider", theme::BLUE.base, FULLY_ROUND).Object().Add<QuibSlider>(true);
    // The lambda keeps the health between runs, hence mutable. It goes 100, 60, 20 and back to
    // 100, and the slider follows with 0.6, 0.2 and 1.
    Repeat(bar, [&bar, &slider, health = 100]() mutable {
        health = health > 40 ? health - 40 : 100;
        bar.Animate(100, health);
        slider.SetAnimatedFill(health / 100.0f);
    });
}

void AddExplosionSample(SceneObject& card) {
    auto& stage = theme::AddPatch(card, "stage").Sized(440, 176);
    auto& chest = theme::AddIcon(stage, "chest", theme::Emoji("🎁"), 64).At(-104, 0);
    auto& purse = theme::AddCounter(stage, "purse", theme::CoinIcon()).At(120, 0);
    auto& burst = stage.Object().AddChild<QuibCurrencyExplosion>("burst", theme::CoinIcon());
    burst.size = 14;
    // The objects fade over the last part of their way: opacity is 1 at 0.7, 0.5 at 0.85 and 0 at
    // the end.
    burst.alphaCurve = Curve::Linear({{0.7f, 1}, {1, 0}});
    // The count is never reset, so the purse goes on rising from burst to burst.
    burst.ObjectComplete.Connect(purse, [&purse, coins = 0]() mutable { purse.SetValue(++coins); });
    // Capturing by reference is sound here because the names are themselves references to scene
    // objects, not locals. The rectangles are read at every burst, so they follow the layout.
    Repeat(burst, [&] { burst.Trigger(12, chest.GetRect(), purse.Icon().GetRect()); });
}

void AddEffectsCard(SceneObject& card) {
    AddAttentionSamples(card);
    AddBarSamples(card);
    AddExplosionSample(card);
    auto& window = theme::AddPatch(card, "window", theme::BLUE.light, 0).Sized(440, 96);
    // The dim covers the street and the spot lets the house through.
    for (const auto& [name, emoji, x] :
         {std::tuple("tree", "🌳", -150.0f), {"house", "🏠", 0.0f}, {"car", "🚗", 150.0f}}) {
        theme::AddIcon(window, name, theme::Emoji(emoji), 56).At(x, 0);
    }
    // The spot is 80 across, which takes in the house of 56 at x = 0 but not the tree and the car
    // 150 to either side.
    auto& spot = window.Object().AddChild<ui::Mask>("spot", FULLY_ROUND).Sized(80);
    spot.Object().AddChild<UICutoutMask>("dim").Sized(440, 96).SetColor(theme::DIM);
}

void AddViewsCard(SceneObject& card) {
    auto& row = theme::AddRow(theme::AddRect(card, "stage").Sized(440, 96), "views", 32).Fill();
    // Each sample sits in a cell of its own size, so that the row places the cell while the
    // animation moves or scales the sample inside it.
    const auto slot = [&](const char* name, const theme::Tone& tone) -> SceneObject& {
        return AddSample(theme::AddRect(row, name).Sized(104, 72), name, tone);
    };
    // The view is added to a group around the sample, so that the image and its text fade as one.
    SceneObject& faded = theme::AddGroup(theme::AddRect(row, "Fade").Sized(104, 72), "group");
    AddSample(faded, "Fade", theme::BLUE);
    const AnimationSequenceController::Views views{faded.Add<FadeAnimationView>(),
                                                   slot("Move", theme::GREEN).Add<MoveAnimationView>(),
                                                   slot("Scale", theme::GOLD).Add<UiScaleAnimationView>()};
    for (const auto& view : views) {
        view->duration = 0.4f;
    }
    auto& controller = card.Add<AnimationSequenceController>(views);
    theme::AddButton(card, "replay", "Replay").OnTap(&controller, [&controller] {
        // The second pass starts when the first has completed; calling Play twice in a row would
        // make them overlap.
        controller.Play(false).Then(controller, [&controller] { controller.Play(true); });
    });
}

void AddNoticesCard(SceneObject& card) {
    // The toasts and the cover belong to the canvas, not to the card, which scrolls with its page.
    // The card must already be under a canvas, as the result is dereferenced.
    SceneObject& canvas = *card.GetInParents<ui::Canvas>();
    auto& toasts = canvas.Add<ToastController>();
    theme::AddButton(card, "toast", "Toast", theme::BLUE).OnTap(&toasts, [&toasts] {
        toasts.Show("No video just now");
    });

    auto& cover =
        theme::AddCanvas(canvas, "cover", theme::COVER_ORDER).Object().AddChild<QuibLoadingPanel>("loading");
    cover.Object().Add<ui::Image>(Sprite::Solid(theme::NAVY));
    cover.fadeInSettings.duration = cover.fadeOutSettings.duration = 0.3f;
    theme::AddWorldText(cover.Content(), "text", "Loading", 40);
    // The cover closes itself: 0.3 s in, 1 s of waiting, 0.3 s out. The button only ever fades it
    // in.
    cover.FadeInComplete.Connect(cover, [](auto& panel) { panel.After(1, [&panel] { panel.FadeOut(); }); });
    theme::AddButton(card, "load", "Load", theme::PURPLE).OnTap(&cover, &QuibLoadingPanel::FadeIn);
}

struct Tab {
    const char* title;
    Figure icon;
    void (*fill)(SceneObject& card);
};

// A new tab needs only a row here, as the width of the content, the pages and the buttons all
// follow from this table.
constexpr Tab TABS[] = {
    {"Effects", Figure::Sparkle, AddEffectsCard},
    {"Views", Figure::Play, AddViewsCard},
    {"Notices", Figure::Info, AddNoticesCard},
};

void AddTab(SceneObject& bar, const Tab& tab) {
    auto& button = bar.AddChild<QuibNavigationButton>(tab.title, theme::Glyph(tab.icon),
                                                      theme::Raised(theme::GOLD, 20, 6));
    button.Icon().Sized(36).At(ui::TOP, {0, 30});
    theme::AddWorldText(button, "title", tab.title, 20);
}

} // namespace

void BuildKitPage(SceneObject& canvas) {
    theme::AddBackdrop(canvas, "backdrop", theme::PURPLE);
    theme::AddTitle(canvas, "title", "Widget kit").At(ui::TOP, {0, -24});
    theme::AddWorldText(canvas, "hint", "Swipe for more", 24)
        .At(ui::BOTTOM, {0, 136})
        .Object()
        .Add<QuibTextFlash>(0.4f);

    auto& pages = canvas.AddChild<QuibSnapScrollRect>("pages").Fill({0, 104, 0, 176});
    pages.snapThreshold = 0.15f;
    // The content is as many views wide as there are tabs, three at present.
    pages.GetContent().SetAnchors({0, 0}, {std::size(TABS), 1});
    auto& bar = theme::AddRow(canvas, "tabs", 8).Tall(72).FillWidth(24).At(ui::BOTTOM, {0, 24});
    bar.Object().Add<ui::Image>(Sprite::Rounded(20, theme::GLASS));
    bar.Object().Add<QuibNavigationButtonBar>(pages);
    for (float index = 0; const Tab& tab : TABS) {
        auto& page = theme::AddRect(pages.GetContent(), tab.title);
        // The index is a float so that the division keeps its fraction: the second page spans 1/3
        // to 2/3 of the content, which is exactly one view.
        page.SetAnchors({index / std::size(TABS), 0}, {(index + 1) / std::size(TABS), 1});
        ++index;
        SceneObject& card = theme::AddCard(page, "card", CARD_WIDTH);
        card.Add<QuibPanel>();
        // The card is already in the canvas here, which AddNoticesCard depends on to find its
        // parent.
        tab.fill(card);
        AddTab(bar, tab);
    }
}

} // namespace game::gallery
