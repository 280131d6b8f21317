#include "engine/render/pass/MeshDrawer.h"

namespace engine {
namespace {

constexpr int MAX_MERGED_TRIANGLES = 1200;
/// Merged triangles are sent off this many at a time, so that they are rasterised while the next are
/// prepared.
constexpr int BATCH_TRIANGLES = 8000;
/// Normals are rounded, so a face has to look this far away, out of 127, to be surely unseen.
constexpr float GRAZING = 4;

bool IsMirrored(const Instance& instance) {
    return glm::determinant(glm::mat3(instance.pose)) < 0;
}

bool CanMerge(const Instance& instance) {
    return instance.darkening == 0 && glm::determinant(glm::mat3(instance.pose)) > 1e-9f;
}

} // namespace

void MeshDrawer::Draw(const MeshQueue& queue, Viewpoint viewpoint, Need need) {
    for (const auto& [mesh, instances] : queue.Groups()) {
        _unmerged.clear();
        for (const Instance& instance : instances) {
            if (mesh->TriangleCount() <= MAX_MERGED_TRIANGLES && CanMerge(instance)) {
                Merge(*mesh, instance, viewpoint, need);
                if (_merged.TriangleCount() > BATCH_TRIANGLES) {
                    DrawMerged();
                }
            } else if (IsMirrored(instance)) {
                Draw(*mesh, {&instance, 1});
            } else {
                _unmerged.push_back(instance);
            }
        }
        Draw(*mesh, _unmerged);
    }
    DrawMerged();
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

void MeshDrawer::Merge(const Mesh& mesh, const Instance& instance, Viewpoint viewpoint, Need need) {
    const glm::mat3 linear(instance.pose);
    const Vec3 origin(instance.pose[3]);
    const glm::mat3 inverse = glm::inverse(linear);
    const Vec3 viewer = inverse * (Vec3(viewpoint) - origin * viewpoint.w);
    const float margin = -GRAZING * glm::length(viewer);
    const auto first = static_cast<std::uint32_t>(_merged.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        Mesh::Vertex& posed = _merged.vertices.emplace_back(Mesh::Vertex{linear * vertex.position + origin});
        const Vec3 normal(vertex.normal);
        const bool faces =
            normal != Vec3(0) && glm::dot(normal, viewer - vertex.position * viewpoint.w) > margin;
        if (faces && need == Need::Looks) {
            posed.normal = Mesh::Vertex::PackNormal(glm::normalize(normal * inverse),
                                                    vertex.normal.w || instance.unlit > 0);
            posed.color = vertex.Resolved(instance.tint, instance.color);
        }
        // A merged vertex is never tinted, which leaves its alpha free to mark the faces that are kept.
        posed.color.a = faces;
    }
    for (auto index = mesh.indices.begin(); index != mesh.indices.end(); index += 3) {
        if (_merged.vertices[first + index[2]].color.a) {
            _merged.indices.push_back(first + index[0]);
            _merged.indices.push_back(first + index[1]);
            _merged.indices.push_back(first + index[2]);
        }
    }
}

void MeshDrawer::DrawMerged() {
    if (!_merged.indices.empty()) {
        if (_mergedBuffers.array.Bind()) {
            Describe(_mergedBuffers);
        }
        _mergedBuffers.vertices.Upload(_merged.vertices);
        _mergedBuffers.indices.Upload(_merged.indices);
        Submit(_merged, std::array{Instance{}});
        glFlush();
    }
    _merged.vertices.clear();
    _merged.indices.clear();
}

void MeshDrawer::Describe(MeshBuffers& buffers) {
    gl::VertexArray::Describe(buffers.vertices, sizeof(Mesh::Vertex),
                              {{0, 3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
                               {1, 4, GL_BYTE, offsetof(Mesh::Vertex, normal)},
                               {2, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color)}});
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

void MeshDrawer::Submit(const Mesh& mesh, std::span<const Instance> instances) {
    _instances.Upload(instances);
    // A mirror reverses the winding, so a mirrored instance comes by itself.
    glFrontFace(IsMirrored(instances.front()) ? GL_CCW : GL_CW);
    gl::DrawIndexedTriangles(0, static_cast<int>(mesh.indices.size()), static_cast<int>(instances.size()));
}

} // namespace engine
