#include "endless/core/GameManager.h"
#include "endless/giftcar/Giftcar.h"
#include "endless/giftcar/GiftcarManager.h"
#include "endless/powerups/PowerUpManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "play/PlayTest.h"

namespace {

using namespace game::endless;

/// The endless scene, opened straight from the home.
class EndlessGiftcar : public PlayTest {
protected:
    void OpenScene() {
        Play("until Home");
        engine::SceneManager::Load("Incremental");
        Play("wait 1");
        game = GameManager::Instance();
        ASSERT_TRUE(game);
    }

    engine::Ref<GameManager> game;
};

TEST_F(EndlessGiftcar, ASwallowedCarPaysAFifthOfTheLevelOnce) {
    OpenScene();
    GiftcarManager& manager = *GiftcarManager::Instance();
    // Half way through the level, with a hole of full size.
    manager.barValue = [] { return 0.5f; };
    manager.holeScale = [] { return 1.0f; };
    game->PointsToCompleteLevel = 1000;
    Play(fmt::format("wait {}", manager.settings.cooldownAfterPickup + 1));
    ASSERT_TRUE(manager.isActive);
    const auto shown = TakeEvents("analytics", "show");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()["properties"]["name"], "endless_gift_box");

    // The hole's three triggers, as the car falls through them.
    Giftcar& car = *manager.giftcar;
    const std::int64_t before = game->LevelPoints;
    for (std::string_view trigger : {Giftcar::HOLE_TRIGGER, Giftcar::PIPE_BOTTOM, Giftcar::PIPE_DESTROY}) {
        car.OnTriggerEnter(trigger);
        Play("wait 0.1");
    }
    EXPECT_EQ(game->LevelPoints - before, 200);
    EXPECT_EQ(TakeEvents("sound", "reward_small_02").size(), 1u);
    std::vector<Json> boxes = TakeEvents("analytics", "new_item");
    // Other things eaten meanwhile report themselves too, not all of them with a name.
    std::erase_if(boxes, [](const Json& event) {
        return event["properties"].value("name", std::string()) != "endless_gift_box";
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()["properties"]["type"], "endless_mode");
    EXPECT_EQ(boxes.front()["properties"]["current_level"], game->Level);
    EXPECT_FALSE(car.Object().IsActive()) << "parked for the next run";
    Play("wait 3");
    EXPECT_EQ(game->LevelPoints - before, 200) << "and never again";
}

TEST_F(EndlessGiftcar, BothPowerUpsAreOfferedFromLevelFourAndWorkForAVideo) {
    OpenScene();
    game->Level = 4;
    // The magnet streams the field into the hole: a level won meanwhile would hold the clock.
    game->PointsToCompleteLevel = 1'000'000;
    PowerUpManager& manager = *PowerUpManager::Instance();
    // Enough objects for the magnet, few enough for the burst: the field's own count is the field's to test.
    manager.objectCount = [] { return 100; };
    Play("wait 61");
    Play("tap magnet\nwait 0.5");
    EXPECT_EQ(TakeEvents("video", "dj_mfzs").size(), 1u);
    EXPECT_TRUE(manager.isMagnetActive);
    Play("tap spawn\nwait 0.5");
    EXPECT_TRUE(manager.isSpawnActive);
    Play("wait 8");
    EXPECT_FALSE(manager.isMagnetActive);
    EXPECT_FALSE(manager.isSpawnActive);
    EXPECT_FALSE(IsShown("magnet")) << "both slid away until their next offer";
    EXPECT_FALSE(IsShown("spawn"));
}

} // namespace
