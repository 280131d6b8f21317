/*
 * Lays out the page once, hidden, and then shows and hides it with a pair of tweens: the fade
 * works on the root, while the movement is either the root's x or the body's scale. Each of the
 * four transitions first kills both tweens, so the latest call wins. The two ways out share
 * Settle, which switches the page off and reports back.
 */
#include "home/footer/FooterPage.h"

#include "engine/ui/WidgetTweens.h"
#include "platform_bridge/ads/BannerContentFitter.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.45f;
/// The ribbon is 400 wide; the close button sits right of it, a balance left of it.
constexpr float RIBBON_WIDTH = 360;
constexpr float SIDE_MARGIN = 16;

} // namespace

void FooterPage::Build() {
    Object().Add<ui::Canvas>(FooterLayout::PAGE_ORDER);
    _root = theme::AddGroup(*this, "sheet");
    theme::AddBackdrop(*_root, "backdrop", _tone);

    ui::Rect& header = theme::AddRect(*_root, "header").FillWidth().Tall(FooterLayout::HEADER).At(ui::TOP);
    _ribbon = theme::AddRibbon(header, "title", _title, _tone).Wide(RIBBON_WIDTH).At(0, -4);
    _headerLeft = theme::AddRect(header, "left").Sized(120, 64).At(ui::LEFT, {SIDE_MARGIN, 0});
    _close = theme::AddCloseButton(header);
    _close->At(ui::RIGHT, {-SIDE_MARGIN, 0});
    _close->OnTap(this, [this] { OnCloseTapped(); });

    // The footer stands on the banner's room, so the body ends above both.
    SceneObject& aboveBanner = _root->Object().AddChild<BannerContentFitter>("aboveBanner", true).Object();
    _body = theme::AddRect(aboveBanner, "body");
    _body->SetInsets({0, FooterLayout::HEADER, 0, FooterLayout::HEIGHT});
    // Comes after the header and body are made, so a derived page may use Title(), HeaderLeft(),
    // CloseButton() and Body() from here on.
    BuildBody(*_body);
    SetVisible(false);
}

void FooterPage::SlideIn(int dir) {
    _slide.Kill();
    _fade.Kill();
    // Set as the transition starts: IsShown() turns false as soon as a way out begins, though the
    // page is still seen fading.
    _shown = true;
    SetVisible(true);
    _root->SetAlpha(0);
    _root->GetRect().SetAnchoredX(0);
    // With dir -1 the root travels from x = -1500 to 0, and with 1 from 1500 to 0.
    _slide = ui::TweenAnchoredX(*_root, 0, FooterLayout::SLIDE_SECONDS)
                 .From(static_cast<float>(dir) * FooterLayout::SLIDE_DISTANCE)
                 .Eased(Ease::OutQuint);
    _fade = ui::TweenAlpha(*_root, 1, FooterLayout::FADE_SECONDS);
}

void FooterPage::SlideOut(int dir, std::function<void()> hidden) {
    _slide.Kill();
    _fade.Kill();
    _shown = false;
    _slide = ui::TweenAnchoredX(*_root, static_cast<float>(dir) * FooterLayout::SLIDE_DISTANCE,
                                FooterLayout::SLIDE_SECONDS)
                 .Eased(Ease::OutQuint);
    _fade = ui::TweenAlpha(*_root, 0, FooterLayout::FADE_SECONDS);
    // Settle hangs on _fade, so the new fade must be stored before this call.
    Settle(std::move(hidden));
}

void FooterPage::PopIn() {
    _slide.Kill();
    _fade.Kill();
    _shown = true;
    SetVisible(true);
    // An earlier SlideOut leaves the root at 1500 or -1500, and popping in does not move it.
    _root->GetRect().SetAnchoredX(0);
    _root->SetAlpha(0);
    _fade = ui::TweenAlpha(*_root, 1, FooterLayout::FADE_SECONDS);
    _slide = Tween::Scale(*_body, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
}

void FooterPage::PopOut(std::function<void()> hidden) {
    _slide.Kill();
    _fade.Kill();
    _shown = false;
    _fade = ui::TweenAlpha(*_root, 0, FooterLayout::FADE_SECONDS);
    // Timed by the fade, not by POP_SECONDS: at 0.45 seconds the shrinking would be cut short when
    // the page goes off after 0.3.
    _slide = Tween::Scale(*_body, 0, FooterLayout::FADE_SECONDS);
    Settle(std::move(hidden));
}

/// The fade is the longer of the two, so the page switches off when it ends.
void FooterPage::Settle(std::function<void()> hidden) {
    _fade.OnComplete(this, [this, hidden = std::move(hidden)] {
        // PopOut leaves the body at scale 0 and SlideIn does not touch the scale, so it is
        // restored here for either way in.
        _body->Object().SetLocalScale(1);
        SetVisible(false);
        if (hidden) {
            hidden();
        }
    });
}

} // namespace game
