/*
 * Kills the player with a chosen power-up on offer and checks what the revive button gives back. A
 * video that pays returns the hole with the boost, one that fails lets the match end, and a double
 * tap counts once.
 */
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/powerups/PowerUpManager.h"
#include "play/PlayTest.h"

using namespace game;

namespace {

class ReviveTest : public PlayTest {
protected:
    /// Returns the level at which the player died.
    int DieWithOffer(PowerUpType offer) {
        // The offer is fixed before the death, so that the revive panel opens with it and not with
        // another.
        PowerUpManager::AvailablePoweUp = offer;
        BaseGameManager::Instance->CurrentHole()->Die(true);
        WaitFor("revive");
        return Player()["level"];
    }

    // Asks for the state afresh on each call, so it tells how things stand after the last command;
    // the player is hole 0.
    Json Player() { return Play("state")["holes"][0]; }
};

TEST_F(ReviveTest, AVideoRevivesWithABoostAndAFailedOneEndsTheMatch) {
    Configure(R"({"GeneralConfig": {"ReviveWithRV": true}})");
    options.channel = "store";
    Play("ads reward\nmatch Timer City");
    // Speed comes with two levels on top of the boost, Shrink with none.
    for (const auto& [offer, levels] : {std::pair(PowerUpType::Speed, 2), {PowerUpType::Shrink, 0}}) {
        const int level = DieWithOffer(offer);
        DoubleTap("revive");
        Play("wait 4");
        EXPECT_EQ(Player()["dead"], false);
        EXPECT_EQ(Player()["level"], level + levels);
        EXPECT_EQ(*PowerUpManager::CurrentPowerUp, offer);
    }

    DieWithOffer(PowerUpType::Bigger);
    // Set while the offer is already open, so it applies to this third video and not to the two
    // before.
    Play("ads fail");
    DoubleTap("revive");
    Play("until EndGame 4");
    EXPECT_EQ(Player()["dead"], true);
}

TEST_F(ReviveTest, ADoubleTapBoostsOnceWhereVideosAreGrantedAtOnce) {
    Configure(R"({"GeneralConfig": {"ReviveWithRV": true}})");
    Play("match Timer City");
    const int level = DieWithOffer(PowerUpType::Bigger);
    DoubleTap("revive");
    Play("wait 1");
    EXPECT_EQ(Player()["dead"], false);
    EXPECT_EQ(Player()["level"], level + 2);
}

} // namespace
