/*
 * Listens to the hole's scoreText and raises a short-lived label over the hole for each text.
 * Every label is a child of this object, and the child count is what limits how many show at once.
 * Each one destroys itself when its tween completes, which frees its place.
 */
#include "endless/field/FloatingScores.h"

#include "endless/field/EndlessHole.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WorldToCanvas.h"
#include "ui_toolkit/theme/Texts.h"

namespace game::endless {

using namespace engine;

namespace {

constexpr float FONT_SIZE = 30;
constexpr float RISE = 90;
constexpr float LIFE_SECONDS = 0.9f;
/// Texts start this far over the hole's middle, a little apart from each other.
constexpr float START_HEIGHT = 30;
constexpr float SPREAD = 36;

} // namespace

void FloatingScores::Follow(EndlessHole& hole) {
    _hole = hole;
    hole.scoreText.Connect(this, &FloatingScores::Show);
}

int FloatingScores::ShownCount() const {
    return Object().ChildCount();
}

void FloatingScores::Show(const std::string& text) {
    const auto* canvas = Object().GetInParents<ui::Canvas>();
    // A text that comes while eight are up is dropped, not queued.
    if (!_hole || !canvas || !Camera::Main() || ShownCount() >= MOST_SHOWN) {
        return;
    }
    ui::Label& label = theme::AddWorldText(Object(), "score", text, FONT_SIZE);
    const Vec2 start = ui::WorldToCanvas(*canvas, _hole->CurrentPosition()) +
                       Vec2(Random::Range(-SPREAD, SPREAD), START_HEIGHT);
    label.At(start.x, start.y);
    label.Object().SetLocalScale(0.6f);
    Tween::Scale(label.Object(), 1, 0.2f).Eased(Ease::OutBack);
    // One eased age from 0 to 1 drives both rise and fade. Opacity holds until age 0.6; at 0.8 the
    // label is 72 units up and half faded.
    Tween::Value(label, 0.0f, 1.0f, LIFE_SECONDS,
                 [&label, start](float age) {
                     label.GetRect().SetAnchoredPosition(start + Vec2(0, RISE * age));
                     label.SetAlpha(1 - InverseLerp(0.6f, 1, age));
                 })
        .Eased(Ease::OutQuad)
        .OnComplete(label, [&label] { label.Object().Destroy(); });
}

} // namespace game::endless
