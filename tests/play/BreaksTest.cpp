/*
 * Plays very short matches into their half-time and extra-time breaks and checks what the offers,
 * the prize reel and the plain break give. Each test sets its configuration first, starts a match
 * by script, waits for a button to appear and then reads the match state, the wallet or the
 * widgets. The reel tests swap in their own prizes once the match is running.
 */
#include "engine/ui/Inspection.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/BaseUIManager.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/flow/breaks/HalfTimeSpinScreen.h"
#include "play/PlayTest.h"

using namespace game;

namespace {

// Makes sticker prizes winnable by saying that the event is live, and counts the packs handed out.
// Tests that do not connect it rely on sticker prizes being out of reach.
struct Stickers : StickersPort {
    int packs = 0;
    bool IsLive() const override { return true; }
    void AddStickerPack(const std::string& /*source*/) override { ++packs; }
};

class BreaksTest : public PlayTest {
protected:
    BreaksTest() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 4}})"); }

    Json State() { return Play("state"); }
    int Level() { return State()["holes"][0]["level"]; }

    void StartWithReel(std::vector<std::string> prizes, std::vector<int> weights) {
        // Without the chest room, whose key prize its own tests draw.
        Configure(R"({"HalfTimeSpinConfig": {"IsEnabled": true}, "ChestroomConfig": {"IsActive": false}})");
        Play("match Timer City");
        // The screen belongs to the running match's UI, so its reel is replaced after the start
        // and before half time draws from it. Weights match prizes by index.
        BaseUIManager::BaseInstance->HalfTimeSpin->Get<HalfTimeSpinScreen>()->Config = {
            .Prizes = std::move(prizes), .Weights = std::move(weights)};
    }
};

// One way a video can go: the store channel, the outcome given to the ads command, and whether the
// offer then pays. The name becomes part of the test's name.
struct Video {
    const char* name;
    const char* channel;
    const char* ads;
    bool pays;
};

class BreakOfferTest : public BreaksTest, public testing::WithParamInterface<Video> {};

TEST_P(BreakOfferTest, PaysOnceForAWatchedVideoAndElseNothing) {
    const Video& video = GetParam();
    options.channel = video.channel;
    Play(fmt::format("ads {}\nmatch Timer City", video.ads));
    WaitFor("getBigger");
    const int level = Level();
    // The second tap must not pay again: a paid offer adds exactly one level.
    DoubleTap("getBigger");
    WaitFor("takeExtraTime");
    EXPECT_EQ(Level(), level + (video.pays ? 1 : 0));

    // At the last moment, so that the offer's own countdown would end while the video plays.
    Play("wait 7.3");
    DoubleTap("takeExtraTime");
    Play("wait 5");
    if (video.pays) {
        // Time alone is not enough, the match must also be running again. Any clock from 24 to 30
        // passes.
        EXPECT_EQ(State()["paused"], false);
        EXPECT_NEAR(State()["clock"].get<int>(), 27, 3);
    } else {
        EXPECT_EQ(State()["state"], "EndGame");
    }
}

INSTANTIATE_TEST_SUITE_P(, BreakOfferTest,
                         testing::Values(Video{"AtOnce", "common", "fail", true},
                                         Video{"Watched", "store", "reward", true},
                                         Video{"Failed", "store", "fail", false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(BreaksTest, ASecondOfferIsShorterAndLapsesByItself) {
    // With half time off, the first break to come is the extra-time offer. It adds 2 seconds and
    // the second one adds 1.
    Configure(R"({"HalfTimeConfig": {"UseHalfTime": false},
                  "ExtraTimeConfig": {"SecondExtraTimeEnabled": true, "ExtraTime": 2, "SecondExtraTime": 1}})");
    Play("match Timer City");
    WaitFor("takeExtraTime");
    Play("tap takeExtraTime");
    EXPECT_EQ(State()["clock"], 2);
    WaitFor("takeExtraTime");
    EXPECT_EQ(TextOf("takeExtraTime"), "Add 1s");
    // Nobody taps this time, so the offer has to close by itself and let the match end.
    Play("wait 8");
    EXPECT_FALSE(IsShown("takeExtraTime"));
    Play("until EndGame 1.5");
}

TEST_F(BreaksTest, EachOfferCountsDownFromTheTop) {
    Configure(R"({"HalfTimeConfig": {"UseHalfTime": false},
                  "ExtraTimeConfig": {"SecondExtraTimeEnabled": true, "ExtraTime": 2}})");
    Play("match Timer City");
    WaitFor("takeExtraTime");
    // Uses up six seconds of the first countdown. The second must start at 8 again and still have
    // about 2 left after six more seconds; a shared countdown would have run out by then.
    Play("wait 6\ntap takeExtraTime");
    WaitFor("takeExtraTime");
    EXPECT_EQ(TextOf("countdown/seconds"), "8");
    Play("wait 6");
    EXPECT_TRUE(IsShown("takeExtraTime")) << "the second offer ran on the first one's countdown";
    Play("until EndGame 4");
}

TEST_F(BreaksTest, TheBreakGivesThePowerUpThatItNames) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 12}})");
    Play("games 6\nmatch Timer City");
    // Set once the match has started and before the break opens, so that the break offers this
    // power-up.
    PowerUpManager::AvailablePoweUp = PowerUpType::MoreTime;
    WaitFor("getBigger");
    EXPECT_EQ(TextOf("getBigger"), "MORE TIME!");
    Play("tap getBigger\nwait 5");
    EXPECT_GT(State()["clock"], 3);
}

TEST_F(BreaksTest, ABreakWithNothingToSayStillHasAWayOn) {
    // Switches off both the message and the video offer, which leaves the plain continue button as
    // the way out.
    Configure(R"({"RemoveHalfTimeConfig": {"IsEnabled": false},
                  "HalfTimeConfig": {"NoMessage": false, "RVToGetBigger": false}})");
    options.channel = "store";
    Play("ads fail\nmatch Timer City");
    WaitFor("continue");
    EXPECT_TRUE(IsShown("playSign"));
    EXPECT_FALSE(IsShown("getBigger") || IsShown("clickToContinue"));
    Play("finish");
}

TEST_F(BreaksTest, TheReelPaysWhatItStopsOnBeforeAnythingCanBeTapped) {
    // Of those with any weight, only the gems can be won here.
    StartWithReel({"coins_15", "key", "gems_7", "sticker_1", "coins_x", "vip", "coins_50"},
                  {0, 99, 1, 99, 99});
    Play("until HalfTimeSpin");
    const int coins = CurrencyV2Controller::Coins();
    const int gems = CurrencyV2Controller::Gems();
    Play("wait 2");
    EXPECT_FALSE(IsShown("continue") || IsShown("getBigger"));

    WaitFor("getBigger");
    // Read before any tap: the prize is already in the wallet when the button appears.
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems + 7);
    const auto shown = engine::ui::FindWidget("slot17/main/quantity");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "x7");
    // The slot with the prize has to stop at the middle of the 540 pixel wide screen.
    EXPECT_NEAR(shown->rect.x + shown->rect.z / 2, 270, 1);

    // Leaving the break and playing the match out must not pay the prize a second time.
    Play("tap getBigger\nuntil Gameplay 1\nfinish");
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems + 7);
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins);
}

TEST_F(BreaksTest, AStickerPrizeGivesAsManyPacksAsItShows) {
    StartWithReel({"sticker_3"}, {1});
    const Stickers& stickers = StickersPort::Connect<Stickers>();
    Play("finish");
    EXPECT_EQ(stickers.packs, 3);
}

TEST_F(BreaksTest, WithNothingToWinThePlainBreakShowsAndBuyingItOffEndsIt) {
    // Both prizes have weight, but the chest room is closed and no sticker event is connected, so
    // the reel has nothing to give.
    StartWithReel({"key", "sticker_3"}, {1, 1});
    WaitFor("halfTime/page/popup/card/continue");
    // Bought while the break is open, which must close it and set the match going again.
    ServiceLocator::SetNoHalfTimePurchased(true);
    EXPECT_EQ(State()["paused"], false);
    EXPECT_FALSE(IsShown("continue"));
}

} // namespace
