#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game::endless {

/// A soft bubble that keeps to the gift car wherever it goes, gently breathing so that the car reads as a
/// prize from afar. Its looks are its children, shown while the car is on the field.
class CarShield final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

private:
    void OnLateUpdate() override;
};

} // namespace game::endless
