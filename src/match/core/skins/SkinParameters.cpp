#include "match/core/skins/SkinParameters.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/core/skins/Skin.h"

namespace game {

using namespace engine;

namespace {

/// Keeps a model in proportion as the hole widens it.
class SkinResizeTransform final : public SkinResizeListener {
    void OnSizeChanged(float ratio) override { Object().SetLocalScale({1, Lerp(2.0f, 40.0f, ratio), 1}); }
};

} // namespace

SkinParameters SkinParameters::Plain(Color color) {
    const auto make = [color](SceneObject& parent) -> Skin& {
        Skin& skin = parent.AddChild<Skin>("Plain");
        skin.Object()
            .AddChild<ModelRenderer>("Rim", "hole_rim", Material{.tint = color, .castsShadow = false})
            .Object()
            .Add<SkinResizeTransform>();
        return skin;
    };
    return {.skinTemplate = {"Plain", make},
            .mainColor = color,
            .shadowColor = color,
            .xpCircleColor = color,
            .triangleDirectionColor = color};
}

} // namespace game
