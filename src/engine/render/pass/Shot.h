#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/model/Model.h"
#include "engine/render/pass/MeshQueue.h"

#include <map>

namespace engine {

class Camera;
class ModelRenderer;
class Opening;
class Translucent;

/// All that one picture shows, culled and sorted. Gathering it needs no GL and changes nothing.
struct Shot {
    struct Pit {
        Vec3 center;
        float radius;
        Color wall;
        /// As in Opening.
        Color lining = CLEAR;
        int order = 0;
        float darkDepth = 0;
    };

    /// Drawn one at a time, after all that is solid: a mesh, or something that draws itself.
    struct Veil {
        int order;
        float depth;
        Translucent* translucent = nullptr;
        const Mesh* mesh = nullptr;
        Instance instance;
        Surface surface = Surface::Solid;
    };

    static Shot Through(const Camera& camera);

    /// Openings come before the models that may sink into them. Pits end up by order, lowest first.
    void AddPit(Pit pit);
    void Add(const ModelRenderer& renderer);
    /// A model at rest.
    void Add(const Model& model, int detail, const Material& material, const Mat4& pose);
    void SortVeils();

    View view;
    Atmosphere atmosphere;
    /// Replaces the atmosphere's.
    std::optional<Color> background;
    float greyscale = 0;
    bool castsShadows = true;
    bool shadesBackground = false;

    std::vector<Pit> pits;
    /// By the material's order, highest first, so that what it covers is never shaded.
    std::map<int, MeshQueue, std::greater<>> grounds;
    MeshQueue layeredGrounds;
    MeshQueue shadows;
    MeshQueue solids;
    MeshQueue inOpenings;
    /// Solids of an order above 0, by it, highest first: each lies over those below wherever they meet.
    std::map<int, MeshQueue, std::greater<>> stacked;
    std::vector<Veil> veils;
    /// Veils that lie behind everything else, in the same order.
    std::vector<Veil> backdrop;

private:
    Instance Dress(const Model& model, const Material& material, const Mat4& pose,
                   const Sphere& extent) const;
    bool ShowsShadow(const Material& material, const Sphere& extent) const;
    void Enqueue(const Mesh& mesh, const Material& material, const Instance& instance, Vec3 center);
};

} // namespace engine
