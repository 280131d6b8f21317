#include "engine/render/pass/MeshBatcher.h"

namespace engine {
namespace {

/// Normals are rounded, so a face has to look this far away, out of 127, to be surely unseen.
constexpr float GRAZING = 4;

bool IsMirrored(const Instance& instance) {
    return glm::determinant(glm::mat3(instance.pose)) < 0;
}

/// Squeezed onto a line or a point, as a thing hidden by shrinking it is: it would cost a draw and show
/// nothing. Something flattened onto a plane still shows.
bool IsCollapsed(const Instance& instance) {
    constexpr float SMALLEST = 1e-12f;
    const glm::mat3 linear(instance.pose);
    return LengthSquared(glm::cross(linear[0], linear[1])) < SMALLEST &&
           LengthSquared(glm::cross(linear[1], linear[2])) < SMALLEST &&
           LengthSquared(glm::cross(linear[2], linear[0])) < SMALLEST;
}

/// Instancing pays only for a large mesh shown many times with its looks. A shape alone is cheap to pose, and
/// a mesh shown once is posed once either way; merged, they lose the half of their faces that looks away.
bool CanMerge(const MeshQueue::Group& group, const Instance& instance, MeshBatcher::Need need,
              MeshBatcher::Faces faces) {
    const bool culls = faces == MeshBatcher::Faces::AnyWay &&
                       (need == MeshBatcher::Need::ShapeOnly || group.instances.size() == 1);
    return (culls || group.mesh->TriangleCount() <= MeshBatcher::MAX_MERGED_TRIANGLES) &&
           glm::determinant(glm::mat3(instance.pose)) > 1e-9f;
}

/// The colour at half its value, as a tinted vertex shows it under a white tint. So a colour that a tint
/// brightens past white is lit as the instance itself would light it, before it is held to white.
glm::u8vec4 Halved(const Mesh::Vertex& vertex, const Instance& instance) {
    const Color k = vertex.color.a ? instance.tint * instance.color : instance.color * 0.5f;
    return {glm::min(Vec3(vertex.color) * Vec3(k.r, k.g, k.b) + 0.5f, 255.0f), 0};
}

} // namespace

void MeshBatcher::Batch(const MeshQueue& queue, Viewpoint viewpoint, Need need, const Submit& submit,
                        Faces faces) {
    for (const MeshQueue::Group& group : queue.Groups()) {
        const Mesh* mesh = group.mesh;
        _unmerged.clear();
        for (const Instance& instance : group.instances) {
            if (IsCollapsed(instance)) {
                continue;
            }
            if (CanMerge(group, instance, need, faces)) {
                Merged& merged = MergedFor(instance, need);
                Merge(*mesh, instance, viewpoint, need, merged.mesh);
                if (merged.mesh.TriangleCount() > BATCH_TRIANGLES) {
                    Flush(merged, submit);
                }
            } else if (IsMirrored(instance)) {
                submit(*mesh, {&instance, 1}, false);
            } else {
                _unmerged.push_back(instance);
            }
        }
        if (!_unmerged.empty()) {
            submit(*mesh, _unmerged, false);
        }
    }
    for (Merged& merged : std::span(_merged).first(_mergedInUse)) {
        Flush(merged, submit);
    }
    _mergedInUse = 0;
}

MeshBatcher::Merged& MeshBatcher::MergedFor(const Instance& instance, Need need) {
    // A shadow is neither lit nor darkened.
    Instance shared;
    if (need == Need::Looks) {
        shared.edgeHeight = instance.edgeHeight;
        shared.darkening = instance.darkening;
    }
    for (Merged& merged : std::span(_merged).first(_mergedInUse)) {
        if (merged.shared.edgeHeight == shared.edgeHeight && merged.shared.darkening == shared.darkening) {
            return merged;
        }
    }
    if (_mergedInUse == _merged.size()) {
        _merged.emplace_back();
    }
    Merged& fresh = _merged[_mergedInUse++];
    fresh.shared = shared;
    return fresh;
}

void MeshBatcher::Merge(const Mesh& mesh, const Instance& instance, Viewpoint viewpoint, Need need,
                        Mesh& into) {
    const glm::mat3 linear(instance.pose);
    const Vec3 origin(instance.pose[3]);
    const glm::mat3 inverse = glm::inverse(linear);
    const Vec3 viewer = inverse * (Vec3(viewpoint) - origin * viewpoint.w);
    const float margin = -GRAZING * glm::length(viewer);
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        Mesh::Vertex& posed = into.vertices.emplace_back(Mesh::Vertex{linear * vertex.position + origin});
        const Vec3 normal(vertex.normal);
        const bool faces =
            normal != Vec3(0) && glm::dot(normal, viewer - vertex.position * viewpoint.w) > margin;
        if (faces && need == Need::Looks) {
            posed.normal = Mesh::Vertex::PackNormal(glm::normalize(normal * inverse),
                                                    vertex.normal.w || instance.unlit > 0);
            posed.color = Halved(vertex, instance);
        }
        // The faces that are kept are marked by their tint.
        posed.color.a = faces ? Mesh::Vertex::TINTED : 0;
    }
    for (auto index = mesh.indices.begin(); index != mesh.indices.end(); index += 3) {
        if (into.vertices[first + index[2]].color.a) {
            into.indices.insert(into.indices.end(), {first + index[0], first + index[1], first + index[2]});
        }
    }
}

void MeshBatcher::Flush(Merged& merged, const Submit& submit) {
    if (!merged.mesh.indices.empty()) {
        submit(merged.mesh, {&merged.shared, 1}, true);
    }
    merged.mesh.vertices.clear();
    merged.mesh.indices.clear();
}

} // namespace engine
