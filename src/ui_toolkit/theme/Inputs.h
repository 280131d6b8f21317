#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "ui_toolkit/theme/Palette.h"

namespace game::theme {

/// A knob that slides along a pill, green when on.
class Switch final : public ui::Placeable<Switch, ui::Toggle> {
public:
    using Placeable::Placeable;

private:
    void Build() override;
    void OnClicked() override;
    void OnStateChanged() override;
    /// 0 is off and 1 on.
    void Show(float position);

    engine::Ref<ui::Image> _track;
    engine::Ref<ui::Image> _knob;
    engine::Tween _slide;
    float _position = 0;
};

/// 84 x 44.
Switch& AddSwitch(engine::SceneObject& parent, std::string name, bool on = false);
/// 320 x 56.
ui::TextInput& AddTextField(engine::SceneObject& parent, std::string name, std::string placeholder = {});
/// 320 x 44.
ui::Slider& AddSlider(engine::SceneObject& parent, std::string name, float min = 0, float max = 1);
/// Fills its parent; add it before the widgets that are to be tapped over it.
ui::Joystick& AddJoystick(engine::SceneObject& parent, std::string name);

} // namespace game::theme
