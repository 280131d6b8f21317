#pragma once

#include "engine/render/pass/MeshQueue.h"

#include <functional>
#include <span>

namespace engine {

/// Where faces are looked at from: a point, or with w = 0 a direction toward the viewer.
using Viewpoint = Vec4;

/// Decides how a queue of meshes is drawn, with as few draws as keep the picture the same. It needs no GL.
///
/// Large meshes shown many times are instanced. The rest are posed here and merged, without the faces that
/// look away: a software renderer spends more on each instance, and on each triangle it culls, than that
/// costs. Whatever sinks into the same opening darkens alike, so it shares a merged draw too.
class MeshBatcher {
public:
    enum class Need { Looks, ShapeOnly };
    /// Which way the faces of a queue look. The ground's all look up, so a large piece of it is sent as it
    /// is: posing it here would drop nothing.
    enum class Faces { AnyWay, Up };

    /// Takes a mesh and its instances. A merged mesh is `transient`: it holds other triangles at every call.
    using Submit = std::function<void(const Mesh& mesh, std::span<const Instance> instances, bool transient)>;

    /// Meshes up to this size are merged however often they are shown with their looks.
    static constexpr int MAX_MERGED_TRIANGLES = 1200;
    /// Merged triangles are sent off this many at a time, so that they are rasterised while the next are
    /// prepared.
    static constexpr int BATCH_TRIANGLES = 8000;

    void Batch(const MeshQueue& queue, Viewpoint viewpoint, Need need, const Submit& submit,
               Faces faces = Faces::AnyWay);

private:
    /// Merged triangles that are lit and darkened alike.
    struct Merged {
        Instance shared;
        Mesh mesh;
    };

    Merged& MergedFor(const Instance& instance, Need need);
    void Merge(const Mesh& mesh, const Instance& instance, Viewpoint viewpoint, Need need, Mesh& into);
    void Flush(Merged& merged, const Submit& submit);

    /// The first `_mergedInUse` are being filled; the rest keep their memory for the next queue.
    std::vector<Merged> _merged;
    std::size_t _mergedInUse = 0;
    std::vector<Instance> _unmerged;
};

} // namespace engine
