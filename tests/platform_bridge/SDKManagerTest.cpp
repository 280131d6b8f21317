/*
 * Checks SDKManager and the managers beneath it from both ends: what appears on the screen,
 * through the widget inspection, and which calls reach Java, through TakeCalls. Tests run on the
 * vivo channel unless they call UseChannel first, and one replaces the desktop's Java side with
 * its own to delay an answer. Banner, native ad and promotion square also depend on settings that
 * a test changes through Configure while the game runs.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Inspection.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "platform_bridge/BridgeTest.h"
#include "platform_bridge/ads/BannerController.h"
#include "platform_bridge/ads/NativeAdvController.h"
#include "platform_bridge/qelt/CoreManager.h"
#include "platform_bridge/qelt/TjManager.h"
#include "platform_bridge/qelt/ToolManager.h"

using namespace engine;
using namespace game;
using namespace game::Qelt;
using SDKManagerTest = BridgeTest;

namespace {

/// Gives the switch its value at the third read.
struct SlowSwitch : JavaSide {
    bool HasClass(std::string_view) override { return true; }
    bool HasActivity() override { return true; }
    // Counts every call as a read, whatever its name: the first two get an empty text, the third
    // and later ones "1".
    JavaValue Perform(const JavaCall&) override { return std::string(++reads < 3 ? "" : "1"); }

    int reads = 0;
};

// A routine needs a component to run on, so a bare Runner carries the poll.
void StartSwitchPoll() {
    struct Runner : Component {};
    World::Create("poll").Add<Runner>().StartRoutine(SDKManager::CheckAdsIcon());
}

} // namespace

TEST_F(SDKManagerTest, TheNativeSquareFitsTheScreensShapeAndOpensOnce) {
    // Width, height, x and y in the window's pixels: a landscape window's picture has bars beside it.
    const std::pair<IVec2, glm::ivec4> cases[] = {{{1080, 1920}, {608, 608, 236, 1292}},
                                                  {{1080, 2340}, {1028, 1028, 26, 1292}},
                                                  {{1080, 2400}, {1040, 1040, 20, 1340}},
                                                  {{1536, 2048}, {651, 651, 442, 1377}},
                                                  {{1280, 720}, {203, 203, 538, 497}}};
    // Each square stands in the middle of the width: (1080 - 608) / 2 = 236 for the first, while
    // the 442.5 of the 1536-pixel window comes out as 442.
    for (const auto& [size, square] : cases) {
        Screen::Get().SetSurfaceSize(size);
        SDKManager::ShowNative();
        // The second call must change nothing: the record below has a single openYsAd before the
        // closeAd.
        SDKManager::ShowNative();
        RunFrames();
        // The placeholder stands where the phone's view would; the inspection measures from the picture.
        const Vec4 shown = ui::FindWidget("native_ad").value().rect;
        // Screen::Origin counts from the window's bottom, the inspection from the top. What is
        // left of the height after the picture and the bar below it is the bar above, which has to
        // be added to y.
        const Vec2 pictureCorner(Screen::Origin().x, size.y - Screen::Height() - Screen::Origin().y);
        EXPECT_EQ(glm::ivec4(glm::round(Vec4(Vec2(shown) + pictureCorner, shown.z, shown.w))),
                  glm::ivec4(square.z, square.w, square.x, square.y));
        SDKManager::CloseNative();
        EXPECT_EQ(TakeCalls(), (Texts{fmt::format(R"(openYsAd["load_msg",{},{},{},{},1])", square.x, square.y,
                                                  square.z, square.w),
                                      R"(closeAd["load_msg"])"}));
    }
}

TEST_F(SDKManagerTest, TheBannerFollowsTheGameState) {
    auto& states = World::Create("states").Add<GameStateController>();
    World::Create("features").Add<FeatureManager>();
    // From here on answers records each showing and hiding that the controller announces.
    World::Create("banner").Add<BannerController>().OnBannerShown.Connect(this, Record());
    using enum GameState;
    for (const auto& [state, shown] :
         {std::pair{Loading, true}, {Gameplay, true}, {Home, false}, {Store, false}}) {
        states.SetCurrentState(state);
        RunFrames();
        EXPECT_EQ(ui::FindWidget("banner_ad").has_value(), shown) << ToString(state);
    }
    Configure().bannerConfig.IsEnabledInMainMenu = true;
    for (const GameState state : {Home, Home, HoleBellyV2}) {
        states.SetCurrentState(state);
    }
    // The first four states give one true and one false between them. Once the main menu is
    // allowed, setting Home twice gives true twice, and HoleBellyV2 ends it with false.
    EXPECT_EQ(answers, (Answers{true, false, true, true, false}));
}

TEST_F(SDKManagerTest, TheDefaultChannelDrawsPagesButNoAds) {
    UseChannel("common");
    SDKManager::ShowBanner();
    SDKManager::ShowNative();
    SDKManager::ExitGame();
    // Neither the two ads nor the exit may draw anything on this channel, whereas the privacy page
    // below comes up with a button to close it.
    EXPECT_TRUE(ui::InspectWidgets().empty());
    SDKManager::ShowPrivacy();
    RunSeconds(1);
    EXPECT_TRUE(ui::FindWidget("close").value().tappable);
}

TEST_F(SDKManagerTest, TheSwitchIsPolledUntilItAnswersAndSixTimesAtMost) {
    StartSwitchPoll();
    RunSeconds(30);
    // The desktop gives the switch no value, so the poll uses up its six reads within the 30
    // seconds and stops.
    EXPECT_EQ(TakeCalls(), Texts(6, R"(getCustomSwitch["plogo"])"));

    // Nobody is handed slow: constructing a JavaSide is enough to put it in use, so the desktop's
    // is taken away first.
    java.reset();
    const SlowSwitch slow;
    StartSwitchPoll();
    RunSeconds(6.4);
    EXPECT_FALSE(SDKManager::IsAudioShowAds);
    RunSeconds(10);
    EXPECT_TRUE(SDKManager::IsAudioShowAds);
    // The value came with the third read, and the poll stopped there instead of using up its six.
    EXPECT_EQ(slow.reads, 3);
}

TEST_F(SDKManagerTest, TheGamesOwnExitPanelIsAskedForOnceUntilItCloses) {
    int panels = 0;
    SDKManager::ShowExitGame([&] { ++panels; });
    // Ignored, because the panel asked for above still counts as open. RevertExitStatus reports it
    // closed, so the third request gets through: 2 panels for 3 requests.
    SDKManager::ShowExitGame([&] { ++panels; });
    SDKManager::RevertExitStatus();
    SDKManager::ShowExitGame([&] { ++panels; });
    EXPECT_EQ(panels, 2);
    ToolManager::Instance()->ApplicationExit();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SDKManagerTest, CallsAreDroppedOnceTheManagersHaveGone) {
    SDKManager::SendTjAdVideoReady("");
    SDKManager::HideBanner();
    // Empties the record of the calls made while the managers were alive, so that whatever it
    // holds later was sent after Quit.
    TakeCalls();
    Application::Get().Quit();
    SDKManager::CloseNative();
    SDKManager::SendTjSelfCollection("", "");
    // Even now the video is answered, with false, so that its caller is not left waiting.
    SDKManager::ShowVideo("", this, Record());
    EXPECT_EQ(TakeCalls(), Texts{});
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(SDKManagerTest, OperationsReachJavaUnderTheirJavaNames) {
    CoreManager& core = *CoreManager::Instance();
    core.Call("OpenUrl", "a");
    core.Call<std::string>("GetPackageName");
    core.Call("Fastmark");
    core.setGameSystemUrl("b", "2");
    // With or without the slash, the address reaches Java as "b/", and the second argument is not
    // passed on.
    core.setGameSystemUrl("b/", "2");
    TjManager::Instance()->SetTjExtraData({{"k", "v"}});
    // A lone quotation mark has to be escaped for the JSON that Java receives; the record escapes
    // that text once more, hence the row of backslashes below.
    TjManager::Instance()->SetTjLevelId("\"");
    EXPECT_EQ(TakeCalls(),
              (Texts{R"(openUrl["a"])", "getPkgName[]", R"(setGameSystemUrl["b/"])",
                     R"(setGameSystemUrl["b/"])", R"(setTjParameter["{\"level_id\":\"\\\"\"}"])"}));
    EXPECT_EQ(CoreBase().Call("GetNetState"), JavaValue(-1));
}

TEST_F(SDKManagerTest, ThePromotionSquareGoesThroughItsControllerWhileNativeAdsAreOn) {
    SceneObject& square = World::Create("square");
    // Starts with the square hidden, so that its being active later can only come from
    // ShowSquarePromo. The setting is read at the call: changing it between the two calls is
    // enough.
    World::Create("native").Add<NativeAdvController>(square).Hide();
    Configure().nativeAdvConfig.IsEnabled = false;
    ServiceLocator::ShowSquarePromo();
    EXPECT_FALSE(square.IsActive());
    Configure().nativeAdvConfig.IsEnabled = true;
    ServiceLocator::ShowSquarePromo();
    EXPECT_TRUE(square.IsActive());
}
