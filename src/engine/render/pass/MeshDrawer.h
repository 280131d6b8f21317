#pragma once

#include "engine/render/gl/Buffer.h"
#include "engine/render/pass/MeshQueue.h"

namespace engine {

/// Where faces are looked at from: a point, or with w = 0 a direction toward the viewer.
using Viewpoint = Vec4;

struct MeshBuffers {
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

/// Sends meshes to whichever program is in use.
///
/// Large meshes are instanced. Small ones are posed here and merged into a single draw, without the faces
/// that look away: a software renderer spends more on each instance, and on each triangle it culls, than that
/// costs.
class MeshDrawer {
public:
    enum class Need { Looks, ShapeOnly };

    void Draw(const MeshQueue& queue, Viewpoint viewpoint, Need need = Need::Looks);
    void Draw(const Mesh& mesh, std::span<const Instance> instances);

private:
    void Merge(const Mesh& mesh, const Instance& instance, Viewpoint viewpoint, Need need);
    void DrawMerged();
    void Describe(MeshBuffers& buffers);
    void Submit(const Mesh& mesh, std::span<const Instance> instances);

    gl::Buffer _instances;
    Mesh _merged;
    MeshBuffers _mergedBuffers;
    std::vector<Instance> _unmerged;
};

} // namespace engine
