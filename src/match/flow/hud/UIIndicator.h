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
    /// Slides along the screen's edge, with its name, to the nearest place that overlaps nothing in `taken`,
    /// and adds the room that it takes. Where there is room only for the arrow, the name is left out; where
    /// there is none, the marker waits, unseen.
    void FindRoom(std::vector<ui::Area>& taken);

private:
    void Build() override;

    void SetName(std::string name);
    void ShowIcon(engine::Sprite icon, engine::Color color);
    void SetColor(engine::Color color);
    void UpdateHoleTarget();
    void UpdateObjectTarget();
    void UpdateEventTarget();
    void UpdateToPosition(engine::Vec3 position);
    /// `viewport` may lie off the screen.
    void PointAt(engine::Vec2 viewport);
    /// In screen pixels: the arrow, with its name unless that is left out.
    ui::Area Footprint(bool withName) const;

    engine::Ref<ui::Rect> _pointer;
    engine::Ref<ui::Image> _arrowImage;
    engine::Ref<ui::Image> _badge;
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _nameText;
    engine::Color _mainColor;
    /// Along the screen's edge, in canvas units: across where it sits on a side, up and down on the bottom.
    engine::Vec2 _along{0, 1};
    // One of these at most.
    engine::Ref<Hole> _target;
    engine::Ref<engine::SceneObject> _uniqueObjTarget;
    engine::Ref<engine::SceneObject> _eventTarget;
};

/// Below this height a chest has gone down a hole.
inline constexpr float SWALLOWED_CHEST_HEIGHT = -5;

} // namespace game
