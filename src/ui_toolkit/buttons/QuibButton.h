#pragma once

#include "engine/ui/Image.h"
#include "ui_toolkit/buttons/QuibPressable.h"

namespace game {

/// The press feel for an object that carries a button. It also puts the button on whole, even units, so that
/// a picture on it is drawn sharp.
class QuibButton : public QuibPressable {
public:
    using QuibPressable::QuibPressable;

    /// Leaves the size and the position as they are.
    bool overridePixelPerfect = false;

    void MakePixelPerfect();

protected:
    void Init() override;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Rect> buttonTransform;
    engine::Ref<engine::ui::Image> buttonImage;
};

} // namespace game
