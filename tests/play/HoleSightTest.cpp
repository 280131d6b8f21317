#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/steering/HoleController.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

using namespace engine;
using namespace game;

/// The City's player's hole put where something stands between it and the camera. The holes swallow nothing,
/// so that the scene stays as it is set.
class HoleSightTest : public PlayTest {
protected:
    /// The back of the row of terraces along z = 28.8, from x = -46 to -28.4, which the camera looks at from
    /// -z.
    static constexpr Vec3 BEHIND_TERRACES{-37, 0, 31.3f};

    HoleSightTest() {
        Play("match Timer City");
        for (const auto& hole : Match().CurrentHoles()) {
            hole->Object().Get<HoleController>()->SetEnabled(false);
            hole->Corked = true;
            if (!hole->IsLocalPlayer()) {
                hole->Object().SetPosition(Vec3(400, 0, 400));
            }
        }
    }

    static BaseGameManager& Match() { return *BaseGameManager::Instance; }
    static Hole& Player() { return *Match().CurrentHole(); }

    /// Clears what would stand in its pit, and lets the camera reach its distance for that level.
    void PlacePlayer(Vec3 middle, int level) {
        Player().SetLevel(level);
        Player().Object().SetPosition(middle);
        for (FallingObject* thing : World::FindAll<FallingObject>()) {
            if (glm::distance(thing->Object().Position(), middle) < Player().Size() / 2 + 1) {
                thing->Object().SetActive(false);
            }
        }
        Play("wait 6");
    }

    /// The share of points in the pit that look as they would with nothing swallowable on the map. A
    /// see-through thing over a point changes it by at most its opacity, 0.3, times the difference of
    /// colours.
    double ShareOfPitSeen() {
        const Texture seen = Picture();
        std::vector<ModelRenderer*> hidden;
        for (FallingObject* thing : World::FindAll<FallingObject>()) {
            for (ModelRenderer* look : thing->Object().GetAllInChildren<ModelRenderer>()) {
                if (look->IsEnabled()) {
                    look->SetEnabled(false);
                    hidden.push_back(look);
                }
            }
        }
        const Texture bare = Picture();
        for (ModelRenderer* look : hidden) {
            look->SetEnabled(true);
        }
        const std::vector<Vec3> points = PitPoints();
        const auto clear = std::ranges::count_if(points, [&](Vec3 point) {
            const IVec2 pixel = PixelOf(point);
            return pixel.x >= 0 && glm::distance(ColourAt(seen, pixel), ColourAt(bare, pixel)) < 0.55f;
        });
        return static_cast<double>(clear) / points.size();
    }

private:
    Texture Picture() {
        Play(fmt::format("shot {}", (folder.Path() / "shot.png").string()));
        return Renderer::Capture();
    }

    /// On rings inside the opening, whose radius is half the hole's size.
    static std::vector<Vec3> PitPoints() {
        std::vector<Vec3> points;
        const Vec3 middle = Player().Object().Position();
        for (const float share : {0.0f, 0.35f, 0.7f}) {
            for (int i = 0; i < 12; ++i) {
                points.push_back(middle + FromYaw(30.0f * i) * FORWARD * (share * Player().Size() / 2));
            }
        }
        return points;
    }

    /// From the top left, or (-1, -1) when it is off the picture.
    static IVec2 PixelOf(Vec3 point) {
        const IVec2 size(540, 960);
        const Vec3 screen = Camera::Main()->WorldToScreen(point);
        const IVec2 pixel(std::floor(screen.x), size.y - 1 - std::floor(screen.y));
        const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
        return inside ? pixel : IVec2(-1);
    }

    static Vec3 ColourAt(const Texture& picture, IVec2 pixel) {
        const auto bytes = picture.Pixels().subspan((pixel.y * picture.Size().x + pixel.x) * 4);
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0f;
    }

    TemporaryFolder folder;
};

TEST_F(HoleSightTest, WhateverStandsBeforeThePlayersHoleTurnsSeeThroughAtEveryLevel) {
    const auto sizeOf = [](const FallingObject* thing) {
        const ModelRenderer& look = *thing->Object().GetInChildren<ModelRenderer>();
        return look.GetModel().LocalBounds().Size() * thing->Object().WorldScale();
    };
    const std::vector<FallingObject*> things = World::FindAll<FallingObject>();
    const FallingObject& tallest =
        **std::ranges::max_element(things, {}, [&](auto* thing) { return sizeOf(thing).y; });
    const struct {
        const char* what;
        Vec3 back;
    } spots[] = {
        {"terraces", BEHIND_TERRACES},
        {"the tallest building", tallest.Object().Position() + Vec3(0, 0, sizeOf(&tallest).z / 2)},
    };
    for (const auto& spot : spots) {
        for (const int level : {1, 8, 16}) {
            PlacePlayer(spot.back + Vec3(0, 0, level + 1.5f), level);
            EXPECT_GE(ShareOfPitSeen(), 0.9) << "behind " << spot.what << " at level " << level;
        }
    }
}

} // namespace
