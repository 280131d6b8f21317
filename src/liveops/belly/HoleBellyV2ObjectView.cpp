/*
 * Makes one belly object as a parent with the scaled model as its first child, then carries it
 * from Initialize to Destruct. The parent holds the position and the body while the child takes
 * the tumble, so the spin never turns the body. Gravity has to be set before Initialize, and the
 * two ranges before OnStart, because each is read there.
 */
#include "liveops/belly/HoleBellyV2ObjectView.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

namespace {

constexpr float SHRINK_SECONDS = 0.1f;
constexpr float TUMBLE_SECONDS = 1.2f;
constexpr float LINEAR_DRAG = 0.5f;
/// The pile is seen from a few units off; the coarse levels keep its thousands of faces down.
constexpr int PILE_DETAIL = 3;

} // namespace

HoleBellyV2ObjectView& HoleBellyV2ObjectView::Make(SceneObject& parent, const std::string& modelName,
                                                   float size) {
    SceneObject& object = parent.CreateChild(modelName);
    auto& look = object.AddChild<ModelRenderer>("Model", modelName, Material{.castsShadow = false});
    const Bounds bounds = look.GetModel().LocalBounds();
    const Vec3 extent = bounds.max - bounds.min;
    // A model 2 by 4 by 1 at size 2 gets the scale 2 / 4 = 0.5. The floor of 0.01 keeps a model
    // without extent from dividing by zero.
    const float scale = size / std::max({extent.x, extent.y, extent.z, 0.01f});
    look.Object().SetLocalScale(scale);
    // Puts the middle of the bounds on the parent's origin. The offset is in the parent's units,
    // hence the factor: bounds from 0 to 4 in height at scale 0.5 move down by 1.
    look.Object().SetLocalPosition(-(bounds.min + bounds.max) * 0.5f * scale);
    return object.Add<HoleBellyV2ObjectView>();
}

void HoleBellyV2ObjectView::Initialize(bool addRigidbody) {
    if (!addRigidbody) {
        for (ModelRenderer* look : Object().GetAllInChildren<ModelRenderer>(Search::All)) {
            look->heldDetail = PILE_DETAIL;
        }
        return;
    }
    // The body takes a multiple of the world's gravity, so the wanted acceleration is divided by
    // it. A later change of Gravity does not reach the body's scale.
    _body = Object().Add<RigidBody>(
        RigidBodyDef{.gravityScale = Gravity / Physics::GRAVITY, .drag = LINEAR_DRAG});
}

void HoleBellyV2ObjectView::OnStart() {
    if (!_body) {
        return;
    }
    const float x = Random::Range(-TranslationMinMax.x, TranslationMinMax.y);
    const float z = Random::Range(-TranslationMinMax.x, TranslationMinMax.y);
    // Starts downward at the speed a second of its own gravity would give: 10 units a second at
    // the default.
    _body->SetVelocity({x, -Gravity, z});
    _body->Wake();
    Tumble();
}

/// The body turns only as it meets others; the model inside it spins on its own as the fall begins, about a
/// random axis, slowing down.
void HoleBellyV2ObjectView::Tumble() {
    const float speed = Random::Range(AngularVelocityMinMax.x, AngularVelocityMinMax.y);
    if (speed <= 0 || Object().ChildCount() == 0) {
        return;
    }
    // With z fixed at 1 the vector is never zero, so it can always be normalised.
    const Vec3 axis = glm::normalize(Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 1));
    // The turn is an angle, not a rate: 100 degrees a second over 1.2 seconds makes 120 degrees,
    // added to the present rotation.
    Tween::LocalRotate(Object().Child(0), axis * speed * TUMBLE_SECONDS, TUMBLE_SECONDS).Relative();
}

void HoleBellyV2ObjectView::DisablePhysics() {
    if (_body) {
        _body->Destroy();
    }
}

void HoleBellyV2ObjectView::Destruct(bool animated) {
    // The body goes first, so that physics does not move the object while it shrinks.
    DisablePhysics();
    if (!animated) {
        Object().Destroy();
        return;
    }
    // The object outlives this call by the length of the shrink, so a caller that keeps a list
    // must drop it there itself.
    Tween::Scale(Object(), 0, SHRINK_SECONDS).Eased(Ease::InBack).OnComplete(this, [this] {
        Object().Destroy();
    });
}

} // namespace game
