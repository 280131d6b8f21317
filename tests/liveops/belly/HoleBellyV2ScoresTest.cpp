/*
 * Checks the belly's score log and the two screens that show it. TrackAdditionalScore adds one
 * slice per match to a text under SCORE_KEY in Preferences; LoadScoreData reads it back,
 * DecreaseProgressBy spends it from the newest end, and Progress turns slices into a fraction. An
 * added slice also raises pending flags for the main menu and the interior. With the fixture's
 * settings a slice is 550 of 6600, so twelve fill the belly.
 */
#include "liveops/belly/HoleBellyV2Scores.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/belly/HoleBellyV2InteriorScreen.h"
#include "liveops/belly/HoleBellyV2MainMenuScreen.h"
#include "liveops/belly/HoleBellyV2PersistenceController.h"
#include "liveops/belly/HoleBellyV2PowerupView.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using engine::Preferences;
using engine::World;

class HoleBellyV2ScoresTest : public CanvasTest {
protected:
    // Member initialisers run before this body, so the loader and its config already exist here.
    HoleBellyV2ScoresTest() {
        ABTestLoader::Instance()->Object().SetActive(false);
        config.holeBellyV2Config.isEnabled = true;
    }

    // Progress works on fractions, so each stored amount is divided by the total: 550 / 6600 is
    // one twelfth. The model list stays empty because Progress is tested without it.
    static std::vector<ConcreteScoreModel> Concrete() {
        std::vector<ConcreteScoreModel> scores;
        for (const ScoreModel& score : HoleBellyV2Scores::LoadScoreData()) {
            scores.push_back(
                {static_cast<float>(score.p) / HoleBellyV2Scores::TotalScoreAmount(), score, {}});
        }
        return scores;
    }
    // The points run 0, 1000, 2000 and so on, to show that they do not affect the slice size. Even
    // matches are City, odd ones Farm.
    static void Track(int matches) {
        for (int i = 0; i < matches; ++i) {
            HoleBellyV2Scores::TrackAdditionalScore(i * 1000, i % 2 ? "Farm" : "City");
        }
    }
    // Clears through a controller of its own, while the test reads through another, so the flags
    // have to be shared and not kept per instance.
    static void ClearFlags() {
        HoleBellyV2PersistenceController flags;
        flags.SetHasPendingNewObjectsForMainMenu(false);
        flags.SetHasPendingNewObjectsForInterior(false);
    }

    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();
};

TEST_F(HoleBellyV2ScoresTest, TwelveMatchesFillTheBellyExactlyWhateverTheirPoints) {
    Track(12);
    // The first 43 characters pin the stored field names and their order, which logs already saved
    // on a device depend on. They end inside the second slice, so they also show that slices are
    // appended oldest first.
    EXPECT_EQ(Preferences::GetString(HoleBellyV2Scores::SCORE_KEY).substr(0, 43),
              R"({"scoreModels":[{"p":550,"m":"City"},{"p":5)");
    EXPECT_EQ(HoleBellyV2Scores::LoadScoreData().size(), 12u);
    // Compared exactly, without tolerance: twelve rounded twelfths must still come out as a full
    // 1.
    EXPECT_EQ(HoleBellyV2Scores::Progress(Concrete(), true), 1.0f);
    EXPECT_FLOAT_EQ(HoleBellyV2Scores::Progress(Concrete(), false), 11.0f / 12);
    HoleBellyV2PersistenceController flags;
    EXPECT_TRUE(flags.HasPendingNewObjectsForMainMenu());
    EXPECT_TRUE(flags.HasPendingNewObjectsForInterior());

    // The flags are lowered first, so that a thirteenth match raising them again would show.
    ClearFlags();
    Track(1);
    EXPECT_EQ(HoleBellyV2Scores::LoadScoreData().size(), 12u) << "a full belly takes nothing more";
    EXPECT_FALSE(flags.HasPendingNewObjectsForMainMenu());
}

TEST_F(HoleBellyV2ScoresTest, NothingIsAddedWhileTheBellyIsOffOrNotYetDue) {
    struct Case {
        bool enabled;
        int firstTimeAppearance;
        int gamesToFill;
    };
    // One condition fails in each case: the belly is off, its first appearance at 3 is not
    // reached, or 0 games to fill leaves no slice size to work out.
    for (const Case& c : {Case{false, 0, 12}, Case{true, 3, 12}, Case{true, 0, 0}}) {
        config.holeBellyV2Config = {.isEnabled = c.enabled,
                                    .firstTimeAppearance = c.firstTimeAppearance,
                                    .gamesToFillCompletely = c.gamesToFill};
        Track(1);
        EXPECT_TRUE(HoleBellyV2Scores::LoadScoreData().empty()) << c.enabled << " " << c.firstTimeAppearance;
        EXPECT_FALSE(HoleBellyV2PersistenceController().HasPendingNewObjectsForMainMenu());
    }
}

TEST_F(HoleBellyV2ScoresTest, AClaimOfAThirdTakesTheFourNewestSlices) {
    struct Case {
        int slices;
        float claim;
        std::vector<int> left;
    };
    // A claim is a share of 6600. A third is 2200, or four slices, so 12 leave 8 and 5 leave 1. A
    // claim of 1.5 exceeds what is there and empties the log without going below zero. 0.05 is
    // 330, which cuts the newest 550 down to 220.
    for (const Case& c : {Case{12, 0.33333334f, std::vector<int>(8, 550)}, Case{5, 0.33333334f, {550}},
                          Case{3, 1.5f, {}}, Case{2, 0.05f, {550, 220}}}) {
        Preferences::DeleteKey(HoleBellyV2Scores::SCORE_KEY);
        Track(c.slices);
        HoleBellyV2Scores::DecreaseProgressBy(c.claim);
        std::vector<int> left;
        for (const ScoreModel& score : HoleBellyV2Scores::LoadScoreData()) {
            left.push_back(score.p);
        }
        EXPECT_EQ(left, c.left) << c.slices << " slices less " << c.claim;
    }
}

TEST_F(HoleBellyV2ScoresTest, ABrokenLogReadsAsEmptyAndTheNextMatchStartsAFreshOne) {
    Preferences::SetString(HoleBellyV2Scores::SCORE_KEY, "{not json");
    EXPECT_TRUE(HoleBellyV2Scores::LoadScoreData().empty());
    Track(1);
    EXPECT_EQ(HoleBellyV2Scores::LoadScoreData().size(), 1u);
    TakeErrors();
}

TEST_F(HoleBellyV2ScoresTest, ProgressOfAnEmptyOrSingleLogLeavesTheNewestOut) {
    EXPECT_EQ(HoleBellyV2Scores::Progress({}, false), 0);
    Track(1);
    // The single slice is the newest, so leaving it out gives 0.
    EXPECT_EQ(HoleBellyV2Scores::Progress(Concrete(), false), 0);
    EXPECT_FLOAT_EQ(HoleBellyV2Scores::Progress(Concrete(), true), 550.0f / 6600);
}

/// At most one badge changes per call, "new" before "full".
TEST_F(HoleBellyV2ScoresTest, BadgesChangeOneAtATime) {
    auto& screen = canvas->Object().AddChild<HoleBellyV2MainMenuScreen>("bellyButton");
    RunFrames();
    screen.SetIndicatorsEnabled(true, false, true);
    EXPECT_TRUE(screen.SetIndicatorsEnabled(true, false, false).IsResolved()) << "nothing to change";
    // Asks for two changes, "new" off and "full" on, and gets the first alone. The same call has
    // to be made again to bring in the second.
    screen.SetIndicatorsEnabled(false, true, false);
    RunSeconds(0.3);
    EXPECT_FALSE(screen.IsNewShown());
    EXPECT_FALSE(screen.IsFullShown());
    screen.SetIndicatorsEnabled(false, true, false);
    RunSeconds(0.3);
    EXPECT_TRUE(screen.IsFullShown());
}

TEST_F(HoleBellyV2ScoresTest, PowerupsUnlockAtEachThirdAndALockedOneRaisesNothing) {
    auto& screen = canvas->Object().AddChild<HoleBellyV2InteriorScreen>("belly");
    RunFrames();
    int claims = 0;
    screen.Claim.Connect(&screen, [&claims](HoleBellyV2PowerupView&, float cost) {
        EXPECT_EQ(cost, 0.33333334f);
        ++claims;
    });
    screen.SetInteriorPanelEnabled(true);
    // A power-up opens once progress reaches its third: 0.5 passes one third, 0.6666667 just
    // reaches two, and 1 reaches all three.
    for (const auto& [progress, unlocked] :
         std::vector<std::pair<float, int>>{{0.5f, 1}, {0.6666667f, 2}, {1, 3}}) {
        screen.SetProgress(progress);
        int enabled = 0;
        for (const auto& view : screen.PowerupViews()) {
            enabled += view->IsEnabled();
        }
        EXPECT_EQ(enabled, unlocked) << progress;
    }
    // 0.2 is below the first third, so even the first power-up is locked and the tap must not
    // reach Claim. At 0.4 one is open, and the next tap gives the single claim.
    screen.SetProgress(0.2f);
    RunFrames();
    TapAt(screen.PowerupViews()[0]->GetRect().ScreenArea().Center());
    EXPECT_EQ(claims, 0);
    screen.SetProgress(0.4f);
    Tap("magnet");
    EXPECT_EQ(claims, 1);
}

} // namespace
} // namespace game
