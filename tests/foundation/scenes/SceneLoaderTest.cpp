/*
 * Checks the queue of scenes that are loaded ahead and built only when asked for, and the
 * analytics events sent about them. The fixture registers three scenes that note their names when
 * built, and preloads "mode" and then "map". Releasing them in that order is quiet, releasing
 * "map" first logs an error, and loading a scene that was not preloaded discards the queue.
 */
#include "foundation/scenes/SceneLoader.h"

#include "foundation/scenes/SceneLoaderAnalytics.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using engine::LoadMode;

class Preloads : public SdkTest {
protected:
    Preloads() {
        for (const char* name : {"home", "mode", "map"}) {
            engine::SceneManager::Register(
                {name, [this](engine::Scene& scene) { built += scene.Name() + ' '; }});
        }
        engine::World::Create("analytics").Add<SceneLoaderAnalytics>();
        SceneLoader::PreLoadScene("mode", LoadMode::Single);
        SceneLoader::PreLoadScene("map", LoadMode::Additive);
        // "mode" is asked for twice, yet it must be built and reported once.
        SceneLoader::PreLoadScene("mode", LoadMode::Single);
        RunFrames(5);
    }

    std::string Reported() const {
        std::string scenes;
        for (const AnalyticsEvent& event : events) {
            // An event without a text property called "scene" makes this throw, which fails the
            // test.
            scenes += std::get<std::string>(event.properties.at("scene")) + ' ';
        }
        return scenes;
    }

    std::string built;
};

TEST_F(Preloads, AreReleasedInTurnAndReportedOnce) {
    SceneLoader::LoadScene("mode");
    RunFrames(5);
    EXPECT_EQ(built, "mode ");
    const auto map = SceneLoader::LoadSceneAsync("map", LoadMode::Additive);
    RunFrames();
    EXPECT_TRUE(map->IsDone());
    // Announcing the main scene again by hand must not add a second report.
    SceneLoaderAnalytics::OnSceneLoaded(engine::World::MainScene());
    EXPECT_EQ(Reported(), "mode map ");
}

TEST_F(Preloads, AreDiscardedByADirectLoadAndAFinishedLoadLeavesTheQueue) {
    // Taken before the direct load, so that the operation can still be asked about its fate
    // afterwards.
    const auto preloaded = SceneLoader::GetOperation("map");
    SceneLoader::LoadScene(0);
    EXPECT_TRUE(preloaded->IsDiscarded());
    for (int match = 0; match < 2; ++match) {
        SceneLoader::LoadScene("mode", LoadMode::Single, match == 0);
        SceneLoader::LoadSceneAsync("map", LoadMode::Additive);
        RunFrames(2);
        EXPECT_FALSE(SceneLoader::GetOperation("map"));
    }
    EXPECT_EQ(built, "home mode map mode map ");
    // A scene loaded by index is reported by that index, although it was built under the name
    // "home".
    EXPECT_TRUE(Reported().starts_with("0 mode map "));
}

TEST_F(Preloads, ReleasingOneOutOfTurnIsAnErrorButStillLoadsIt) {
    SceneLoader::LoadSceneAsync("map", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(built, "map ");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace game
