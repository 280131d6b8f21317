/*
 * Draws meshes from buffers that outlive the call, so that only merged triangles and instances are
 * uploaded each time.
 */
#pragma once

#include "engine/render/gl/Buffer.h"
#include "engine/render/pass/MeshBatcher.h"

namespace engine {

struct MeshBuffers {
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

/// Sends meshes to whichever program is in use, batched as MeshBatcher says.
class MeshDrawer {
public:
    using Need = MeshBatcher::Need;
    using Faces = MeshBatcher::Faces;

    void Draw(const MeshQueue& queue, Viewpoint viewpoint, Need need = Need::Looks,
              Faces faces = Faces::AnyWay);
    void Draw(const Mesh& mesh, std::span<const Instance> instances);

private:
    void DrawMerged(const Mesh& merged, const Instance& shared);
    void Describe(MeshBuffers& buffers);
    void Submit(const Mesh& mesh, std::span<const Instance> instances);

    MeshBatcher _batcher;
    // Refilled by each Submit and described in the vertex array of every mesh drawn, so it has to
    // outlast their use.
    gl::Buffer _instances;
    MeshBuffers _mergedBuffers;
};

} // namespace engine
