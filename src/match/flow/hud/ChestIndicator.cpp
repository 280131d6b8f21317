#include "match/flow/hud/ChestIndicator.h"

#include "engine/render/Camera.h"
#include "match/flow/hud/UIEventChest.h"
#include "match/flow/hud/UIIndicator.h"
#include "ui_toolkit/effects/QuibPulse.h"
#include "ui_toolkit/theme/Pictures.h"

namespace game {

using namespace engine;

namespace {

/// Shares of the screen: the icon shows while the chest is outside them, and keeps within them.
constexpr Vec2 LOWEST{0.08f, 0.1f};
constexpr Vec2 HIGHEST{0.92f, 0.79f};

/// Seen from behind, a point is mirrored; this turns it back and pushes it out to an edge.
Vec2 FromBehind(Vec2 viewport) {
    const Vec2 mirrored = 1.0f - viewport;
    const float largest = std::max(mirrored.x, mirrored.y);
    return largest > 0 ? mirrored / largest : Vec2(0);
}

} // namespace

SceneObject& ChestIndicator::Init(SceneObject& markers) {
    const Assembly pulseWaitsForItsSettings;
    _icon = theme::AddIcon(markers, Object().Name() + ": OTI icon", ChestIcon(), 44).Hidden();
    auto& pulse = _icon->Object().Add<QuibPulse>();
    pulse.targetScaleX = pulse.targetScaleY = 1.5f;
    pulse.moveEnabled = false;
    _disabled = false;
    return *_icon;
}

void ChestIndicator::Clean() {
    if (_icon) {
        _icon->SetVisible(false);
    }
    SetEnabled(false);
}

void ChestIndicator::OnLateUpdate() {
    _disabled = _disabled || Object().Position().y < SWALLOWED_CHEST_HEIGHT;
    if (_disabled || !_icon || !Camera::Main()) {
        return;
    }
    const Vec3 seen = Camera::Main()->WorldToViewport(Object().Position());
    const Vec2 viewport = seen.z < 0 ? FromBehind(seen) : Vec2(seen);
    const Vec2 anchor = glm::clamp(viewport, LOWEST, HIGHEST);
    _icon->SetVisible(anchor != viewport);
    _icon->GetRect().SetAnchors(anchor, anchor);
}

} // namespace game
