/*
 * Builds a side tile and moves it between its place and a point beyond the screen's edge. _goingIn
 * holds the direction last asked for, not whether the slide has ended, and a slide in that same
 * direction returns early. Each new slide first kills the running one, so that two never pull at
 * the same position.
 */
#include "home/widgets/SideTile.h"

#include "engine/ui/WidgetTweens.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float BADGE_SECONDS = 0.35f;
/// Far enough past the edge that the tile and its badge are out of sight.
constexpr float PARKED_DISTANCE = 140;
constexpr float ICON_SIZE = 56;

} // namespace

SideTile::SideTile(SceneObject& parent, std::string name, Sprite icon, std::string caption,
                   const theme::Tone& tone, int side)
    : _side(side) {
    _content = theme::AddTile(parent, std::move(name), tone).Sized(SIZE.x, SIZE.y);
    ui::Image& face = _content->Face();
    theme::AddIcon(face, "icon", std::move(icon), ICON_SIZE).At(ui::TOP, {0, -8});
    theme::AddWorldText(face, "caption", std::move(caption), 17).Wide(SIZE.x - 10).At(ui::BOTTOM, {0, 12});
    _shine = theme::AddIcon(face, "shine", theme::Glyph(Figure::Sparkle, theme::GOLD.light), 26)
                 .At(ui::TOP_LEFT, {-6, 6})
                 .Object();
    Tween::Scale(*_shine, 0.45f, 0.6f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    _badge = theme::AddBadge(face, "badge");
    // Hidden and parked to match _goingIn being false, so the first SlideIn takes effect.
    _content->SetVisible(false);
    _content->GetRect().SetAnchoredX(OutX());
}

// -140 for the left column and 140 for the right, while 0 is the tile's resting place.
float SideTile::OutX() const {
    return static_cast<float>(_side) * PARKED_DISTANCE;
}

void SideTile::SetBadge(bool shown, float delay) {
    // A pop still waiting or growing would otherwise go on writing the badge's scale.
    _badgePop.Kill();
    _badge->SetVisible(shown);
    _shine->SetActive(shown);
    if (shown) {
        // Zero scale keeps the badge unseen through the delay: with a delay of 0.5 it is full size
        // after 0.85 seconds.
        _badge->Object().SetLocalScale(0);
        _badgePop = Tween::Scale(*_badge, 1, BADGE_SECONDS).Delay(delay).Eased(Ease::OutBack);
    }
}

bool SideTile::IsBadgeShown() const {
    return _badge->Object().IsActiveSelf();
}

void SideTile::SlideIn() {
    if (std::exchange(_goingIn, true)) {
        return;
    }
    _content->SetVisible(true);
    _slide.Kill();
    // Starts from beyond the edge even when it interrupts a slide out halfway.
    _content->GetRect().SetAnchoredX(OutX());
    _slide = ui::TweenAnchoredX(*_content, 0, SLIDE_SECONDS).Eased(Ease::OutBack);
}

void SideTile::SlideOut() {
    if (!std::exchange(_goingIn, false)) {
        return;
    }
    _slide.Kill();
    theme::Button& content = *_content;
    // Hidden only on completion, so that the tile is seen leaving. The callback holds a ref to the
    // content and not `this`, and checks it in case the content has gone.
    _slide = ui::TweenAnchoredX(content, OutX(), SLIDE_SECONDS).OnComplete(content, [content = _content] {
        if (content) {
            content->SetVisible(false);
        }
    });
}

} // namespace game
