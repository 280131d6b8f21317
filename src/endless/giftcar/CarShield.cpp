#include "endless/giftcar/CarShield.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace game::endless {

void CarShield::OnLateUpdate() {
    const bool shown = target && target->IsActive();
    for (engine::SceneObject* look : Object().Children()) {
        look->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    Object().SetPosition(target->Position());
    // Breathes by 4 % once every 1.2 s.
    const float breath = 1 + 0.04f * std::sin(engine::Time::Now() * 2 * glm::pi<float>() / 1.2f);
    Object().SetLocalScale(breath);
}

} // namespace game::endless
