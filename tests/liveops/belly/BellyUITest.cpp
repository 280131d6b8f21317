/*
 * Shows the belly screen at different fill levels and checks which tiers are lit at which time,
 * then that a dim tier can't be claimed. Lighting runs on a timer begun by Show, so each check
 * depends on both the fill and the seconds run since.
 */
#include "liveops/belly/BellyUI.h"

#include "engine/scene/World.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "liveops/belly/TierView.h"
#include "match/core/powerups/PowerUpManager.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using engine::World;

class BellyUITest : public CanvasTest {
protected:
    // The members below are created before this body runs, and no frame has passed yet, so the
    // loader is switched off before its start.
    BellyUITest() { loader.Object().SetActive(false); }

    /// Which tiers are lit, from the first.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& tier : screen.tiers) {
            lit.push_back(tier->IsLit());
        }
        return lit;
    }

    // The loader and the states are declared ahead of the screen because members are created in
    // this order.
    ABTestLoader& loader = World::Create("loader").Add<ABTestLoader>();
    GameStateController& states = World::Create("states").Add<GameStateController>();
    BellyUI& screen = World::Create("bellyScreen").Add<BellyUI>();
};

TEST_F(BellyUITest, TiersLightOneAfterAnotherAsFarAsTheBellyIsFull) {
    RunFrames(1);
    EXPECT_FALSE(screen.IsShowing());
    // With the small improvements the first tier lights 1.175 s after the screen shows, each next 0.7 s
    // later.
    for (const auto& [fill, after, lit] :
         {std::tuple{0.25f, 1.0, std::vector<bool>{false, false, false, false}},
          {0.25f, 1.3, std::vector<bool>{true, false, false, false}},
          {0.24f, 4.0, std::vector<bool>{false, false, false, false}},
          {0.6f, 4.0, std::vector<bool>{true, true, false, false}},
          {1.0f, 1.5, std::vector<bool>{true, false, false, false}},
          {1.0f, 4.0, std::vector<bool>{true, true, true, true}}}) {
        // Called again without Hide in between, so each Show must dim the tiers and start the
        // timing over. A quarter lights one tier and 0.24 none; 0.6 passes a half but not three
        // quarters. When full, 1.5 s comes before the second tier at 1.875 s, and 4 s comes after
        // the fourth at 3.275 s.
        screen.Show(fill);
        RunSeconds(after);
        EXPECT_TRUE(screen.IsShowing());
        EXPECT_EQ(Lit(), lit) << fill << " after " << after << " s";
    }
    screen.Hide();
    EXPECT_FALSE(screen.IsShowing());
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false}));
}

/// A lit tier's video is played through in the play test of the belly.
TEST_F(BellyUITest, ADimTierTakesNoClaim) {
    // Known values for the score and the power-up, so that a claim going through would show in
    // either.
    PlayerData::Instance().scoreInBelly = 700;
    PowerUpManager::AvailablePoweUp = PowerUpType::None;
    screen.Show(0.3f);
    RunSeconds(2);
    // Confirms that time enough has passed for lighting and that the first tier alone is lit;
    // otherwise the tap below would prove nothing.
    ASSERT_EQ(Lit(), (std::vector<bool>{true, false, false, false}));
    Tap("Shrink/tier/claim");
    RunSeconds(0.5);
    EXPECT_EQ(PlayerData::Instance().scoreInBelly, 700);
    EXPECT_EQ(*PowerUpManager::AvailablePoweUp, PowerUpType::None);
}

} // namespace
} // namespace game
