#include "endless/field/EndlessHole.h"

#include "engine/scene/SceneObject.h"

namespace game::endless {

float EndlessHole::Scale() const {
    return Object().LocalScale().x;
}

engine::Vec3 EndlessHole::CurrentPosition() const {
    return Object().Position();
}

engine::Vec3 EndlessHole::ForwardDirection() const {
    return Object().Forward();
}

void EndlessHole::AddScore(int /*point*/) {}

void EndlessHole::AddCoin() {}

void EndlessHole::AddGem() {}

void EndlessHole::SizeUp(float /*factor*/) {}

void EndlessHole::OnSizeDown() {}

void EndlessHole::TranslatePosition(engine::Vec3 translation) {
    Object().SetPosition(Object().Position() + translation);
}

void EndlessHole::SetRotation(engine::Quat rotation) {
    Object().SetRotation(rotation);
}

} // namespace game::endless
