/*
 * Ties a shared model to a scene object: it tells how large the model is in the world and which
 * level of detail suits a view, and makes child objects for the model's parts once one is asked
 * for. A change of pose or model only marks the cached sphere stale, and the next Extent call
 * works it out again for DetailIn. The list of part objects runs parallel to the model's parts, so
 * an index into one serves the other.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/render/Quality.h"
#include "engine/render/model/Models.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace engine {

ModelRenderer::ModelRenderer(std::string_view modelName, Material initial)
    : ModelRenderer(Models::Find(modelName), initial) {}

ModelRenderer::ModelRenderer(SharedModel model, Material initial)
    : material(initial), _model(std::move(model)) {
    Check(_model != nullptr, "A ModelRenderer needs a model");
}

void ModelRenderer::SetModel(SharedModel model) {
    Check(model != nullptr, "A ModelRenderer needs a model");
    // Emptying the list lets the next Part call build objects for the new model, as Articulate
    // returns at once while the list holds anything.
    for (const Ref<SceneObject>& part : std::exchange(_parts, {})) {
        if (part) {
            // It lingers until the frame ends, and must not be taken for a part of the new model.
            part->SetName("");
            part->Destroy();
        }
    }
    _model = std::move(model);
    _extentStale = true;
}

Bounds ModelRenderer::WorldBounds() const {
    return _model->LocalBounds().Transformed(Object().WorldMatrix());
}

const Sphere& ModelRenderer::Extent() const {
    if (std::exchange(_extentStale, false)) {
        const Sphere local = Sphere::Around(_model->LocalBounds());
        // The largest scale keeps the sphere wide enough under uneven scaling. A box of 2 by 2 by
        // 1 has a local radius of 1.5, and a scale of (1, 3, 1) makes that 4.5.
        _extent = {Object().ToWorld(local.center), local.radius * Magnification()};
    }
    return _extent;
}

float ModelRenderer::Magnification() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

int ModelRenderer::DetailIn(const View& view) const {
    const QualityPreset& quality = Quality::Current();
    // A model is as fine as its nearer side needs, which matters for one as large as a street.
    const float pixelSize = view.PixelSizeAt(Extent().center - view.forward * Extent().radius);
    // Dividing by the magnification turns a pixel's size into the model's own units. The floor
    // avoids a division by zero for an object scaled to nothing.
    const int detail = Model::DetailFor(pixelSize * quality.coarseness / std::max(Magnification(), 1e-6f));
    // Higher numbers are coarser, so the preset limits even a held detail: held at 0 with a finest
    // detail of 1, the model is drawn at 1.
    return std::max(heldDetail.value_or(detail), quality.finestDetail);
}

SceneObject* ModelRenderer::Part(std::string_view name) {
    const auto& parts = _model->Parts();
    const auto part = std::ranges::find(parts, name, &Model::Part::name);
    if (part == parts.end()) {
        return nullptr;
    }
    Articulate();
    return _parts[part - parts.begin()].Get();
}

void ModelRenderer::Articulate() {
    if (!_parts.empty()) {
        return;
    }
    for (const Model::Part& part : _model->Parts()) {
        // A child that already has the part's name is adopted with its pose untouched; only a new
        // one is placed at the pivot.
        SceneObject* object = Object().FindChild(part.name);
        if (!object) {
            object = &Object().CreateChild(part.name);
            object->SetLocalPosition(part.pivot);
        }
        _parts.emplace_back(object);
    }
}

void ModelRenderer::OnCreate() {
    if (_clonedWithParts) {
        Articulate();
    }
}

void ModelRenderer::CopyTo(SceneObject& clone) const {
    ModelRenderer& copy = clone.Add<ModelRenderer>(_model, material);
    // Passing the flag on as well keeps the parts when a clone is itself cloned before its
    // OnCreate has filled the list.
    copy._clonedWithParts = _clonedWithParts || !_parts.empty();
    copy.SetEnabled(IsEnabled());
}

} // namespace engine
