#include "match/core/hole/HoleCrown.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/components/AlternativeLightMaterialSwapper.h"

namespace game {

using namespace engine;

namespace {

/// Degrees a second.
constexpr float ROTATION_SPEED = 70;
/// In the crown's own units: it shows above the name at every level.
constexpr Vec3 MODEL_PLACE{0, 4, 8};
/// The Christmas night would dull the gold: there the crown shines by itself.
constexpr Material NIGHT_MATERIAL{.unlit = true, .castsShadow = false};

} // namespace

void HoleCrown::Build() {
    auto& renderer = Object().AddChild<ModelRenderer>("Model", "hole_crown", Material{.castsShadow = false});
    renderer.Object().Add<AlternativeLightMaterialSwapper>(renderer, NIGHT_MATERIAL);
    _crownTransform = renderer.Object();
    _crownTransform->SetLocalPosition(MODEL_PLACE);
    SetSize(0);
}

void HoleCrown::SetSize(float ratio) {
    Object().SetLocalPosition(UP * Lerp(0.0f, 15.0f, ratio));
    Object().SetLocalScale(Lerp(0.35f, 3.25f, ratio));
}

void HoleCrown::OnUpdate() {
    const Quat turn = FromYaw(ROTATION_SPEED * Time::Delta());
    _crownTransform->SetLocalRotation(glm::normalize(_crownTransform->LocalRotation() * turn));
}

} // namespace game
