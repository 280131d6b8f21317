#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct MeshBuffers;

/// How a face is coloured.
struct Paint {
    Paint(Color plain = WHITE) : color(plain) {}
    /// Takes the tint of whatever shows the mesh, times `shade` (0 to 2).
    static Paint Tint(float shade = 1);

    Color color;
    bool tinted = false;
    /// Keeps its full colour whatever the light.
    bool glows = false;
};

/// Flat-shaded triangles. Each takes its normal and colour from its last vertex and only positions from the
/// other two, so that a box needs 8 vertices and not 24.
struct Mesh {
    struct Vertex {
        /// The alpha of a tinted colour.
        static constexpr std::uint8_t TINTED = 255;

        static glm::i8vec4 PackNormal(Vec3 unit, bool glows) { return {unit * 127.0f, glows ? 127 : 0}; }
        /// Packs the colour that `color` stands for under a tint, times `factor`.
        glm::u8vec4 Resolved(Color tint, Color factor) const {
            const Color k = color.a ? tint * factor * 2 : factor;
            return {glm::min(Vec3(color) * Vec3(k.r, k.g, k.b) + 0.5f, 255.0f), 0};
        }

        Vec3 position;
        /// The normal, and in w whether the face glows.
        glm::i8vec4 normal;
        /// The colour, and in alpha whether it is tinted; if so, 128 stands for the tint itself.
        glm::u8vec4 color;
    };

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// The renderer's copy, once the mesh has been drawn.
    mutable std::shared_ptr<MeshBuffers> buffers;
};

} // namespace engine
