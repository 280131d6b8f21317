/*
 * Follows the second special offer from its start at home to its end and to the next one. The
 * fixture builds the loader, skins, maps, button and offer; a test then changes the game state,
 * the clock or what the player owns. What happened is read from the current state, the button and
 * the offer's counter and date.
 */
#include "progression/offers/SpecialOfferV2Controller.h"

#include "engine/core/WallClock.h"
#include "engine/scene/World.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "match/core/skins/SkinManager.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using engine::World;

/// The second version on a bare home: two skins and one map, and a game played in this run.
class SpecialOfferControllerTest : public CanvasTest {
protected:
    SpecialOfferControllerTest() {
        // Switched off once found, so that its wait for the game's SDK never loads the home.
        ABTestLoader::Instance()->Object().SetActive(false);
        loader.specialOfferV2Config.SkinIds = {21, 26};
        loader.specialOfferV2Config.MapIds = {"Mars"};
        std::vector<SkinParameters> skins{{.skinIndex = 21}, {.skinIndex = 26}};
        World::Create("skins").Add<SkinManager>(std::move(skins));
        MapList maps{std::make_shared<MapParameters>(MapParameters{.id = "Mars", .gameScene = "Mars"})};
        World::Create("maps").Add<MapManager>(MapParametersConfig(maps, maps));
        PlayerData::Instance().CurrentSessionPlayedGamesCount = 1;
        canvas->Object().AddChild<SpecialOfferV2ButtonController>("button");
        // Made after the settings, skins, maps and button, and given frames to start before a test
        // changes the state.
        offer = World::Create("offer").AddChild<SpecialOfferV2Controller>("specialOfferV2");
        RunFrames();
    }

    void ComeHome() {
        // The state alone is not enough: the offer needs time to pass before it opens, and it then
        // replaces Home with its own state.
        states.SetCurrentState(GameState::Home);
        RunSeconds(1);
    }
    static SpecialOfferV2ButtonController& Button() { return *SpecialOfferV2ButtonController::Instance; }

    ABTestLoader& loader = World::Create("loader").Add<ABTestLoader>();
    GameStateController& states = World::Create("states").Add<GameStateController>();
    engine::Ref<SpecialOfferV2Controller> offer;
};

TEST_F(SpecialOfferControllerTest, AnOfferStartsOnlyAtHomeAndOncePerRate) {
    states.SetCurrentState(GameState::Gameplay);
    EXPECT_FALSE(offer->CurrentOffer());
    ComeHome();
    EXPECT_EQ(states.CurrentState(), GameState::SpecialOfferV2);
    EXPECT_EQ(offer->CurrentOffer()->skinId, 21);
    EXPECT_EQ(offer->Counter(), 1);
    offer->Hide();
    RunSeconds(1);
    EXPECT_EQ(states.CurrentState(), GameState::Home) << "a running offer opens only once";
    EXPECT_TRUE(Button().IsShown());

    // Past its end but within the day: no new one.
    engine::WallClock::Jump(engine::TimeSpan::FromMinutes(30));
    ComeHome();
    EXPECT_FALSE(Button().IsShown());
    EXPECT_EQ(states.CurrentState(), GameState::Home);
    // Together with the half hour above this is more than a day since the start. The counter now
    // stands at 1, which picks the second skin of {21, 26}.
    engine::WallClock::Jump(engine::TimeSpan::FromHours(24));
    ComeHome();
    EXPECT_EQ(states.CurrentState(), GameState::SpecialOfferV2);
    EXPECT_EQ(offer->CurrentOffer()->skinId, 26) << "the next step of the rotation";
}

TEST_F(SpecialOfferControllerTest, ARunningOfferWhoseCharacterWasWonHidesItsButton) {
    // With one skin in the list there is no other to fall back on once 21 is won, so the running
    // offer ends although its time is not up.
    loader.specialOfferV2Config.SkinIds = {21};
    ComeHome();
    offer->Hide();
    RunSeconds(1);
    ASSERT_TRUE(Button().IsShown());
    PlayerData::Instance().SetSkinUnlocked(21);
    ComeHome();
    EXPECT_FALSE(Button().IsShown());
    EXPECT_FALSE(offer->CurrentOffer());
}

TEST_F(SpecialOfferControllerTest, NoCharacterLeftMeansNoOfferAndNothingSpent) {
    PlayerData::Instance().SetSkinUnlocked(21);
    PlayerData::Instance().SetSkinUnlocked(26);
    ComeHome();
    EXPECT_EQ(states.CurrentState(), GameState::Home);
    // A try that finds no character leaves both counter and date untouched, so it uses up neither
    // a step of the rotation nor the day's offer.
    EXPECT_EQ(offer->Counter(), 0);
    EXPECT_EQ(offer->LastOfferShowDate(), engine::DateTime::MinValue());
}

} // namespace
} // namespace game
