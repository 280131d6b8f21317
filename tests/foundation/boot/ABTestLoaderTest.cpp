#include "foundation/boot/ABTestLoader.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestController.h"
#include "foundation/boot/PreloadCheck.h"
#include "foundation/config/Configs.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using engine::SceneManager;
using engine::World;

class ABTestLoaderTest : public SdkTest {
protected:
    // Registers the scenes on every call, so that a test can open one right after a restart.
    static void Open(std::string_view name) {
        const auto checked = [](engine::Scene& scene) { scene.Create("check").Add<PreloadCheck>(); };
        SceneManager::Register(
            {"Boot", [](engine::Scene& scene) { scene.Create("loader").Add<ABTestLoader>(); }});
        SceneManager::Register({"Home", checked});
        SceneManager::Register({"HomeV2", checked});
        SceneManager::Load(name);
    }

    // The SDK is launched before the scene opens, so the loader finds its configuration soon and a
    // few frames are enough to reach a home.
    void Boot(std::string_view configuration) {
        Restart();
        LaunchSdk(configuration);
        Open("Boot");
        RunFrames(5);
    }

    static const std::string& SceneName() { return World::MainScene().Name(); }
};

TEST_F(ABTestLoaderTest, ItemsArriveBeforeTheListenersAndTheListenersBeforeTheHome) {
    Open("Boot");
    RunFrames();
    // Nothing has been delivered yet, so this is the default; the 90 seen later can only come from
    // the configuration.
    EXPECT_EQ(Configs().gameDurationConfig.GameDurationInSeconds, 120);
    std::vector<std::pair<int, std::string>> seen;
    // Notes the value and the scene at the moment of the call. One entry of 90 and "Boot" proves
    // that the items were in place, that the home was not open yet and that the listeners ran just
    // once.
    ABTestLoader::Instance()->postConfigAction.Connect(
        this, [&] { seen.emplace_back(Configs().gameDurationConfig.GameDurationInSeconds, SceneName()); });

    LaunchSdk(
        R"({"GameDurationConfig": {"GameDurationInSeconds": 90}, "ExtraTimeTriggerConfig": {"GameCap": 4},
                  "CatchUpConfig": {"Mutlipliers": "1.5,abc,,2"}, "FlightModeConfig": {}})");
    RunFrames(3);
    EXPECT_EQ(seen, (decltype(seen){{90, "Boot"}}));
    EXPECT_EQ(SceneName(), "HomeV2");
    EXPECT_EQ(Configs().extraTimeTriggers.GameCap, 4);
    // Entries that are not numbers, including the empty one, count as 1 and keep their place, so
    // the later ones don't move up. None of this is worth a warning.
    EXPECT_EQ(Configs().catchUpConfig.RealMultipliers(), (std::vector{1.5f, 1.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(warnings.empty());

    // The reference is lost when its scene is unloaded. Waiting 4 seconds goes past the loader's
    // time limit of a little over 3, so a second opening of the home would show.
    const engine::Ref<engine::Scene> home = World::MainScene();
    RunSeconds(4);
    EXPECT_TRUE(home) << "the fallback must not open the home again";
}

TEST_F(ABTestLoaderTest, TheFirstHomeOpensWhileTheSecondIsOffOrNotYetDue) {
    for (const char* fields : {R"("IsEnabled": false)", R"("FirstTimeAppearance": 1)"}) {
        // Doubled braces are literal ones in the format string, so the first case becomes
        // {"MainMenuV2Config": {"IsEnabled": false}}.
        Boot(fmt::format(R"({{"MainMenuV2Config": {{{}}}}})", fields));
        EXPECT_EQ(SceneName(), "Home") << fields;
    }
}

TEST_F(ABTestLoaderTest, MistakesAreNamedAndTheLoadGoesOn) {
    // Holds five mistakes of different kinds: an unknown item, an item that is null, a field that
    // is null, an unknown field and a value of the wrong type.
    Boot(R"({"Typo": {}, "BannerConfig": null, "CatchUpConfig": {"Mutlipliers": null, "Multipliers": "2"},
             "ExtraTimeConfig": {"ExtraTime": "long", "SecondExtraTime": 5}})");
    for (const char* place : {"Typo", "BannerConfig", "CatchUpConfig.Mutlipliers",
                              "CatchUpConfig.Multipliers", "ExtraTimeConfig.ExtraTime"}) {
        EXPECT_TRUE(WarnedOf(place)) << place;
    }
    EXPECT_EQ(warnings.size(), 5u);
    // A rejected field keeps its default, here seven multipliers and 30 seconds, while the valid
    // field next to it in the same item is still applied.
    EXPECT_EQ(Configs().catchUpConfig.RealMultipliers().size(), 7u);
    EXPECT_EQ(Configs().extraTimeConfig.ExtraTime, 30);
    EXPECT_EQ(Configs().extraTimeConfig.SecondExtraTime, 5);
    EXPECT_EQ(SceneName(), "HomeV2");
}

TEST_F(ABTestLoaderTest, ASilentSdkCannotHangTheBootAndTheLastConfigurationServes) {
    // Leaves a configuration behind that switches the second home off. Without it the second home
    // would open, so ending in "Home" later shows that the stored one was used.
    Boot(R"({"MainMenuV2Config": {"IsEnabled": false}})");
    Restart();
    const DalvunaManager neverDelivered(engine::Application::DataFolder());
    Open("Boot");
    // Just short of the time limit; the loader must still be waiting and must already have reset
    // the flag of the previous start.
    RunSeconds(3);
    EXPECT_EQ(SceneName(), "Boot");
    EXPECT_EQ(BinaryPrefs::GetInt(ABTestLoader::CONFIGS_LOADED_KEY, -1), ABTestLoader::NOT_LOADED)
        << "the last start's load is not this one's";
    RunSeconds(0.3);
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(BinaryPrefs::GetInt(ABTestLoader::CONFIGS_LOADED_KEY, -1), ABTestLoader::LOADED_FROM_CACHE);
}

TEST_F(ABTestLoaderTest, ASceneOpenedWithoutTheLoaderGoesThroughTheBootScene) {
    // The check finds that the loader has not run and leads to the boot scene. After loading, the
    // usual choice of home applies, not a return to the scene that was asked for first.
    Open("Home");
    RunFrames(3);
    EXPECT_EQ(SceneName(), "Boot");
    LaunchSdk();
    RunFrames(5);
    EXPECT_EQ(SceneName(), "HomeV2");
    // The home has a check too, but once the configs are loaded it removes itself.
    EXPECT_FALSE(World::Find<PreloadCheck>());
}

TEST_F(ABTestLoaderTest, TheForcedCohortNamesTheFirstGroupThatMatches) {
    Boot(R"({"cohorts": [{"name": "b", "uuid": "late"}, {"name": "c", "uuid": "3"}]})");
    const ABTestSettings settings{{{"First", {{"a", "1"}}}, {"Second", {{"b", "2"}}}}};
    const auto& controller = World::Create("tests").Add<ABTestController>(settings);
    // "b" is in both places and the settings win over the configuration, giving 2 and not "late".
    // "c" is only in the configuration, and "B" matches nothing because case counts.
    for (const auto& [forced, uid] : {std::pair{"", ""}, {"b", "2"}, {"c", "3"}, {"B", ""}}) {
        engine::Preferences::SetString("Override_PlayerPref", forced);
        EXPECT_EQ(controller.GetUID(), uid) << forced;
    }
}

} // namespace
} // namespace game
