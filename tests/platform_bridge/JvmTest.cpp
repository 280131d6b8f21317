/*
 * Runs the bridge against a real Java virtual machine. Start copies the test classes into a
 * temporary folder, removes the packages a test wants missing and starts the machine on what is
 * left. The managers' calls then reach those classes, whose reports come back through
 * MessageArrived and are gathered in _reports; TakeReports runs frames before it hands them over.
 * An exception thrown in Java comes out as a JavaError at the line that made the call.
 */
#include "host/java/Jvm.h"
#include "engine/core/Assets.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/qelt/ADManager.h"
#include "platform_bridge/qelt/AndroidBridge.h"
#include "platform_bridge/qelt/CoreManager.h"
#include "platform_bridge/qelt/PayManager.h"
#include "platform_bridge/qelt/TjManager.h"
#include "platform_bridge/qelt/ToolManager.h"
#include "support/EngineTest.h"

using namespace game;
using namespace game::Qelt;

namespace {

// Folders of the packages inside test-classes, for Start to remove. GetChannel shows which class
// has answered: "bridge", "fallback" without BRIDGE, and "activity" without either.
constexpr const char* BRIDGE = "com/pelorin";
constexpr const char* FALLBACK = "androidx";
constexpr const char* ACTIVITY = "com/gulptown/test";
constexpr const char* PLAYER = "com/gulptown/host";

using Texts = std::vector<std::string>;

// Set once and never cleared: the leak check comes at the end of the process, when the fixture has
// long been destroyed.
bool jvmStarted = false;

class JvmTest : public EngineTest {
protected:
    /// Runs the classes of java/, less the packages named.
    void Start(std::initializer_list<const char*> without = {}) {
        // The running Java side goes first, then what AndroidBridge holds, and the folder last,
        // because emplace destroys the one from the earlier Start. A test can therefore call Start
        // again with other packages missing.
        _java.reset();
        AndroidBridge::Dispose();
        _classes.emplace();
        std::filesystem::copy(engine::Assets::BesideProgram("test-classes"), _classes->Path(),
                              std::filesystem::copy_options::recursive);
        for (const char* package : without) {
            std::filesystem::remove_all(_classes->Path() / package);
        }
        _java = StartJvm(_classes->Path());
        jvmStarted = true;
        _java->MessageArrived.Connect(
            this, [this](const JavaMessage& message) { _reports.push_back(message.text); });
    }

    Texts TakeReports() {
        RunFrames();
        return std::exchange(_reports, {});
    }

private:
    std::optional<engine::TemporaryFolder> _classes;
    // Declared after _classes, so it is destroyed before the folder its classes came from.
    std::unique_ptr<JavaSide> _java;
    Texts _reports;
};

// Gives the message of the JavaError that the action throws, or "no error", so that one comparison
// checks both that it threw and what it said. Other exceptions pass through and fail the test.
template <class Action>
std::string JavaErrorOf(Action action) {
    try {
        action();
    } catch (const JavaError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

/// The leak check stops every thread to read its stack, which the virtual machine's own threads do not
/// survive; and a virtual machine is never freed anyway.
extern "C" int __lsan_is_turned_off() {
    // A run in which no test started a machine keeps its leak check.
    return jvmStarted ? 1 : 0;
}

TEST_F(JvmTest, ArgumentsAndResultsKeepTheirTypes) {
    Start();
    ToolManager::Instance()->ShowToast("洞😀");
    // 5'000'000'000 does not fit into 32 bits, so a parameter narrowed on the way would show up in
    // the report.
    ToolManager::Instance()->ShockPhoneTime(5'000'000'000);
    ADManager::Instance()->OpenYsAd("load_msg", 10, 20, -30, 40);
    CoreManager::Instance()->OpenClientCenter("help", "me");
    CoreManager::Instance()->Call("NotifyNotification", 7, "hi", std::int64_t{-8}, 9, JavaMap{{"k", "v"}});
    TjManager::Instance()->TJCustomEvent("bare");
    // No second argument, a null and an empty map are three different things to Java, and arrive
    // as [bare], [absent, null] and [empty, {}].
    TjManager::Instance()->TJCustomEvent("absent", std::nullopt);
    TjManager::Instance()->TJCustomEvent("empty", JavaMap());
    SDKManager::SendTjAdVideoReady("pos");

    EXPECT_EQ(TakeReports(), (Texts{"[洞😀, 2]", "[5000000000]", "[load_msg, 10, 20, -30, 40, 1]",
                                    "[help, me, true]", "[7, hi, -8, 9, {k=v}]", "[bare]", "[absent, null]",
                                    "[empty, {}]", "[ad_video_ready, {ad_pos=pos, appid=应用😀, pid=}]"}));
    EXPECT_EQ(ADManager::Instance()->GetBannerHeight(), -6);
    EXPECT_TRUE(ADManager::Instance()->IsAdReady("good"));
    EXPECT_FALSE(ADManager::Instance()->IsAdReady("unready"));
}

TEST_F(JvmTest, CallsFallBackToTheSecondClassAndThenToTheActivity) {
    CoreManager& core = *CoreManager::Instance();
    Start();
    EXPECT_EQ(core.GetChannel(), "bridge");
    Start({BRIDGE});
    EXPECT_EQ(core.GetChannel(), "fallback");

    Start({BRIDGE, FALLBACK});
    EXPECT_EQ(core.GetChannel(), "activity");
    EXPECT_EQ(core.Call<int>("GetNetState"), 4);
    EXPECT_TRUE(PayManager::Instance()->IsSupportExit());
    ToolManager::Instance()->ShowToast("hello");
    EXPECT_EQ(TakeReports(), Texts{"hello"});

    // Both helper classes are back and only the activity is missing. The second attempt checks
    // that the failure of the first leaves nothing behind that would change the outcome.
    Start({ACTIVITY});
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(JavaErrorOf([&] { core.GetChannel(); }), "AndroidManger curActivity is null !");
    }
    // Without this package the error comes from Start itself rather than from a later call.
    EXPECT_THROW(Start({PLAYER}), JavaError);
}

TEST_F(JvmTest, AJavaExceptionReachesTheCallerAndLeavesTheBridgeUsable) {
    Start();
    EXPECT_EQ(JavaErrorOf([] { ToolManager::Instance()->ApplicationExit(); }),
              "java.lang.IllegalStateException: not now");
    EXPECT_TRUE(JavaErrorOf(SDKManager::ShowPrivacy).starts_with("java.lang.NoSuchMethodError"));
    // JNI forbids most calls while an exception is pending, so this answer shows that both errors
    // above were cleared.
    EXPECT_EQ(CoreManager::Instance()->GetChannel(), "bridge");
}

TEST_F(JvmTest, AVideoIsAnsweredOnTheMainThreadBetweenFrames) {
    Start();
    std::vector<bool> answers;
    for (const char* position : {"good", "bad"}) {
        SDKManager::ShowVideo(position, this, [&](bool watched) { answers.push_back(watched); });
    }
    // No callback has run inside ShowVideo. The answers come with the frames below, in the order
    // in which the videos were opened.
    EXPECT_TRUE(answers.empty());
    RunFrames(3);
    EXPECT_EQ(answers, (std::vector{true, false}));
}
