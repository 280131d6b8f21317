#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

class FallingObjectBehaviour;
class Hole;

/// An arrow at the screen's edge, with a name or an icon, that points at something out of sight.
class UIIndicator final : public ui::Placeable<UIIndicator> {
public:
    void SetTarget(Hole& target);
    /// A mission's landmark.
    void SetTarget(std::string name, FallingObjectBehaviour& target);
    /// An event chest, which is marked on the screen too.
    void SetTarget(engine::SceneObject& chest);
    void SetPowerupTarget(engine::SceneObject& powerup);

    void UpdatePosition();
    void ClaimRoomForArrow(std::vector<ui::Area>& taken) const;
    /// Shows its name unless that would overlap an area in `taken`, to which it is then added.
    void ClaimRoomForName(std::vector<ui::Area>& taken);

private:
    void Build() override;

    void ShowIcon(engine::Sprite icon, engine::Color color);
    void SetColor(engine::Color color);
    void UpdateHoleTarget();
    void UpdateObjectTarget();
    void UpdateEventTarget();
    void UpdateToPosition(engine::Vec3 position);
    /// `viewport` may lie off the screen.
    void PointAt(engine::Vec2 viewport);

    engine::Ref<ui::Rect> _pointer;
    engine::Ref<ui::Image> _arrowImage;
    engine::Ref<ui::Image> _badge;
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _nameText;
    engine::Color _mainColor;
    // One of these at most.
    engine::Ref<Hole> _target;
    engine::Ref<engine::SceneObject> _uniqueObjTarget;
    engine::Ref<engine::SceneObject> _eventTarget;
};

/// Below this height a chest has gone down a hole.
inline constexpr float SWALLOWED_CHEST_HEIGHT = -5;

} // namespace game
