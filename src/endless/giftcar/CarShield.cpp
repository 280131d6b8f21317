#include "endless/giftcar/CarShield.h"

#include "endless/giftcar/Giftcar.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace game::endless {

void CarShield::OnLateUpdate() {
    // Gone with the car as it drops into the hole: a bubble over the pit would hide the fall.
    const Giftcar* car = target ? target->Get<Giftcar>() : nullptr;
    const bool shown = target && target->IsActive() && !(car && car->IsInHole());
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
