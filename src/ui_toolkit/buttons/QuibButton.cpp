/*
 * Collects the button's parts once the base class has recorded its scale, then snaps size and
 * position.
 */
#include "ui_toolkit/buttons/QuibButton.h"

namespace game {

using namespace engine;

void QuibButton::Init() {
    QuibPressable::Init();
    button = Object().Get<ui::Button>();
    buttonTransform = GetRect();
    buttonImage = Object().Get<ui::Image>();
    SetQuibButton(button.Get());
    if (!overridePixelPerfect) {
        MakePixelPerfect();
    }
}

void QuibButton::MakePixelPerfect() {
    if (!buttonImage) {
        return;
    }
    const Vec2 size = glm::max(buttonTransform->Size(), buttonImage->GetSprite().NativeSize());
    // Halving, rounding up and doubling gives an even size, 45.5 becoming 46, so half of it is
    // whole too.
    buttonTransform->SetSize(glm::ceil(size / 2.0f) * 2.0f);
    Object().SetLocalPosition(Vec3(glm::floor(Vec2(Object().LocalPosition())), 0));
}

} // namespace game
