/*
 * Shows a short text over a point of the world and removes it after its life. Show hands the
 * request to UIManager, which creates the text; tweens then move the world point, and each late
 * update projects it onto the HUD.
 */
#include "endless/hud/AddScoreText.h"

#include "endless/hud/UIManager.h"
#include "engine/core/Random.h"
#include "engine/ui/WidgetTweens.h"
#include "ui_toolkit/theme/Texts.h"

namespace game::endless {

using namespace engine;

namespace {
/// Sideways drift, and the height it rises to, in world units.
constexpr float DRIFT = 2;
constexpr float LOWEST_RISE = 3;
constexpr float HIGHEST_RISE = 6;
constexpr float FADE_SECONDS = 0.3f;
constexpr float FONT_SIZE = 30;
} // namespace

AddScoreText* AddScoreText::Show(Vec3 at, std::string text) {
    UIManager* ui = UIManager::Instance();
    return ui ? &ui->AddFloatingText(at, std::move(text)) : nullptr;
}

void AddScoreText::Build() {
    Sized(200, 44).At(ui::CENTER);
    _label = theme::AddWorldText(*this, "text", std::move(_text), FONT_SIZE).Fill();
    // Placed at once, so that it need not wait at the centre for its first late update.
    OnLateUpdate();
}

void AddScoreText::OnStart() {
    const float x = Random::Range(_world.x - DRIFT, _world.x + DRIFT);
    // A world height, not an offset, whereas the drift is counted from the starting x.
    const float height = Random::Range(LOWEST_RISE, HIGHEST_RISE);
    const auto end = [this] { Object().Destroy(); };
    Tween::Value(this, _world.x, x, duration, [this](float value) { _world.x = value; })
        .Eased(Ease::OutCubic)
        .OnComplete(this, end);
    Tween::Value(this, _world.y, height, duration, [this](float value) { _world.y = value; })
        .Eased(Ease::OutCubic)
        .OnComplete(this, end);
    // The fade ends with the life: at 1.2 s it starts after 0.9 s.
    ui::TweenAlpha(*_label, 0, FADE_SECONDS).Delay(duration - FADE_SECONDS);
}

void AddScoreText::OnLateUpdate() {
    if (const UIManager* ui = UIManager::Instance()) {
        if (const auto place = ui->WorldToHud(_world)) {
            GetRect().SetAnchoredPosition(*place);
        }
    }
}

} // namespace game::endless
