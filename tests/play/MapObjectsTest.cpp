#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayTest.h"

using MapObjectsTest = PlayTest;

TEST_F(MapObjectsTest, TheCitysSceneLoadsAndItsObjectsAreListed) {
    EXPECT_TRUE(Play("until Home\nobjects")["objects"].empty());
    engine::SceneManager::Load("City", engine::LoadMode::Additive);
    const Json answer = Play("wait 0.1\nobjects");
    EXPECT_EQ(answer["spawn_groups"].at(0), 20);

    const Json& objects = answer["objects"];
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
