/*
 * Gathers what a camera sees into the queues and lists that Stage draws. Pits go in first, because
 * each model is dressed with the darkening of the pit nearest to it, and the veils are sorted
 * last, once see-through models and translucent things are both among them. A model is measured in
 * pixels, culled, given a level of detail and then filed by its material, with its shadow decided
 * apart. Meshes and translucents are held by pointer, so they must outlive the shot.
 */
#include "engine/render/pass/Shot.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/Quality.h"
#include "engine/render/Translucent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Radii on the screen, in pixels, below which something is not worth its triangles.
constexpr float SMALLEST_MODEL = 0.7f;
constexpr float SMALLEST_SHADOW = 5;
constexpr float SMALLEST_MOVING_PARTS = 9;

// The squares compare the cosine of the tilt without a root: above 0.95, the up axis leans less
// than about 13 degrees. The first test rules out a model that is upside down.
bool IsUpright(const Mat4& pose) {
    return pose[1].y > 0 && pose[1].y * pose[1].y > 0.95f * LengthSquared(pose[1]);
}

bool IsShown(const Ref<SceneObject>& part) {
    return part && part->IsActiveSelf();
}

/// Visits the meshes of a model whose parts are posed by their own objects.
template <class Visit>
void ForEachPiece(const ModelRenderer& renderer, int detail, Instance instance, Visit visit) {
    visit(renderer.GetModel().GetMesh(detail, Model::WITHOUT_PARTS), instance);
    for (int i = 0; const Ref<SceneObject>& part : renderer.PartObjects()) {
        if (IsShown(part)) {
            instance.pose = part->WorldMatrix();
            visit(renderer.GetModel().GetMesh(detail, i), instance);
        }
        // Counts hidden parts too, so that i stays the part's number in the model.
        ++i;
    }
}

} // namespace

Shot Shot::Through(const Camera& camera) {
    // Filled by position, so the order here must follow the first five fields of Shot.
    Shot shot{camera.CurrentView(), Environment::Of(camera.Object().GetScene()), camera.background,
              camera.greyscale, Quality::Current().shadows};
    const auto isChosen = [&](const Component* component) {
        return camera.layers == ALL_LAYERS || component->Object().GetLayer().IsIn(camera.layers);
    };
    for (const Opening* opening : Opening::Running()) {
        if (isChosen(opening)) {
            shot.AddPit({opening->Object().Position(), opening->WorldRadius(), opening->wall, opening->lining,
                         opening->order});
        }
    }
    for (const ModelRenderer* renderer : ModelRenderer::Running()) {
        if (isChosen(renderer)) {
            shot.Add(*renderer);
        }
    }
    for (Translucent* translucent : Translucent::Running()) {
        // Nothing with no extent draws anything: an emitter between bursts, a label without text.
        if (const Sphere extent = translucent->Extent();
            extent.radius > 0 && isChosen(translucent) && shot.view.Sees(extent)) {
            (translucent->IsBackdrop() ? shot.backdrop : shot.veils)
                .push_back({translucent->Order(), shot.view.DepthOf(extent.center), translucent});
        }
    }
    shot.SortVeils();
    return shot;
}

void Shot::AddPit(Pit pit) {
    if (pit.radius > 0 && view.Sees({pit.center, pit.radius})) {
        pit.darkDepth = Opening::DarkDepth(pit.radius);
        // A pit goes after those of equal order: a new 1 among 0, 1, 2 lands just before the 2.
        const auto place = std::ranges::upper_bound(pits, pit.order, {}, &Pit::order);
        pits.insert(place, pit);
    }
}

void Shot::Add(const ModelRenderer& renderer) {
    const Sphere& extent = renderer.Extent();
    const Material& material = renderer.material;
    // With a radius of 2 and pixels 0.5 wide this is 4: enough for the model, but too small for
    // its shadow or for moving parts. The floor avoids a division by 0.
    const float pixels = extent.radius / std::max(view.PixelSizeAt(extent.center), 1e-6f);
    const bool seen = pixels > SMALLEST_MODEL && view.Sees(extent);
    // Kept apart from seen, as a thing outside the picture may still throw its shadow into it.
    const bool shadowed = pixels > SMALLEST_SHADOW && ShowsShadow(material, extent);
    if ((!seen && !shadowed) || material.color.a <= 0) {
        return;
    }
    const Model& model = renderer.GetModel();
    const Instance instance = Dress(model, material, renderer.Object().WorldMatrix(), extent);
    // A tilted model is kept from the open levels, however small it is.
    const int coarsest = IsUpright(instance.pose) ? Model::DETAIL_LEVELS : Model::FIRST_OPEN_LEVEL - 1;
    const int detail = std::min(renderer.DetailIn(view), coarsest);
    const auto& parts = renderer.PartObjects();
    // A small model is drawn as one mesh, without following its parts, unless one of them is
    // hidden: the whole mesh could not leave it out.
    if (!parts.empty() && (pixels > SMALLEST_MOVING_PARTS || !std::ranges::all_of(parts, IsShown))) {
        ForEachPiece(renderer, detail, instance, [&](const Mesh& mesh, const Instance& posed) {
            if (seen) {
                Enqueue(mesh, material, posed, extent.center);
            }
            if (shadowed) {
                shadows.Add(mesh, posed);
            }
        });
        return;
    }
    if (seen) {
        Enqueue(model.GetMesh(detail), material, instance, extent.center);
    }
    if (shadowed) {
        // Shadows take a coarser level than the model: 0 becomes 1, 1 becomes 3, up to the
        // coarsest allowed.
        shadows.Add(model.GetMesh(std::min(2 * detail + 1, coarsest), Model::SHADOW), instance);
    }
}

// Queues the model whether or not it is in view, at the detail given; only its shadow is tested.
void Shot::Add(const Model& model, int detail, const Material& material, const Mat4& pose) {
    const Sphere extent = Sphere::Around(model.LocalBounds().Transformed(pose));
    const Instance instance = Dress(model, material, pose, extent);
    Enqueue(model.GetMesh(detail), material, instance, extent.center);
    if (ShowsShadow(material, extent)) {
        shadows.Add(model.GetMesh(detail, Model::SHADOW), instance);
    }
}

void Shot::SortVeils() {
    for (std::vector<Veil>* list : {&backdrop, &veils}) {
        // By order, then farthest first: of depths 3 and 8 the 8 comes first, since -8 is less
        // than -3. Ties keep the order they were added in.
        std::ranges::stable_sort(*list, {},
                                 [](const Veil& veil) { return std::pair(veil.order, -veil.depth); });
    }
}

Instance Shot::Dress(const Model& model, const Material& material, const Mat4& pose,
                     const Sphere& extent) const {
    Instance instance{.pose = pose,
                      .tint = material.tint.value_or(model.Tints().front()),
                      .color = material.color,
                      .unlit = material.unlit ? 1.0f : 0.0f};
    // A pit counts only if its rim is less than the model's radius away, seen from above. A radius
    // of 1 at 3.5 from the centre of a pit of radius 3 leaves a gap of 0.5, so it darkens; inside
    // the rim the gap is negative. The smallest gap wins.
    float nearest = extent.radius;
    for (const Pit& pit : pits) {
        const Vec3 offset = extent.center - pit.center;
        const float gap = glm::length(Vec2(offset.x, offset.z)) - pit.radius;
        if (gap < nearest && offset.y < extent.radius && material.surface == Surface::Solid) {
            nearest = gap;
            instance.edgeHeight = pit.center.y;
            instance.darkening = 1 / pit.darkDepth;
        }
    }
    return instance;
}

bool Shot::ShowsShadow(const Material& material, const Sphere& extent) const {
    const float height = extent.center.y - atmosphere.groundHeight;
    const Vec3 sun = atmosphere.sunDirection;
    // This must come before the division below, which needs the sun to point down. Something sunk
    // more than half its radius under the ground throws no shadow.
    if (!castsShadows || !material.castsShadow || material.surface != Surface::Solid || sun.y >= 0 ||
        height < -extent.radius / 2) {
        return false;
    }
    // Tests the sphere where its shadow falls, widened by the slant of the light: under a sun of
    // (0.6, -0.8, 0) a radius of 2 becomes 2.5.
    return view.Sees({extent.center - sun * (height / sun.y), extent.radius * glm::length(sun) / -sun.y});
}

// Anything see-through or on top becomes a veil before its surface is looked at, as it has to be
// drawn in sorted order. Solids of order 0 or less share one queue.
void Shot::Enqueue(const Mesh& mesh, const Material& material, const Instance& instance, Vec3 center) {
    if (material.color.a < 1 || material.surface == Surface::OnTop) {
        veils.push_back({material.order, view.DepthOf(center), nullptr, &mesh, instance, material.surface});
    } else if (material.surface == Surface::Ground) {
        (material.layered ? layeredGrounds : grounds[material.order]).Add(mesh, instance);
    } else if (material.surface == Surface::InOpening) {
        // A single mesh in this queue also makes Stage draw the pits without writing depth.
        inOpenings.Add(mesh, instance);
    } else {
        (material.order > 0 ? stacked[material.order] : solids).Add(mesh, instance);
    }
}

} // namespace engine
