/*
 * Carries out the draws that MeshBatcher decides on, for whichever program is in use. A mesh sent
 * as it is keeps its own buffers from one call to the next, while merged triangles are uploaded
 * afresh into one shared set. Both routes end in Submit, which fills the single instance buffer
 * that the vertex arrays read.
 */
#include "engine/render/pass/MeshDrawer.h"

namespace engine {
namespace {

bool IsMirrored(const Instance& instance) {
    return glm::determinant(glm::mat3(instance.pose)) < 0;
}

} // namespace

void MeshDrawer::Draw(const MeshQueue& queue, Viewpoint viewpoint, Need need, Faces faces) {
    bool merged = false;
    _batcher.Batch(
        queue, viewpoint, need,
        [&](const Mesh& mesh, std::span<const Instance> instances, bool transient) {
            if (transient) {
                // Merged vertices are already posed in the world, so their one instance has an
                // identity pose and adds the edge height and darkening they share.
                DrawMerged(mesh, instances.front());
                merged = true;
            } else {
                Draw(mesh, instances);
            }
        },
        faces);
    // Once for the whole queue, whatever the number of merged draws: each flush costs the rasteriser a pass.
    if (merged) {
        glFlush();
    }
}

void MeshDrawer::Draw(const Mesh& mesh, std::span<const Instance> instances) {
    if (mesh.indices.empty() || instances.empty()) {
        return;
    }
    if (!mesh.buffers) {
        mesh.buffers = std::make_shared<MeshBuffers>();
    }
    if (mesh.buffers->array.Bind()) {
        Describe(*mesh.buffers);
        mesh.buffers->vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
        mesh.buffers->indices.Upload(mesh.indices, GL_STATIC_DRAW);
    }
    Submit(mesh, instances);
}

void MeshDrawer::DrawMerged(const Mesh& merged, const Instance& shared) {
    if (_mergedBuffers.array.Bind()) {
        Describe(_mergedBuffers);
    }
    _mergedBuffers.vertices.Upload(merged.vertices);
    _mergedBuffers.indices.Upload(merged.indices);
    Submit(merged, {&shared, 1});
    // A full batch is sent off at once, to be rasterised while the next is prepared.
    if (merged.TriangleCount() > MeshBatcher::BATCH_TRIANGLES) {
        glFlush();
    }
}

void MeshDrawer::Describe(MeshBuffers& buffers) {
    gl::VertexArray::Describe(buffers.vertices, sizeof(Mesh::Vertex),
                              {{0, 3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
                               {1, 4, GL_BYTE, offsetof(Mesh::Vertex, normal)},
                               {2, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color)}});
    // The shader's mat4x3 takes locations 3 to 6, one for each column, so the fourth float of each
    // Vec4 is skipped. Location 9 reads edgeHeight, darkening and unlit as one vec3: they must
    // stay side by side in Instance, in that order.
    gl::VertexArray::Describe(_instances, sizeof(Instance),
                              {{3, 3, GL_FLOAT, offsetof(Instance, pose)},
                               {4, 3, GL_FLOAT, offsetof(Instance, pose) + sizeof(Vec4)},
                               {5, 3, GL_FLOAT, offsetof(Instance, pose) + 2 * sizeof(Vec4)},
                               {6, 3, GL_FLOAT, offsetof(Instance, pose) + 3 * sizeof(Vec4)},
                               {7, 3, GL_FLOAT, offsetof(Instance, tint)},
                               {8, 4, GL_FLOAT, offsetof(Instance, color)},
                               {9, 3, GL_FLOAT, offsetof(Instance, edgeHeight)}},
                              gl::VertexArray::Rate::PerInstance);
}

// Needs at least one instance. The first decides the winding for the whole draw, so mirrored and
// unmirrored instances must not be mixed.
void MeshDrawer::Submit(const Mesh& mesh, std::span<const Instance> instances) {
    _instances.Upload(instances);
    // A mirror reverses the winding, so a mirrored instance comes by itself.
    glFrontFace(IsMirrored(instances.front()) ? GL_CCW : GL_CW);
    gl::DrawIndexedTriangles(0, static_cast<int>(mesh.indices.size()), static_cast<int>(instances.size()));
}

} // namespace engine
