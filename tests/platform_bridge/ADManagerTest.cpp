/*
 * Plays the Java side's part against ADManager: a test opens an ad, posts an answer as text and
 * checks which ADResult the callback is given. Open collects the callback's answers in results,
 * and Send posts one message and runs frames so that it is delivered. The last two tests leave the
 * answering to the desktop's Java side and look at suspension and sound as well.
 */
#include "platform_bridge/qelt/ADManager.h"
#include "engine/audio/Audio.h"
#include "platform_bridge/BridgeTest.h"

using namespace game;
using namespace game::Qelt;
using enum ADResult;

namespace {

/// The desktop's own answer is seconds away, so these tests can play the Java side themselves.
class ADManagerTest : public BridgeTest {
protected:
    void Open(std::string_view position = "x") {
        ADManager::Instance()->OpenAd(position, this,
                                      [this](ADResult result, const ADParam*) { results.push_back(result); });
    }
    void Send(std::string text, std::string method = "VideoCallBack", std::string object = "ADManager") {
        java->Post({std::move(object), std::move(method), std::move(text)});
        RunFrames();
    }

    std::vector<ADResult> results;
};

} // namespace

TEST_F(ADManagerTest, AnAnswerIsReadOnceAndOnlyZeroIsSuccess) {
    const std::pair<const char*, ADResult> cases[] = {
        {R"({"adName": "x", "adResult": 0})", Success},
        {R"({"adName": "x", "adResult": 0, "msg": "#1 #2 #3 #4 #5 #6"})", Success},
        {R"({"adName": "x", "adResult": 1})", Failed},
        {R"({"adName": "x"})", Failed},
        {R"({"adName": "x", "adResult": null})", Failed},
        {R"({"adName": "x", "adResult": 2})", NotReady},
    };
    for (const auto& [text, expected] : cases) {
        // Each round opens the ad afresh and sends the same answer twice; a single entry in
        // results shows that the second one found nothing waiting. A missing or null adResult
        // counts as Failed.
        Open();
        Send(text);
        Send(text);
        EXPECT_EQ(std::exchange(results, {}), std::vector{expected}) << text;
    }
}

TEST_F(ADManagerTest, StrayMessagesLeaveThePositionWaiting) {
    Open();
    for (const char* text : {"x#0#1#2#3#4", "{", "[]", " ", R"({"adName": "y", "adResult": 0})"}) {
        Send(text);
    }
    // A right answer, but addressed to another object. Like the broken texts and the answer for
    // "y" above, it must not end the wait for "x", which the still paused audio confirms.
    Send(R"({"adName": "x", "adResult": 0})", "VideoCallBack", "CoreManager");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(engine::Audio::IsPaused());
}

TEST_F(ADManagerTest, ACallbackMayOpenItsPositionAgain) {
    // The callback opens "x" again while its own answer is being handled, so the position has to
    // be free before the callback runs. The new wait then takes the second message, Failed.
    ADManager::Instance()->OpenAd("x", this, [this](ADResult, const ADParam*) { Open(); });
    Send(R"({"adName": "x", "adResult": 0})");
    EXPECT_TRUE(results.empty());
    Send(R"({"adName": "x", "adResult": 1})");
    EXPECT_EQ(results, std::vector{Failed});
}

TEST_F(ADManagerTest, TheStartNoticeIsHeardOnce) {
    ADManager::Instance()->OpenAd("a#b", this, {},
                                  [this](bool playing, const std::string&) { answers.push_back(playing); });
    // The position itself contains the '#' that divides the notice, so everything after the first
    // '#' has to match "a#b". "true#a" names another position, and "false#a#b" comes when the
    // listener has been used up.
    for (const char* text : {"", "true", "true#a", "true#a#b", "false#a#b"}) {
        Send(text, "AdStart");
    }
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(ADManagerTest, AdsThatOverlapTakeTurns) {
    Open("x");
    Open("level_win");
    // Only the first ad has ended by now; the second keeps the application suspended and still
    // needs its own INTERSTITIAL_SECONDS.
    RunSeconds(WHOLE_VIDEO);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(engine::Application::IsSuspended());
    RunSeconds(DesktopJavaSide::INTERSTITIAL_SECONDS);
    EXPECT_EQ(results, (std::vector{Success, Success}));
    EXPECT_FALSE(engine::Application::IsSuspended());
}

TEST_F(ADManagerTest, TheDefaultChannelHasVideosReadyAndNoInterstitials) {
    UseChannel("common");
    EXPECT_TRUE(ADManager::Instance()->IsAdReady(""));
    Open("game_win");
    // The refusal is there before any frame has run, and the sound is left alone.
    EXPECT_EQ(results, std::vector{NotReady});
    EXPECT_FALSE(engine::Audio::IsPaused());
}
