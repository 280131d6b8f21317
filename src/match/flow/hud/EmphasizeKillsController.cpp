/*
 * Celebrates a kill with a banner, a vibration and sounds, with the motion and sounds timed on
 * unscaled time. Build lays the banner out, and OnStart picks which of the two counters is
 * visible. Show then drives the rest: it adds the points to `_sum`, restarts the delayed sounds,
 * sets the texts, replays the banner and adds skulls up to the kill count. Kills in quick
 * succession share `_sum` until a delayed callback clears it.
 */
#include "match/flow/hud/EmphasizeKillsController.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/hud/UICounter.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// Picked by kills minus one, clamped: the first kill takes entry 0, and the sixth and all later
// ones take entry 5.
constexpr std::array KILL_TEXTS{"TXT_KILL_BANNER_0", "TXT_KILL_BANNER_1", "TXT_KILL_BANNER_2",
                                "TXT_KILL_BANNER_3", "TXT_KILL_BANNER_4", "TXT_KILL_BANNER_5"};
constexpr float SKULL_SIZE = 56;
/// Many skulls overlap to stay within it.
constexpr float SKULLS_WIDTH = 420;

// Counted from `delay`, the flash grows from 0.2 to 0.6 seconds and fades from 0.5 to 0.8, while
// the skull pops up from 0.2 and turns upright out of its 100 degree tilt between 0.3 and 0.6.
void PopSkull(SceneObject& skulls, float delay) {
    ui::Rect& slot = theme::AddRect(skulls, "skull").Sized(SKULL_SIZE);
    auto& flash = theme::AddIcon(slot, "flash", Sprite::Icon(Figure::Sunburst, theme::GOLD.light), 170);
    Tween::Scale(flash, 1, 0.4f).From(0).Delay(delay + 0.2f).Unscaled();
    ui::TweenAlpha(flash, 0, 0.3f).Delay(delay + 0.5f).Unscaled();

    auto& skull = theme::AddIcon(slot, "icon", theme::Emoji("💀"), SKULL_SIZE);
    skull.Object().SetLocalRotation(FromEuler({0, 0, 100}));
    Tween::Scale(skull, 1, 0.3f).From(0).Eased(Ease::OutBack).Delay(delay + 0.2f).Unscaled();
    Tween::LocalRotate(skull, Vec3(0), 0.3f).Eased(Ease::OutBack).Delay(delay + 0.3f).Unscaled();
}

} // namespace

EmphasizeKillsController::EmphasizeKillsController(UICounter& newKillCount, UICounter& oldKillCount)
    : _newKillCount(newKillCount), _oldKillCount(oldKillCount) {}

void EmphasizeKillsController::Build() {
    // Under the hole: the level that a kill often brings is announced above it.
    Sized(500, 180).At(0, -185);
    _skullsCanvas = theme::AddGroup(*this, "banner", 0);
    const Shape shade{.radius = FULLY_ROUND, .color = theme::GLASS, .softness = 60};
    theme::AddImage(*_skullsCanvas, "shade", shade).Fill({30, 16});
    _skulls = theme::AddRect(*_skullsCanvas, "skulls").Sized(SKULLS_WIDTH, SKULL_SIZE).At(ui::TOP);
    _killText = theme::AddWorldText(*_skullsCanvas, "wording", "", 52).Sized(360, 60).At(0, 8);
    _pointsText = theme::AddTitle(*_skullsCanvas, "points", "", 40).Sized(200, 52).At(ui::BOTTOM, {0, 4});
}

void EmphasizeKillsController::OnStart() {
    _newKillCount->SetCount(0);
    _newKillCount->SetVisible(OptimizationHelper::IsEmphasizeKillsEnabled());
    _oldKillCount->SetVisible(!OptimizationHelper::IsEmphasizeKillsEnabled());
}

void EmphasizeKillsController::Show(int count, int pts) {
    _sum += pts;
    ScheduleSounds();
    VibrationUtils::Vibrate(VibrationType::Double);
    _killText->SetText(Tr(KILL_TEXTS[std::clamp<int>(count - 1, 0, KILL_TEXTS.size() - 1)]));
    _pointsText->SetText(fmt::format("+{}", _sum));
    _newKillCount->SetCount(count);
    PlayBanner();
    ShowSkulls(count);
    if (const Hole* player = BaseGameManager::Instance->CurrentHole()) {
        // A hole without skin parameters gets the theme's red.
        Tint(player->CurrentSkinParameters() ? player->CurrentSkinParameters()->mainColor : theme::RED.base);
        player->references.killParticles->Play();
    }
}

void EmphasizeKillsController::ScheduleSounds() {
    const auto playKill = [this] {
        SoundManager::PlayKillSound(_pitch);
        _pitch = std::min(_pitch + 0.05f, 1.5f);
    };
    // Drops what is left of the last kill, its reset of the sum included, so kills less than 1.4
    // seconds apart add up: 5 points and then 10 show "+5" and then "+15". A kill sound still
    // waiting out its 0.3 seconds is dropped too, and the pitch rises only with sounds that do
    // play.
    _aftermath.Kill();
    _aftermath = Sequence(this)
                     .InsertCallback(0.3f, playKill)
                     .InsertCallback(1.4f, [this] { _sum = 0; })
                     .InsertCallback(1.6f, [] { SoundManager::PlaySound("KillSwallow"); })
                     .Unscaled();
}

void EmphasizeKillsController::Tint(Color skinColor) {
    TextStyle style = _killText->Style();
    style.shadowColor = skinColor;
    style.shadowOffset = {0, -0.1f};
    // A darker shade of the skin, made opaque whatever alpha the product has.
    style.outlineColor = (skinColor * 0.5f).WithAlpha(1);
    _killText->SetStyle(style);
}

void EmphasizeKillsController::PlayBanner() {
    // An earlier banner's pending fade-out must not hide this one. The fade-in starts from the
    // present alpha, so a banner still on screen doesn't blink. It begins to fade 1.4 seconds
    // after the kill, just when the sum is cleared.
    Tween::KillAll(_skullsCanvas.Get());
    ui::TweenAlpha(*_skullsCanvas, 1, 0.4f).Unscaled().OnComplete(this, [this] {
        ui::TweenAlpha(*_skullsCanvas, 0, 0.3f).Delay(1).Unscaled();
    });
    // Not so large that it would cover the points under it or run off the screen.
    Tween::Scale(*_killText, 1, 0.3f).From(1.4f).Eased(Ease::OutBack).Unscaled();
    Tween::Scale(*_pointsText, 1, 0.3f).From(0).Eased(Ease::OutBack).Delay(0.25f).Unscaled();
}

void EmphasizeKillsController::ShowSkulls(int count) {
    SceneObject& row = _skulls->Object();
    // Skulls stay from kill to kill, so only the missing ones are made. The loop ends because
    // PopSkull adds one child to the row.
    while (row.ChildCount() < count) {
        PopSkull(row, 0.05f * static_cast<float>(row.ChildCount()));
    }
    const auto shown = static_cast<float>(row.ChildCount());
    // Up to 7 skulls stand 56 apart, and from 8 on they close up. With 10 the step is 420 / 10 =
    // 42, and the first sits at 42 * (0 - 4.5) = -189, which keeps the row centred.
    const float pitch = std::min(SKULL_SIZE, SKULLS_WIDTH / shown);
    for (int i = 0; i < row.ChildCount(); ++i) {
        row.Child(i).Get<ui::Rect>()->SetAnchoredX(pitch * (static_cast<float>(i) - (shown - 1) / 2));
    }
}

} // namespace game
