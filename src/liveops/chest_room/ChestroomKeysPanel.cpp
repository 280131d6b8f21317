#include "liveops/chest_room/ChestroomKeysPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/state/GameStateController.h"
#include "liveops/chest_room/ChestroomController.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 SIZE{196, 76};
constexpr float KEY_SIZE = 52;
/// From the left edge of the screen, in canvas units: shown, and hidden just beyond the edge.
constexpr float IN_X = 8;
constexpr float OUT_X = -SIZE.x - 24;
/// In a match it stands above the middle of the left edge, under the HUD's ranking.
constexpr float IN_GAME_Y = 150;
/// A new key drops in from this size, and fades in as it shrinks.
constexpr float NEW_KEY_SCALE = 4;
constexpr float NEW_KEY_SECONDS = 0.35f;
constexpr float PARTICLES_DELAY = 0.2f;
/// An empty slot is the key's shadow.
constexpr Color UNLIT = Color::Hex(0x0E1438, 0.45f);

bool IsGame() {
    const GameStateController* states = GameStateController::Instance();
    return states && states->CurrentState() == GameState::Gameplay;
}

} // namespace

void ChestroomKeysPanel::Build() {
    auto& canvas = theme::AddCanvas(Object(), "canvas", theme::SCREEN_ORDER);
    _content = theme::AddPatch(canvas, "keysPanel", theme::GLASS, SIZE.y / 2)
                   .Sized(SIZE.x, SIZE.y)
                   .At(ui::LEFT, {OUT_X, 0})
                   .GetRect();
    auto& row = theme::AddRow(*_content, "keys", 4).At(ui::CENTER);
    for (int slot = 0; slot < SLOTS; ++slot) {
        _keyImages[slot] = theme::AddIcon(row, fmt::format("key{}", slot + 1), theme::KeyIcon(), KEY_SIZE);
    }
    _particles = theme::AddSunburst(*_content, "particles", KEY_SIZE * 3).Free().Hidden();
    _content->Object().SetActive(false);
}

bool ChestroomKeysPanel::IsLit(int slot) const {
    return slot >= 0 && slot < SLOTS && _keyImages[slot]->GetColor() == WHITE;
}

Vec2 ChestroomKeysPanel::InPosition() const {
    return {IN_X, IsGame() ? IN_GAME_Y : _inSocketY};
}

void ChestroomKeysPanel::SetLit(int slot, bool lit) {
    _keyImages[slot]->SetColor(lit ? WHITE : UNLIT);
}

void ChestroomKeysPanel::Show() {
    Log::Info("Chestroom Show");
    _content->Object().SetActive(true);
    KeepMarkersClear();
    const int keys = ChestroomController::KeysCount();
    for (int slot = 0; slot < SLOTS; ++slot) {
        SetLit(slot, slot < keys);
    }
    // Shown already, it only moves to where it now belongs: the home sets its state again and again.
    if (!std::exchange(_isShowed, true)) {
        _content->SetAnchoredPosition({OUT_X, InPosition().y});
    }
    SlideTo(InPosition());
}

void ChestroomKeysPanel::KeepMarkersClear() {
    if (_keptClear || !IsGame()) {
        return;
    }
    // The rivals' markers along the edge make way for it.
    if (UIIndicatorManager* indicators = World::Find<UIIndicatorManager>(Search::All)) {
        indicators->KeepClear(*_content);
        _keptClear = true;
    }
}

void ChestroomKeysPanel::SlideTo(Vec2 position) {
    _slide.Kill();
    _slideOut.Kill();
    _content->SetAnchoredY(position.y);
    _slide = ui::TweenAnchoredX(*_content, position.x, MOVE_SECONDS).Eased(Ease::OutBack);
}

void ChestroomKeysPanel::Hide(float delay) {
    _isShowed = false;
    _slideOut.Kill();
    // A delayed slide out leaves the slide in, and the new key's flourish, to finish first.
    _slideOut = ui::TweenAnchoredX(*_content, OUT_X, MOVE_SECONDS)
                    .Delay(delay)
                    .OnBegin(this, [this] { _slide.Kill(); })
                    .OnComplete(this, [this] {
                        _content->Object().SetActive(false);
                        _particles->SetVisible(false);
                    });
}

void ChestroomKeysPanel::AddKey(int keys) {
    if (keys < 1 || keys > SLOTS) {
        Log::Error("Cannot add key: {} is out of range", keys);
        return;
    }
    Show();
    ui::Image& key = *_keyImages[keys - 1];
    key.Object().SetLocalScale(NEW_KEY_SCALE);
    key.SetColor(WHITE.WithAlpha(0));
    ui::TweenAlpha(key, 1, NEW_KEY_SECONDS).Delay(MOVE_SECONDS);
    Tween::Scale(key, 1, NEW_KEY_SECONDS).Delay(MOVE_SECONDS).Eased(Ease::OutElastic);
    PlayParticles(keys - 1);
    Hide(HIDE_AFTER_KEY);
}

void ChestroomKeysPanel::PlayParticles(int slot) {
    After(MOVE_SECONDS + PARTICLES_DELAY, [this, slot] {
        _particles->SetVisible(true);
        _particles->Object().SetPosition(_keyImages[slot]->Object().Position());
        Tween::Scale(*_particles, 1, 0.5f).From(0).Eased(Ease::OutBack);
        ui::TweenAlpha(*_particles, 0, 0.4f).From(1).Delay(0.5f);
    });
}

void ChestroomKeysPanel::SetInSocketYPosition(float screenY) {
    const ui::Rect& canvas = _content->Object().Parent()->Get<ui::Rect>()->GetRect();
    _inSocketY = canvas.ToLocal({0, screenY}).y - canvas.LocalArea().At(ui::LEFT).y;
    if (_isShowed) {
        Show();
    }
}

} // namespace game
