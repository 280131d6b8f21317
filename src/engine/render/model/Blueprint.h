#pragma once

#include "engine/render/model/Primitive.h"

namespace engine {

/// A model as a flat list of placed shapes, from which any of its meshes can be made.
struct Blueprint {
    struct Solid {
        std::shared_ptr<const Primitive> primitive;
        Mat4 pose{1};
        Paint paint = Paint::Tint();
        int part = Model::WITHOUT_PARTS;
        /// The coarsest level that shows it; without one, its size decides.
        std::optional<int> lastDetail;
    };

    /// Adds a copy of `other`, whose tinted faces take `paint`.
    void Append(const Blueprint& other, const Mat4& pose, const Paint& paint = Paint::Tint());
    Bounds Measure() const;
    /// Leaves out what a view of that level could not make out, and faces that lie inside other solids.
    Mesh Build(int piece, int detail) const;

    std::vector<Solid> solids;
    std::vector<Model::Part> parts;
};

} // namespace engine
