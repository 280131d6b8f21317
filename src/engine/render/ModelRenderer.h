#pragma once

#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/render/View.h"
#include "engine/render/model/Model.h"

#include <optional>

namespace engine {

/// Shows a model at its object's pose.
///
///     car.Add<ModelRenderer>("car", Material{.tint = Color::Hex(0xFF5544)});
class ModelRenderer final : public Roster<ModelRenderer> {
public:
    /// A model of the library. Throws AssetError.
    explicit ModelRenderer(std::string_view modelName, Material initial = {});
    explicit ModelRenderer(SharedModel model, Material initial = {});

    Material material;
    /// Shows this level of detail at any distance.
    std::optional<int> heldDetail;

    const Model& GetModel() const { return *_model; }
    /// Destroys the objects of the old model's parts.
    void SetModel(SharedModel model);
    Bounds WorldBounds() const;
    /// Holds the model at rest, in the world.
    const Sphere& Extent() const;
    /// The largest of the object's scales.
    float Magnification() const;
    /// The level of detail at which `view` shows it, 0 the finest.
    int DetailIn(const View& view) const;

    /// The child object that carries a named part of the model, made on first use at the part's pivot. Turn,
    /// move, scale or deactivate it. None if the model has no such part.
    SceneObject* Part(std::string_view name);
    /// In the order of the model's parts; no list at all until Part has been called.
    const std::vector<Ref<SceneObject>>& PartObjects() const { return _parts; }

private:
    void OnCreate() override;
    void OnPoseChanged() override { _extentStale = true; }
    void CopyTo(SceneObject& clone) const override;

    void Articulate();

    SharedModel _model;
    mutable Sphere _extent;
    mutable bool _extentStale = true;
    bool _clonedWithParts = false;
    std::vector<Ref<SceneObject>> _parts;
};

} // namespace engine
