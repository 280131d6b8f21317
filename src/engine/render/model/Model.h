#pragma once

#include "engine/render/model/Mesh.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Something to show, at several levels of detail. Each mesh is made when it is first asked for.
class Model {
public:
    static constexpr int DETAIL_LEVELS = 5;
    /// How much of the model one pixel must cover before each level is good enough.
    static constexpr std::array<float, DETAIL_LEVELS> PIXEL_SIZES{0, 0.045f, 0.09f, 0.17f, 0.32f};
    /// From this level on, faces that look down are left out, so it suits only a model that stands upright.
    static constexpr int FIRST_OPEN_LEVEL = 3;

    // Beside the index of a part, what a mesh can hold.
    static constexpr int SHADOW = -3;
    static constexpr int WHOLE = -2;
    static constexpr int WITHOUT_PARTS = -1;

    /// A piece that can move. Its mesh has the pivot for its origin.
    struct Part {
        std::string name;
        Vec3 pivot{0};
    };

    struct Definition {
        std::string name;
        std::vector<Color> tints{WHITE};
        std::vector<Part> parts;
        std::function<Mesh(int piece, int detail)> build;
        /// Spares it making a mesh just to measure it.
        std::optional<Bounds> bounds;
    };

    explicit Model(Definition definition);
    /// The same mesh from any distance.
    Model(std::string name, Mesh mesh);

    const std::string& Name() const { return _definition.name; }
    /// At rest.
    const Bounds& LocalBounds() const { return _bounds; }
    /// Every distinct corner, as for a convex collider.
    std::vector<Vec3> Points(int detail = 0) const;
    /// The colour variants that its author suggests; never empty.
    const std::vector<Color>& Tints() const { return _definition.tints; }
    const std::vector<Part>& Parts() const { return _definition.parts; }
    const Mesh& GetMesh(int detail = 0, int piece = WHOLE) const;

    static int DetailFor(float pixelSize);

private:
    Definition _definition;
    mutable std::vector<std::unique_ptr<Mesh>> _meshes;
    Bounds _bounds;
};

using SharedModel = std::shared_ptr<const Model>;

} // namespace engine
