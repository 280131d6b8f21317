/*
 * Builds a skin's objects and paints its icon from the same design. Both wait until they are
 * needed: ToTemplate and Icon bind a copy of the design to Make and PaintIcon. Make puts the body
 * and the particles on separate stages, whose resize listeners are driven later by Skin::SetSize.
 */
#include "match/core/skins/SkinDesign.h"

#include "engine/render/ModelPicture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Models.h"
#include "engine/scene/SceneObject.h"
#include "match/core/skins/CustomSkinRainbow.h"
#include "match/core/skins/Skin.h"
#include "match/core/skins/SkinResizeListener.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game {

using namespace engine;

namespace {

constexpr const char* BEAD_MODEL = "skin_bead";
constexpr float BEAD_ORBIT = 6.35f;
/// A large hole fills more of the screen, so its particles are reined in.
constexpr float LAST_PARTICLE_SCALE = 0.9f;

// Used for both the texture and the picture painted into it, so that their sizes agree.
constexpr IVec2 ICON_PIXELS{256, 256};
constexpr float ICON_PITCH = 55;

Vec3 BeadPosition(const SkinDesign& design, std::size_t bead) {
    // Spreads the beads evenly: four of them stand at 0, 90, 180 and 270 degrees. The callers loop
    // over the rainbow, so its size is not 0 here.
    return FromYaw(360.0f * bead / design.rainbow.size()) * FORWARD * BEAD_ORBIT;
}

/// An object in the design's units, below one whose height follows the hole's as `Resizer` has it.
template <class Resizer>
SceneObject& AddStage(SceneObject& parent, const char* name) {
    // The resizer overwrites the scale of its own object, so the scale of 1/10 for the design's
    // units has to sit on a child.
    SceneObject& stage = parent.AddChild<Resizer>(name).Object().CreateChild("Units");
    stage.SetLocalScale(1 / SkinDesign::OPENING);
    return stage;
}

ModelRenderer& AddModel(SceneObject& parent, const std::string& model, std::optional<Color> tint = {}) {
    auto& renderer =
        parent.AddChild<ModelRenderer>(model, model, Material{.tint = tint, .castsShadow = false});
    // A coarser rim would no longer cover the opening's edge.
    renderer.heldDetail = 0;
    return renderer;
}

void AddBody(const SkinDesign& design, SceneObject& stage) {
    ModelRenderer& body = AddModel(stage, design.model, design.tint);
    for (const SkinMotion& motion : design.motions) {
        // All motions share one animator, and a design without motions gets none.
        stage.GetOrAdd<SkinAnimator>().Play(body, motion);
    }
    for (std::size_t i = 0; i < design.rainbow.size(); ++i) {
        ModelRenderer& bead = AddModel(stage, BEAD_MODEL);
        // The place must be set before AddPart, which records it as one of those the colours run
        // through.
        bead.Object().SetLocalPosition(BeadPosition(design, i));
        stage.GetOrAdd<CustomSkinRainbow>().AddPart(bead, design.rainbow[i]);
    }
}

void AddParticles(const ParticleEffect& effect, SceneObject& skin) {
    // The outer object lifts the particles with the rim, and the one below it stretches their
    // space in height.
    SceneObject& stage =
        AddStage<SkinResizeTransform>(skin.AddChild<SkinResizeThickness>("Top").Object(), "Air");
    // The emitter is added after this listener but is still found, as the listener searches anew
    // at each change of size.
    stage.Add<SkinResizeParticle>(1.0f, LAST_PARTICLE_SCALE);
    stage.AddChild<ParticleEmitter>("Particles", effect);
}

Skin& Make(const SkinDesign& design, SceneObject& parent) {
    const Assembly assembly;
    Skin& skin = parent.AddChild<Skin>(design.model);
    AddBody(design, AddStage<SkinResizeTransform>(skin.Object(), "Body"));
    // The pit draws it, so that it is cut where another hole's pit runs into this one.
    skin.lining = design.throat.value_or(CLEAR);
    if (design.particles) {
        AddParticles(*design.particles, skin.Object());
    }
    return skin;
}

void PaintIcon(const SkinDesign& design, const Texture& target) {
    ModelPicture picture{.items = {{Models::Find(design.model), {.tint = design.tint}}},
                         .size = ICON_PIXELS,
                         .yaw = 0,
                         .pitch = ICON_PITCH,
                         .zoom = 0.97f,
                         .openingRadius = SkinDesign::OPENING / 2,
                         .detail = 0};
    // The beads stand where AddBody first puts them, before the colours start to run.
    for (std::size_t i = 0; i < design.rainbow.size(); ++i) {
        picture.items.push_back({Models::Find(BEAD_MODEL),
                                 {.tint = design.rainbow[i]},
                                 glm::translate(Mat4(1), BeadPosition(design, i))});
    }
    picture.PaintInto(target);
}

} // namespace

SkinTemplate SkinDesign::ToTemplate(std::string name) const {
    // The bound copy lets the template outlive this design, which is a mere local in
    // SkinParameters::Plain.
    return {std::move(name), std::bind_front(Make, *this)};
}

Sprite SkinDesign::Icon() const {
    return Sprite::FromTexture(Texture::PaintedOnDemand(ICON_PIXELS, std::bind_front(PaintIcon, *this)));
}

} // namespace game
