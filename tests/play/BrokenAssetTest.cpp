/*
 * Breaks asset loading on purpose, once while a scene is built and once in a component's creation,
 * and expects the same one-line complaint of file, line and reason from both.
 */
#include "engine/core/Assets.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayTest.h"

namespace {

using namespace engine;

constexpr const char* COMPLAINT = "models/bad.models:3: expected a size";

[[noreturn]] void OpenBrokenFile() {
    throw AssetError("models/bad.models", "3", "expected a size");
}

struct LateOpener : Component {
    void OnCreate() override { OpenBrokenFile(); }
};

using BrokenAsset = PlayTest;

TEST_F(BrokenAsset, StopsTheGameSoThatNoCommandMeetsAHalfBuiltScene) {
    Play("until Home");
    SceneManager::Register({"Broken", [](Scene&) { OpenBrokenFile(); }});
    SceneManager::Load("Broken");
    // The error has to stick: each later command gets the complaint, not just the first.
    for (const char* command : {"wait 1", "match Timer City", "state"}) {
        EXPECT_EQ(Try(command)["error"], COMPLAINT) << command;
    }
}

TEST_F(BrokenAsset, IsOneLineEvenWhenAComponentOpensItOnCreation) {
    const auto run = [this] {
        Play("wait 0");
        World::Create("opener").Add<LateOpener>();
        return EXIT_SUCCESS;
    };
    // Runs in a child process, because the failure ends the program. Without the error, run would
    // return success and the exit code would not match.
    EXPECT_EXIT(game::RunReportingFailure(run), testing::ExitedWithCode(EXIT_FAILURE), COMPLAINT);
}

} // namespace
