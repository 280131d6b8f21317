/*
 * Scripts the game through Play and then looks at the loaded map, partly in the JSON answers and
 * partly in the engine's own objects. Both views are of one running game, so a scene loaded from
 * C++ shows up in the next scripted listing.
 */
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "foundation/components/GameMainCamera.h"
#include "foundation/components/GameMainLight.h"
#include "match/core/hole/HoleCrown.h"
#include "play/PlayTest.h"

using MapObjectsTest = PlayTest;

TEST_F(MapObjectsTest, TheCitysSceneLoadsAndItsObjectsAreListed) {
    EXPECT_TRUE(Play("until Home\nobjects")["objects"].empty());
    engine::SceneManager::Load("City", engine::LoadMode::Additive);
    const Json answer = Play("wait 0.1\nobjects");
    EXPECT_EQ(answer["spawn_groups"].at(0), 20);

    const Json& objects = answer["objects"];
    // The projection compares only each object's landmark with "Cop". The assertion after it must
    // stop the test on a miss, since the end iterator cannot be dereferenced.
    const auto cop =
        std::ranges::find(objects, Json("Cop"), [](const Json& object) { return object["landmark"]; });
    ASSERT_NE(cop, objects.end());
    EXPECT_EQ((*cop)["type"], "People");
    EXPECT_EQ((*cop)["tags"].at(0), "PEOPLE_COP");
    EXPECT_EQ((*cop)["size"], 1);

    // Nothing the map places is left to settle: a body that wakes at load costs every frame, and may slide.
    Play("wait 1");
    EXPECT_EQ(engine::Physics::AwakeBodyCount(), 0);
}

TEST_F(MapObjectsTest, ChristmasNightLightsTheMatchItsOwnWayAndSnowRidesTheCamera) {
    // Winter is the counter-case: the same comparisons must come out false there.
    for (const auto& [map, night] : {std::pair{"Christmas", true}, std::pair{"Winter", false}}) {
        Play(std::string("home\nmatch Timer ") + map);
        EXPECT_EQ(game::GameMainLight::Instance->Light().sun == engine::Color::Hex(0x4A4230), night) << map;
        // Each hole's crown waits to be shown.
        const auto crowns = engine::World::FindAll<game::HoleCrown>(engine::Search::All);
        // An empty list would let the loop below pass without checking a crown.
        ASSERT_FALSE(crowns.empty());
        for (game::HoleCrown* crown : crowns) {
            crown->Object().SetActive(true);
            EXPECT_EQ(crown->Object().GetInChildren<engine::ModelRenderer>()->material.unlit, night) << map;
        }
        const engine::SceneObject& socket = game::GameMainCamera::Instance->ParticleSocket();
        // Exactly one child on the second pass too, so the first map's weather has not piled up.
        ASSERT_EQ(socket.ChildCount(), 1) << map;
        EXPECT_EQ(socket.Child(0).Name(), "Weather");
    }
}
