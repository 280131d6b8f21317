/*
 * Follows a tap on a rewarded button to its answer, whether it is paid for with a video or with a
 * ticket. Tap starts HandleRvClick as a routine on the button, with caller as the owner of the
 * answer, which ends up in answers. VideoOutcomeTest repeats one tap over channels and outcomes;
 * TicketTest adds tickets, the setting that allows them and the animator whose flight ends in the
 * reward or a refund. Many tests interrupt this path and check that the button is free and the
 * sound is back afterwards.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "platform_bridge/BridgeTest.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "platform_bridge/tickets/RvIndicationElement.h"
#include "platform_bridge/tickets/TicketsSpendAnimator.h"

using namespace engine;
using namespace game;
using Wallet = CurrencyV2Controller;

namespace {

class RewardedVideoTest : public BridgeTest {
protected:
    void Tap() { button.StartRoutine(button.HandleRvClick(caller, Record(), "double_mfzs")); }

    RvButtonBase& button = World::Create("button").Add<RvButtonDecorator>();
    // Owns the answer in place of the fixture, so that a test can revoke it while an ad or a
    // ticket is under way.
    Tracked caller;
};

// One row of the table: the channel and outcome that go in, whether the tap is rewarded, and
// whether its answer is there as soon as Tap returns.
struct VideoCase {
    const char* channel;
    VideoOutcome outcome;
    bool pays;
    bool answersAtOnce;
};

class VideoOutcomeTest : public RewardedVideoTest, public testing::WithParamInterface<VideoCase> {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VideoCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const VideoCase& video, std::ostream* out) {
    *out << video.channel << static_cast<int>(video.outcome);
}

class TicketTest : public RewardedVideoTest {
protected:
    TicketTest() {
        Configure().ticketsConfig.PurchaseEnabled = true;
        // With two tickets a test can spend one and still see whether a second was taken by
        // mistake.
        Wallet::SetTickets(2);
    }

    static bool IsOverlayUp() { return ui::FindWidget("overlay").has_value(); }

    TicketsSpendAnimator& animator = World::Create("animator").Add<TicketsSpendAnimator>();
};

} // namespace

TEST_P(VideoOutcomeTest, IsAnsweredOnceAndPaysOnlyOnSuccess) {
    UseChannel(GetParam().channel);
    java->SetVideoOutcome(GetParam().outcome);
    Tap();
    // Checked before a frame has run: an unready video on vivo is refused at once, while Reward
    // and Fail have to wait for the video to end.
    EXPECT_EQ(!answers.empty(), GetParam().answersAtOnce);
    // Three times a video's length gives a second answer the time to turn up; the single entry
    // expected below rules it out.
    RunSeconds(3 * WHOLE_VIDEO);
    EXPECT_EQ(answers, Answers{GetParam().pays});
    EXPECT_FALSE(button.IsHandleInProgress());
    EXPECT_FALSE(Audio::IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Channels, VideoOutcomeTest,
                         testing::Values(VideoCase{"common", VideoOutcome::Reward, true, true},
                                         VideoCase{"sucai", VideoOutcome::Unready, true, true},
                                         VideoCase{"vivo", VideoOutcome::Reward, true, false},
                                         VideoCase{"vivo", VideoOutcome::Fail, false, false},
                                         VideoCase{"vivo", VideoOutcome::Unready, false, true}));

TEST_F(RewardedVideoTest, ADoubleTapOpensOneVideoAndPaysOnce) {
    Tap();
    Tap();
    // The list covers both taps, yet openAd is in it once and nothing follows it: no call is made
    // to Java once the video is open.
    EXPECT_EQ(TakeCalls(), (Texts{"getChannel[]", "getChannel[]", R"(isAdReady["double_mfzs"])",
                                  R"(isAdReady["double_mfzs"])", R"(openAd["double_mfzs"])"}));
    RunSeconds(3 * WHOLE_VIDEO);
    EXPECT_EQ(answers, Answers{true});

    // The first answer has freed the button, so this tap counts again and brings a second reward.
    Tap();
    RunSeconds(WHOLE_VIDEO);
    EXPECT_EQ(answers, (Answers{true, true}));
}

TEST_F(RewardedVideoTest, TheLiveOpsPlacementsAreVideosThatCanFail) {
    // An interstitial would answer with success whatever the outcome chosen for videos.
    java->SetVideoOutcome(VideoOutcome::Fail);
    for (const char* placement : {"level_win_mfzs_Mars", "level_up_mfzs", "upgrade_dj_mfzs", "dj_mfzs"}) {
        SDKManager::ShowVideo(placement, caller, Record());
        RunSeconds(3 * WHOLE_VIDEO);
        EXPECT_EQ(std::exchange(answers, {}), Answers{false}) << placement;
        // TakeCalls empties the record in each round, so back() is the last call made for this
        // placement.
        EXPECT_EQ(TakeCalls().back(), fmt::format(R"(openAd["{}"])", placement));
    }
}

TEST_F(RewardedVideoTest, TheGameStandsStillAndSilentUntilThePlaceholderIsTappedAway) {
    Tap();
    const float openedAt = Time::UnscaledNow();
    RunSeconds(1);
    // A second was asked for, yet even the unscaled clock has not moved since the ad opened.
    EXPECT_EQ(Time::UnscaledNow(), openedAt);
    EXPECT_TRUE(Audio::IsPaused());

    const auto wayOut = ui::FindWidget("continue");
    ASSERT_TRUE(wayOut && wayOut->tappable);
    // Both taps hit the same point. The second must not produce another answer, and the
    // WHOLE_VIDEO that runs afterwards gives one the time to appear.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Get().PressPointer(*wayOut->tapPoint);
        Input::Get().ReleasePointer();
    }
    RunFrames(6);
    EXPECT_GT(Time::UnscaledNow(), openedAt);
    EXPECT_FALSE(ui::FindWidget("continue"));
    RunSeconds(WHOLE_VIDEO);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(RewardedVideoTest, AnAnswerForAnOwnerThatIsGoneOnlyFreesTheButton) {
    Tap();
    // Revoked while the video is up. The reward is dropped, but freeing the button and the sound
    // must not depend on the owner.
    caller.Revoke();
    RunSeconds(WHOLE_VIDEO);
    EXPECT_EQ(answers, Answers{});
    EXPECT_FALSE(button.IsHandleInProgress());
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(RewardedVideoTest, AVideoPaysEvenWhenItsButtonIsGone) {
    Tap();
    // The object on which the routine was started goes while the video is up. The reward belongs
    // to caller, so it must not need the button to live on.
    button.Object().Destroy();
    RunSeconds(WHOLE_VIDEO);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(RewardedVideoTest, ARewardThatThrowsIsLoggedAndFreesTheButton) {
    UseChannel("common");
    // This channel answers at once, so the reward throws before StartRoutine returns. The
    // exception must not keep the button from being freed, or no later tap would count.
    button.StartRoutine(button.HandleRvClick(
        this, [](bool) { throw std::runtime_error("broken"); }, ""));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(button.IsHandleInProgress());
}

TEST_F(TicketTest, ADoubleTapSpendsOneTicketAndPaysWhenItLands) {
    Tap();
    RunSeconds(0.5);
    Tap();
    // The ticket is taken at the start of the flight and the reward given at its end. Half a
    // second in, 1 of 2 is left and there is no answer yet; the second tap fell into the flight
    // and cost nothing.
    EXPECT_EQ(Wallet::Tickets(), 1);
    EXPECT_EQ(answers, Answers{});
    EXPECT_TRUE(IsOverlayUp());

    RunSeconds(2);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(TicketTest, TheIconFollowsWhatTheNextTapCosts) {
    SceneObject& icon = button.Object().AddChild<RvIndicationElement>("icon");
    // The tickets go 2, 1, 0, and the icon is checked before each tap: ticket, ticket, video.
    // HandleRvAtOnce answers the first two without waiting for a flight. The third opens a video
    // that is not answered here, hence only two answers below.
    for (const bool ticket : {true, true, false}) {
        EXPECT_EQ(icon.FindChild("ticket")->IsActive(), ticket);
        EXPECT_EQ(icon.FindChild("video")->IsActive(), !ticket);
        RvButtonBase::HandleRvAtOnce(caller, Record(), "fast_mfzs");
        EXPECT_EQ(java->IsShowingFullScreenAd(), !ticket);
    }
    EXPECT_EQ(answers, (Answers{true, true}));
    EXPECT_EQ(Wallet::Tickets(), 0);
}

TEST_F(TicketTest, TicketsAreKeptWhileTheyAreNotAllowed) {
    // Puts the whole ticketsConfig back to its defaults, which undoes the PurchaseEnabled set by
    // the fixture.
    Configure().ticketsConfig = {};
    Tap();
    EXPECT_TRUE(java->IsShowingFullScreenAd());
    EXPECT_EQ(Wallet::Tickets(), 2);
}

TEST_F(TicketTest, AnInterruptedFlightEndsInTheRewardOrARefund) {
    const struct {
        const char* what;
        std::function<void()> interrupt;
        bool pays;
    } cases[] = {
        {"button hidden", [&] { button.Object().SetActive(false); }, true},
        {"game paused", [] { Time::SetScale(0); }, true},
        {"owner gone", [&] { caller.Revoke(); }, false},
        {"animator off", [&] { animator.Object().SetActive(false); }, false},
    };
    // Each case breaks in after 0.3 s, with its one ticket already spent and in flight. Reward and
    // refund exclude each other: either one answer and 0 tickets, or no answer and 1 ticket.
    for (const auto& [what, interrupt, pays] : cases) {
        SCOPED_TRACE(what);
        answers.clear();
        Wallet::SetTickets(1);
        Tap();
        RunSeconds(0.3);
        interrupt();
        RunSeconds(2);
        EXPECT_EQ(answers, pays ? Answers{true} : Answers{});
        EXPECT_EQ(Wallet::Tickets(), pays ? 0 : 1);
        EXPECT_FALSE(IsOverlayUp());
        // Makes the button and the clock usable for the next case. The animator is not switched on
        // again, so its case has to stay the last.
        button.Object().SetActive(true);
        Time::SetScale(1);
    }
}

TEST_F(TicketTest, ATicketInFlightIsRefundedOnQuitting) {
    Tap();
    RunSeconds(0.3);
    // Ends the game in mid-flight. The ticket has to be given back on the way out, so the count is
    // 2 again and nothing is paid.
    Restart();
    EXPECT_EQ(Wallet::Tickets(), 2);
    EXPECT_EQ(answers, Answers{});
}
