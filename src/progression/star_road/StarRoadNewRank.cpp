/*
 * Plays the celebration of a new crown rank as an overlay that stays switched off until Show. Show
 * resets what an earlier run changed, then starts one sequence in _motion: fade in, wait, shake
 * the old medal while it whitens, and call Burst. Burst brings in the new medal, the texts, the
 * button and the confetti with tweens of their own, staggered by delays. Hide kills _motion, so
 * closing before the burst also cancels it, then fades the group out and switches the widget off.
 */
#include "progression/star_road/StarRoadNewRank.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/flow/results/Confetti.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float MEDAL_SIZE = 220;
/// The old medal waits, then shakes for this long before it bursts.
constexpr float SHAKE_DELAY = 0.7f;
constexpr float SHAKE_SECONDS = 1;
constexpr float BURST_SECONDS = 0.35f;
/// While it shakes, the old medal turns white, as if it heated up, before it bursts.
constexpr float GLOW_SECONDS = 0.7f;
constexpr float TAP_HINT_DELAY = 4;

} // namespace

void StarRoadNewRank::Build() {
    _group = theme::AddGroup(*this, "overlay");
    theme::AddDim(*_group, "dim");
    // The tap area and the button both lead to Hide, where _shown makes a second call do nothing.
    // A tap here can close the overlay while the button is still hidden.
    theme::AddTapArea(*_group, "tapAnywhere").Clicked.Connect(this, [this] { Hide(); });
    ui::Rect& stage = theme::AddRect(*_group, "stage").Sized(MEDAL_SIZE * 2).At(0, 120);
    _rays = theme::AddSunburst(stage, "rays", 560);
    const Shape glow{.radius = FULLY_ROUND, .color = theme::GOLD.light.WithAlpha(0.6f), .softness = 60};
    _glow = theme::AddImage(stage, "glow", glow).Sized(MEDAL_SIZE * 1.3f);
    _oldMedal = theme::AddIcon(stage, "oldMedal", {}, MEDAL_SIZE);
    _newMedal = theme::AddIcon(stage, "newMedal", {}, MEDAL_SIZE);

    ui::Stack& texts = theme::AddColumn(*_group, "texts", 8).Wide(480).At(0, -120);
    _reached = theme::AddWorldText(texts, "reached", Tr("TXT_STAR_ROAD_REACHED"), 30);
    _name = theme::AddTitle(texts, "name", "", 56).Wide(480);
    _description = theme::AddWorldText(texts, "description", "", 24).Wide(480);
    _back = theme::AddButton(*_group, "continue", Tr("TXT_STAR_ROAD_CONTINUE")).At(ui::BOTTOM, {0, 168});
    _back->OnTap(this, [this] { Hide(); });
    _tapToContinue =
        theme::AddWorldText(*_group, "tapToContinue", Tr("TXT_STAR_ROAD_TAP"), 22).At(ui::BOTTOM, {0, 120});
    _confetti = _group->Object().AddChild<Confetti>("confetti");
    SetVisible(false);
}

void StarRoadNewRank::Show(const CrownsController::RankParameters* previous,
                           const CrownsController::RankParameters& reached) {
    _shown = true;
    SetVisible(true);
    for (ui::Widget* hidden : std::initializer_list<ui::Widget*>{
             &*_newMedal, &*_reached, &*_name, &*_description, &*_back, &*_tapToContinue, &*_rays, &*_glow}) {
        hidden->SetVisible(false);
    }
    _oldMedal->SetSprite(previous ? previous->icon : reached.icon);
    // An earlier burst scales this medal to 10 and fades it, so its size and tint start afresh
    // here.
    _oldMedal->Tinted(WHITE).Object().SetLocalScale(1);
    SetGlowOfOldMedal(0);
    // Without a previous rank the same sequence runs with this medal hidden, so the new one still
    // waits 1.7 seconds for the burst (0.3 fade, 0.4 wait, 1 shake).
    _oldMedal->SetVisible(previous != nullptr);
    _group->SetAlpha(0);
    // The rumble starts with the overlay, under the wait before the shake.
    VibrationUtils::Vibrate(VibrationType::Light);
    SoundManager::PlaySound("rank_shaking");
    // A Hide still fading out would otherwise switch the widget off during the new showing.
    _motion.Kill();
    // The whitening is joined to the shakes but takes 0.7 seconds against their 1, so the medal
    // shakes fully white for the last 0.3. `reached` is captured by copy, because the callback
    // runs long after this call has returned and the caller's reference may be gone by then.
    _motion =
        Sequence(this)
            .Append(ui::TweenAlpha(*_group, 1, FADE_SECONDS))
            .AppendInterval(SHAKE_DELAY - FADE_SECONDS)
            .Append(Tween::ShakePosition(_oldMedal->Object(), {25, 25, 0}, SHAKE_SECONDS, 25, 45)
                        .Eased(Ease::InQuint))
            .Join(Tween::ShakeScale(_oldMedal->Object(), Vec3(0.2f), SHAKE_SECONDS, 15, 90)
                      .Eased(Ease::InQuint))
            .Join(Tween::Value(this, 0.0f, 1.0f, GLOW_SECONDS, [this](float f) { SetGlowOfOldMedal(f); }))
            .AppendCallback([this, reached] { Burst(reached); });
    SDKManager::SendTjSelfGame("", "", "", "", reached.rankName, "");
}

void StarRoadNewRank::Burst(const CrownsController::RankParameters& reached) {
    VibrationUtils::Vibrate(VibrationType::Medium);
    SoundManager::PlaySound("win_fanfare");
    Tween::Scale(_oldMedal->Object(), 10, BURST_SECONDS);
    ui::TweenAlpha(*_oldMedal, 0, BURST_SECONDS);
    SetGlowOfOldMedal(0);
    _newMedal->SetSprite(reached.icon);
    Pop(*_newMedal, 0, BURST_SECONDS);
    _rays->SetVisible(true);
    Tween::Scale(_rays->Object(), 1, 0.5f).From(0);
    _glow->SetVisible(true);
    ui::TweenAlpha(*_glow, 1, FADE_SECONDS).From(0);
    _name->SetText(reached.rankName);
    _name->SetStyle(theme::OutlinedStyle(56, theme::ToneOf(reached.mainColor).ink));
    _description->SetText(reached.description);
    Pop(*_reached, 0.3f);
    Pop(*_name, 0.5f);
    Pop(*_description, 0.7f);
    _back->SetVisible(true);
    // The hint comes 4 seconds after the burst, about 5.7 seconds after Show.
    Pop(*_tapToContinue, TAP_HINT_DELAY);
    _confetti->Burst();
}

/// 0 shows the medal as it is, 1 all white.
void StarRoadNewRank::SetGlowOfOldMedal(float whiteness) {
    _oldMedal->Effects().overlay = WHITE.WithAlpha(whiteness);
}

/// Switched on as it starts to grow.
void StarRoadNewRank::Pop(ui::Widget& widget, float delay, float seconds) {
    // The scale drops to 0 at once, while the widget is switched on only when the tween begins
    // after its delay. The lambda keeps a reference, so the widget must outlive that delay, as the
    // members passed by Burst do.
    widget.Object().SetLocalScale(0);
    Tween::Scale(widget.Object(), 1, seconds).Delay(delay).Eased(Ease::OutBack).OnBegin(this, [&widget] {
        widget.SetVisible(true);
    });
}

void StarRoadNewRank::Hide() {
    if (!_shown) {
        return;
    }
    _shown = false;
    _motion.Kill();
    _motion = Sequence(this).Append(ui::TweenAlpha(*_group, 0, FADE_SECONDS)).AppendCallback([this] {
        SetVisible(false);
    });
}

} // namespace game
