/*
 * Checks the opening and reuse of windows and the countdown of a special offer. A window is made
 * by its factory under a holder of the scene, is shown again from there after closing, and is made
 * afresh once that holder is gone. The offer's label is followed by moving the clock in jumps.
 */
#include "home/windows/WindowsManager.h"

#include "engine/core/WallClock.h"
#include "foundation/boot/ABTestLoader.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "home/windows/WindowsController.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/EngineTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

using engine::World;
using Windows = EngineTest;
using OfferTimer = EngineTest;

struct Shop : StoreWindow {
    void Show(GameState, std::function<void()>) override { ++shown; }

    int shown = 0;
};

TEST_F(Windows, TheStoreOpensOnlyPastItsGateAndIsReusedWhileItsSceneLasts) {
    DesktopJavaSide java("common");
    World::Create("loader").Add<ABTestLoader>().storeConfig.FirstTimeAppearance = 3;
    const auto makeShop = [](engine::SceneObject& holder) -> Window& {
        return holder.AddChild<Shop>("shop");
    };
    auto& manager = World::Create("windows").Add<WindowsManager>(
        WindowsPrefabsContainer({{WindowType::Store, HolderType::Over, makeShop}}));
    auto& holder = World::Create("holder").Add<WindowHolder>();
    // No games have been counted yet, and the store needs 3; reaching exactly 3 below opens it.
    EXPECT_FALSE(WindowsController::OpenStore(GameState::Home));

    AnalyticsStorageHelper::SetGameCount(3);
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(WindowsController::OpenStore(GameState::Home));
        World::Find<Shop>()->Close();
    }
    // The search includes inactive objects, so a closed shop is found too. A count of 2 on one
    // object proves that the second visit reused it.
    EXPECT_EQ(holder.GetHolder(HolderType::Over).GetInChildren<Shop>(engine::Search::All)->shown, 2);

    holder.Object().Destroy();
    RunFrames();
    World::Create("next holder").Add<WindowHolder>();
    // A count of 0 marks a new shop: the old one went with its holder, and Open on its own does
    // not call Show.
    EXPECT_EQ(manager.Open<Shop>(WindowType::Store)->shown, 0);
    EXPECT_FALSE(manager.Open<Shop>(WindowType::Stickers_List));
    EXPECT_FALSE(TakeErrors().empty());
    // Quits while java is still alive; as a local it is gone before the fixture is torn down.
    engine::Application::Get().Quit();
}

TEST_F(OfferTimer, ShowsTotalHoursAndExpiresOnce) {
    ui::Label& label = theme::AddText(theme::AddCanvas(World::MainScene().Root(), "canvas"), "time");
    auto& timer = label.Object().Add<SpecialOfferTimer>(label);
    int expiries = 0;
    // The extra half second keeps the first text at 25:00:00 although a little time passes in the
    // frames that are run.
    timer.Initialize(engine::DateTime::Now().AddHours(25).AddSeconds(0.5), this, [&] { ++expiries; });

    // The hours are jumps that add up: 25 less 23.5 leaves 01:30:00, and one more leaves 30:00,
    // without an hours part. The last step runs past the end again and must not call back twice.
    const std::pair<double, const char*> steps[] = {
        {0, "25:00:00"}, {23.5, "01:30:00"}, {1, "30:00"}, {1, "EXPIRED"}, {1, "EXPIRED"}};
    for (const auto& [hours, text] : steps) {
        engine::WallClock::Jump(engine::TimeSpan::FromHours(hours));
        RunFrames();
        EXPECT_EQ(label.Text(), text);
    }
    EXPECT_EQ(expiries, 1);
}

} // namespace
} // namespace game
