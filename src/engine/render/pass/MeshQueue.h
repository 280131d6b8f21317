#pragma once

#include "engine/render/model/Mesh.h"

#include <unordered_map>

namespace engine {

/// One showing of a mesh, laid out as the shaders read it.
struct Instance {
    Mat4 pose{1};
    Color tint;
    Color color;
    /// The height of the edge of the opening that it is sinking into, and 1 over the depth at which it is
    /// lost.
    float edgeHeight = 0;
    float darkening = 0;
    float unlit = 0;
};

/// Instances gathered by mesh, in the order the meshes first came.
class MeshQueue {
public:
    struct Group {
        const Mesh* mesh;
        std::vector<Instance> instances;
    };

    void Add(const Mesh& mesh, const Instance& instance) {
        const auto [place, isNew] = _places.try_emplace(&mesh, _groups.size());
        if (isNew) {
            _groups.push_back({&mesh});
        }
        _groups[place->second].instances.push_back(instance);
    }
    const std::vector<Group>& Groups() const { return _groups; }

private:
    std::vector<Group> _groups;
    std::unordered_map<const Mesh*, std::size_t> _places;
};

} // namespace engine
