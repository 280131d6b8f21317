#include "liveops/special_mode/RvForSpecialModePopupController.h"

#include "engine/scene/World.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/state/GameStateController.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using engine::World;

/// The popup on a bare home, without a home to start the match: every start counts as refused as soon as it
/// has been asked for.
class RvForSpecialModePopupControllerTest : public CanvasTest {
protected:
    RvForSpecialModePopupControllerTest() {
        // Switched off once found, so that its wait for the game's SDK never loads the home.
        ABTestLoader::Instance()->Object().SetActive(false);
        popup = World::Create("home").AddChild<RvForSpecialModePopupController>("specialMode");
        RunFrames();
    }

    void Show() {
        popup->Show([this] {
            ++starts;
            startedIn = Mode();
        });
        RunSeconds(0.5);
    }
    static std::string_view Mode() { return GameModeManager::Instance->CurrentMode().id; }

    ABTestLoader& loader = World::Create("loader").Add<ABTestLoader>();
    GameStateController& states = World::Create("states").Add<GameStateController>();
    GameModeManager& modes = World::Create("modes").Add<GameModeManager>();
    engine::Ref<RvForSpecialModePopupController> popup;
    int starts = 0;
    /// The mode as the match was started.
    std::string startedIn;
};

TEST_F(RvForSpecialModePopupControllerTest, AVideoNotWatchedChangesNothingAndNoThanksStartsTheModeThereWas) {
    Show();
    EXPECT_EQ(states.CurrentState(), GameState::RVforSpecialMode);
    popup->OnVideoRewarded(false);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(popup->IsShown()) << "the offer stands";

    popup->CALLBACK_BUTTON_Skip();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startedIn, GameModeManager::TIMER);
    EXPECT_FALSE(popup->IsShown());
    // A video that answers after "no thanks" has nothing left to buy.
    popup->OnVideoRewarded(true);
    popup->CALLBACK_BUTTON_Skip();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Mode(), GameModeManager::TIMER);
    RunFrames();
    EXPECT_EQ(states.CurrentState(), GameState::Home) << "with the start refused, the home is back in front";
}

TEST_F(RvForSpecialModePopupControllerTest,
       AWatchedVideoPlaysTheModeOnOfferOnceAndTheNextPopupOffersTheOther) {
    Show();
    ASSERT_EQ(popup->CurrentModeIndex(), 0);
    popup->OnVideoRewarded(true);
    popup->OnVideoRewarded(true);
    popup->CALLBACK_BUTTON_Skip();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startedIn, GameModeManager::BATTLE_ROYALE);
    RunSeconds(0.5);
    EXPECT_EQ(Mode(), GameModeManager::TIMER) << "the start was refused: the mode there was is back";
    EXPECT_FALSE(popup->IsShown());

    Show();
    ASSERT_EQ(popup->CurrentModeIndex(), 1);
    popup->OnVideoRewarded(true);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(startedIn, GameModeManager::SPEED_RUN);
}

} // namespace
} // namespace game
