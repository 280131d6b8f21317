/*
 * Runs the Christmas event's controller, panel and side button together on a bare home and checks
 * them through the saves, wallet, analytics names and texts they leave behind. OnHomeShown is the
 * way in: depending on the game count, the saved start and any pending canes, it introduces the
 * event, applies canes, ends the event or only brings the button. Canes travel from the pending
 * save through the panel's animation into the applied count, and prizes are paid at that last
 * step. The tests therefore write saves first, call OnHomeShown next, and then let simulated
 * seconds pass before reading results.
 */
#include "liveops/seasonal_event/SeasonalEventController.h"

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "host/Haptics.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "host/sdk/Toruvan.h"
#include "liveops/seasonal_event/SeasonalEventButtonView.h"
#include "liveops/seasonal_event/SeasonalEventFillbarView.h"
#include "liveops/seasonal_event/SeasonalEventPanelView.h"
#include "liveops/seasonal_event/SeasonalEventPrizeBubbleView.h"
#include "liveops/seasonal_event/SeasonalEventPrizeView.h"
#include "match/core/skins/SkinCatalog.h"
#include "match/core/skins/SkinManager.h"
#include "progression/characters/CharactersController.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using engine::Preferences;
using engine::TimeSpan;
using engine::World;
using Saves = SeasonalEventChristmasPersistenceController;

/// The event on a bare home: the panel, the side button and the controller, over the game's own skins.
class SeasonalEventHome : public CanvasTest {
protected:
    // The members below are built before this body runs, so the loader, state controller and skin
    // manager it uses already exist. The feature flags and game count are set before the
    // controller is added, so whatever it reads while being built is already the tested setup.
    SeasonalEventHome() {
        ABTestLoader::Instance()->Object().SetActive(false);
        FeatureManager::Config().SeasonalEventChristmas.Override(true);
        FeatureManager::Config().StarRoad.Override(false);
        AnalyticsStorageHelper::SetGameCount(7);
        // Keeps the names alone, in the order they are sent, so that Count can tell one sending
        // from two.
        Toruvan::EventTracked.Connect(this,
                                      [this](const AnalyticsEvent& event) { events.push_back(event.name); });
        states.SetCurrentState(GameState::Home);
        panel = canvas->Object().AddChild<SeasonalEventChristmasPanelView>("seasonalEvent");
        button = canvas->Object().AddChild<SeasonalEventButtonView>("seasonalEventSlot");
        std::vector<SkinParameters> christmas;
        // The controller is handed the Christmas skins only, while Skin() looks ids up in the
        // whole catalogue.
        std::ranges::copy_if(skins.Skins, std::back_inserter(christmas), [](const SkinParameters& skin) {
            return skin.eventName == SkinEvent::Christmas;
        });
        controller = panel->Object().Add<SeasonalEventChristmasController>(SeasonalEventController::Setup{
            .panel = *panel, .button = *button, .mapId = "Christmas", .skins = christmas});
        RunFrames();
    }

    /// The first home check, with the introduction closed again.
    void Introduce() {
        // Needs a game count of at least 7 and an event not yet started, or no introduction opens.
        // An ASSERT that fails here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(controller->OnHomeShown());
        RunSeconds(0.5);
        Tap("close");
        RunSeconds(0.5);
    }
    /// Back from a match on the event's map with these canes, until the panel has applied them.
    void BackFromMatch(int pending) {
        // Both the canes and the map flag must be saved before OnHomeShown, which reads them to
        // decide that a match on the event's map has just ended.
        saves.SetPendingCollectibles(pending);
        SeasonalEventController::SetIsPlayingSeasonalEventMap(true);
        ASSERT_TRUE(controller->OnHomeShown());
    }
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(events, name)); }
    const SkinParameters& Skin(std::string_view id) const { return *skins.GetSkinById(id); }
    // A skin's key is built from its index, not its id. Skin() dereferences the lookup, so the id
    // has to be in the catalogue.
    bool OwnsSkinKey(std::string_view id) const {
        return saves.HasKey(Saves::SkinUnlockedKey(Skin(id).skinIndex));
    }

    // Declaration order is construction order: these services come up from top to bottom before
    // the constructor's body, which fills the three empty references further down.
    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();
    AnalyticsController& analytics = World::Create("analytics").Add<AnalyticsController>();
    GameStateController& states = World::Create("states").Add<GameStateController>();
    SkinManager& skins = World::Create("skins").Add<SkinManager>(SkinCatalog::Load().skins);
    CharactersController& characters =
        World::Create("characters").Add<CharactersController>(SkinCatalog::Load().characters);
    engine::Ref<SeasonalEventChristmasPanelView> panel;
    engine::Ref<SeasonalEventButtonView> button;
    engine::Ref<SeasonalEventChristmasController> controller;
    Saves saves;
    std::vector<std::string> events;
};

TEST_F(SeasonalEventHome, TheSeventhGameIntroducesTheEventAndStartsItsWeekThenTheButtonShows) {
    // One game short of the threshold: the check has to refuse without stamping a start, or the
    // week would begin to run before the player has seen the event.
    AnalyticsStorageHelper::SetGameCount(6);
    EXPECT_FALSE(controller->OnHomeShown());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(saves.StartTimestamp(), Saves::NEVER);

    AnalyticsStorageHelper::SetGameCount(7);
    EXPECT_TRUE(controller->OnHomeShown());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(states.CurrentState(), GameState::SeasonalEvent);
    EXPECT_EQ(saves.StartTimestamp(), engine::DateTime::UtcNow().ToUnixSeconds());
    // The week is held as 168 hours, which is 604800 seconds and reads as seven days on the timer.
    EXPECT_EQ(controller->GetEventRemainingSeconds(), 168 * 3600);
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("timer"), "7d 0h");
    EXPECT_FALSE(IsShown("canes")) << "nothing pending";

    Tap("close");
    RunSeconds(0.5);
    EXPECT_EQ(states.CurrentState(), GameState::Home);
    EXPECT_TRUE(button->IsShown());
    // The button shows the next requirement rather than the canes found: with none applied, that
    // is the first milestone's 10.
    EXPECT_EQ(button->AmountText(), "10");
    EXPECT_EQ(Count("SeasEventXmasBtnShown"), 1);
    EXPECT_FALSE(controller->OnHomeShown()) << "a later check only brings the button";
    // The event is sent each time a home check brings the button, so the second check raises the
    // count although the button was already there.
    EXPECT_EQ(Count("SeasEventXmasBtnShown"), 2);
    Tap("seasonalEventButton");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Count("SeasEventXmasBtnTapped"), 1);
    // The button belongs to the home state, so moving to a match hides it without any call to the
    // controller.
    states.SetCurrentState(GameState::Gameplay);
    RunSeconds(0.5);
    EXPECT_FALSE(button->IsShown());
}

TEST_F(SeasonalEventHome, CanesApplyOnlyWhenTheyHaveLandedAndEachMilestonePaysOnce) {
    Introduce();
    // Balances are compared with what was there before, so the test does not depend on what a new
    // wallet holds.
    const int coins = CurrencyV2Controller::Coins();
    const int gems = CurrencyV2Controller::Gems();
    // 250 passes the milestones at 10, 50 and 200 and stops short of 400, so exactly three of the
    // five are reached by one match.
    BackFromMatch(250);
    EXPECT_EQ(Count("SeasEventXmasMapPlayed"), 1);
    EXPECT_FALSE(SeasonalEventController::IsPlayingSeasonalEventMap());
    RunSeconds(5);
    // A game closed now finds its canes still pending and nothing paid.
    EXPECT_EQ(saves.PendingCollectibles(), 250);
    EXPECT_EQ(saves.CollectibleCount(), 0);
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins);
    // The panel's own model runs ahead of the save while canes fly. Only the saved count decides
    // what has been paid, so a game closed here starts over from the same 250 pending.
    EXPECT_GT(panel->Model().currentCollectibles, 0) << "the canes are flying";
    EXPECT_TRUE(panel->IsBlocked());

    RunSeconds(10);
    // Landed: paid and saved in one go, while the milestones' celebrations go on.
    EXPECT_EQ(saves.PendingCollectibles(), 0);
    EXPECT_EQ(saves.CollectibleCount(), 250);
    // The three milestones together pay 25 and 50 coins, 10 gems and two skins. They are paid
    // without a tap, as the panel has been touched by nobody since the match.
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 25 + 50);
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems + 10);
    EXPECT_TRUE(OwnsSkinKey("rudolph"));
    EXPECT_TRUE(OwnsSkinKey("polarbear"));
    // The elf belongs to a later milestone, so its missing key shows that payment stopped at the
    // third.
    EXPECT_FALSE(OwnsSkinKey("elf"));
    EXPECT_EQ(Count("SeasEventXmasMilestoneReached"), 3);

    RunSeconds(20);
    EXPECT_FALSE(panel->IsBlocked());
    // Indices 0 to 2 are the milestones reached; index 3, the one at 400, must still show its
    // prize as unclaimed.
    for (int i = 0; i < 3; ++i) {
        for (const auto& prize : panel->PrizeBubbles()[static_cast<size_t>(i)]->PrizeViews()) {
            EXPECT_TRUE(prize->IsClaimShown()) << "milestone " << i + 1;
        }
    }
    EXPECT_FALSE(panel->PrizeBubbles()[3]->PrizeViews()[0]->IsClaimShown());
    const std::vector<UnlockedSkinModel> owned = controller->UnlockedSkins();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].skin.id, "rudolph");
    EXPECT_EQ(owned[1].skin.id, "polarbear");

    // Reopens the panel with nothing pending and waits longer than the first run of canes took, so
    // that a second payment would have had time to appear.
    Tap("close");
    controller->OnMainMenuButtonClicked();
    RunSeconds(20);
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 75) << "opened again, it pays nothing more";
    EXPECT_EQ(Count("SeasEventXmasMilestoneReached"), 3);
    EXPECT_FALSE(saves.IsEventFinished());
}

TEST_F(SeasonalEventHome, TheBarBuzzesAsItClimbsAndNotBefore) {
    Haptics haptics;
    FeatureManager::Config().AndroidHaptics.Override(true);
    Introduce();
    double elapsed = 0;
    std::optional<double> firstBuzz;
    // Connected after the introduction, so a pop played while that opened or closed is not taken
    // for the bar's. Only the first one is kept.
    haptics.Played.Connect(this, [&](const std::string& name) {
        if (name == "pop" && !firstBuzz) {
            firstBuzz = elapsed;
        }
    });
    BackFromMatch(30);
    // A second for the panel to settle, then half a second of flights before the bar moves.
    std::optional<double> firstClimb;
    // Both times are stamped with the start of the slice they fall in, because elapsed grows only
    // after the checks. A climb during the slice from 1.45 to 1.50 is recorded as 1.45. The limit
    // of 3 seconds ends the loop if either never comes, and the assertions below then fail.
    for (; elapsed < 3 && !(firstBuzz && firstClimb); elapsed += 0.05) {
        RunSeconds(0.05);
        if (!firstClimb && panel->Fillbar().TotalCount() > 0) {
            firstClimb = elapsed;
        }
    }
    ASSERT_TRUE(firstClimb);
    ASSERT_TRUE(firstBuzz);
    EXPECT_GE(*firstClimb, 1.45);
    // The 0.06 allows the buzz to fall one 0.05 slice earlier than the climb, with a little room
    // for rounding.
    EXPECT_GE(*firstBuzz, *firstClimb - 0.06) << "a buzz before the bar has moved";
}

TEST_F(SeasonalEventHome, CrossingTheLastMilestoneEndsTheEventAfterItsCelebration) {
    Introduce();
    // Written straight into the save, so the four earlier milestones are behind the player without
    // being paid. The 20 canes then make 810 and cross only the one at 800.
    saves.SetCollectibleCount(790);
    BackFromMatch(20);
    RunSeconds(4);
    // The finish is saved with the payment, well before the closing text, so leaving during the
    // celebration cannot bring the event back.
    EXPECT_TRUE(saves.IsEventFinished());
    EXPECT_TRUE(OwnsSkinKey("santa"));
    EXPECT_TRUE(OwnsSkinKey("gingerbreadman"));
    EXPECT_FALSE(panel->IsFinishedShown()) << "the closing text waits for the celebration";
    RunSeconds(20);
    EXPECT_TRUE(panel->IsFinishedShown());
    EXPECT_EQ(TextOf("finished"), "The Christmas event is over!");
    EXPECT_FALSE(IsShown("playEvent"));
    Tap("close");
    RunSeconds(0.5);
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(controller->OnHomeShown());
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(SeasonalEventHome, AfterItsWeekTheEventEndsOnceAndLeavesItsPendingCanes) {
    // With no cane applied the event ends silently; with 5 applied the panel opens once to say so.
    // Both passes end in the same saved state.
    for (const auto& [applied, panelOpens] : {std::pair(0, false), std::pair(5, true)}) {
        // Wipes the previous pass's finished mark, and the game count is set again after it,
        // because Introduce needs an event that has never started.
        Preferences::DeleteAll();
        AnalyticsStorageHelper::SetGameCount(7);
        Introduce();
        saves.SetCollectibleCount(applied);
        saves.SetPendingCollectibles(30);
        SeasonalEventController::SetIsPlayingSeasonalEventMap(true);
        // Introduce has stamped a new start in this pass, so jumping the full 168 hours leaves no
        // time remaining whatever the clock read before.
        engine::WallClock::Jump(TimeSpan::FromHours(168));
        EXPECT_FALSE(controller->IsEventActive());
        EXPECT_EQ(controller->OnHomeShown(), panelOpens) << applied;
        EXPECT_TRUE(saves.IsEventFinished());
        EXPECT_FALSE(SeasonalEventController::IsPlayingSeasonalEventMap()) << "the next matches are ordinary";
        RunSeconds(4);
        EXPECT_EQ(saves.PendingCollectibles(), 30) << "pending canes lapse";
        EXPECT_EQ(saves.CollectibleCount(), applied);
        EXPECT_EQ(panel->IsShown(), panelOpens);
        if (panelOpens) {
            // Running out of time has its own closing text, different from the one shown after the
            // last milestone is crossed.
            EXPECT_EQ(TextOf("finished"), "The Christmas event is complete!");
            EXPECT_FALSE(IsShown("playEvent"));
            Tap("close");
            RunSeconds(0.5);
        }
        EXPECT_FALSE(button->IsShown());
        EXPECT_FALSE(controller->OnHomeShown()) << "never again";
        EXPECT_FALSE(panel->IsShown());
    }
}

TEST_F(SeasonalEventHome, WithTheStarRoadACharacterIsUnlockedAndCanBeWornFromItsTab) {
    FeatureManager::Config().StarRoad.Override(true);
    const SkinParameters& elf = Skin("elf");
    // With the star road on, the unlock is recorded with the characters and the skin's own key
    // stays unwritten. UnlockedSkins has to find it there all the same.
    controller->UnlockSkin(elf);
    EXPECT_TRUE(CharactersController::IsCharacterUnlocked("elf"));
    EXPECT_FALSE(OwnsSkinKey("elf"));
    const std::vector<UnlockedSkinModel> owned = controller->UnlockedSkins();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].atRank, 0);
    const auto tab = characters.GetCharactersByCategory(CharacterCategory::StarRoad);
    const auto inTab = [&](std::string_view id) {
        return std::ranges::any_of(tab, [&](const SkinParameters* each) { return each->id == id; });
    };
    EXPECT_TRUE(inTab("elf")) << "left out of the list, yet won";
    EXPECT_FALSE(inTab("santa")) << "not won";
}

// Spaces around a number are dropped and a minus sign is kept, but the kind must match exactly, so
// "Coins" gives nothing. An unknown kind or skin is skipped in silence, while an amount that is no
// number also logs one error.
TEST_F(SeasonalEventHome, PrizeStringsAreReadLenientlyAndTheBadOnesSkipped) {
    const struct {
        std::vector<std::string> segments;
        std::string shown;
        bool logged;
    } cases[] = {
        {{"coins", " 25 "}, "coins 25", false},
        {{"gems", "-3"}, "gems -3", false},
        {{"skin", "santa"}, "skin santa", false},
        {{"skin", "nobody"}, "", false},
        {{"Coins", "5"}, "", false},
        {{"hats", "5"}, "", false},
        {{"coins", "many"}, "", true},
        {{"gems", ""}, "", true},
    };
    for (const auto& c : cases) {
        const auto prize = controller->CreatePrizeFromStringSegments(c.segments);
        std::string shown;
        // A skipped prize is a null pointer, and dynamic_cast on null gives null, so all three
        // branches fall through and the text stays empty.
        if (const auto* coins = dynamic_cast<const CoinsModel*>(prize.get())) {
            shown = fmt::format("coins {}", coins->amount);
        } else if (const auto* gems = dynamic_cast<const GemsModel*>(prize.get())) {
            shown = fmt::format("gems {}", gems->amount);
        } else if (const auto* skin = dynamic_cast<const SkinModel*>(prize.get())) {
            shown = "skin " + skin->skin.id;
        }
        EXPECT_EQ(shown, c.shown) << c.segments[0] << ":" << c.segments[1];
        // Reading the errors also empties the list, which is why each case can expect its own
        // count.
        EXPECT_EQ(TakeErrors().size(), c.logged ? 1u : 0u) << c.segments[0] << ":" << c.segments[1];
    }
    // Entries are trimmed and split at the colon, and exactly two parts are accepted. "coins:1:2"
    // has three and "gems" has one, so the 7 coins and the elf remain. The milestone index counts
    // from 0, so 1 reads this second list.
    config.seasonalEventChristmasConfig.prizesMilestone2 = {" coins: 7 ", "coins:1:2", "gems", "skin:elf"};
    EXPECT_EQ(controller->CreatePrizesForMilestone(1).size(), 2u);
    EXPECT_EQ(TakeErrors().size(), 2u) << "the two malformed entries";
    EXPECT_TRUE(controller->CreatePrizesForMilestone(5).empty()) << "no list of that name: no prizes";
}

TEST_F(SeasonalEventHome, ABubbleShowsOnlyItsLatestPrizesAndTheButtonItsNextMilestone) {
    controller->ShowPanel();
    RunSeconds(0.5);
    SeasonalEventPrizeBubbleView& bubble = *panel->PrizeBubbles()[0];
    EXPECT_EQ(bubble.PrizeViews().size(), 1u);
    // The last milestone has four prizes and the first has one, so a view left over from the old
    // content would make the list five long.
    bubble.SetContent(controller->GetCurrentState().milestones[4], 0, true);
    EXPECT_EQ(bubble.PrizeViews().size(), 4u) << "the views it replaced are gone from its list";
    // Gives the replaced views a frame to be destroyed. The check below then tests each reference
    // before using it, so a dead one still in the list fails the test.
    RunFrames();
    EXPECT_TRUE(std::ranges::all_of(bubble.PrizeViews(),
                                    [](const auto& view) { return view && view->IsClaimShown(); }));

    // The fill covers only the stretch between two milestones: 30 lies halfway from 10 to 50,
    // giving 0.5, and 200 has just begun the stretch to 400, giving 0. Past the end, the button
    // stays at the last requirement with a full bar.
    for (const auto& [applied, text, fill] : {std::tuple(0, "10", 0.0f), std::tuple(30, "50", 0.5f),
                                              std::tuple(200, "400", 0.0f), std::tuple(900, "800", 1.0f)}) {
        SeasonalEventModel model = controller->GetCurrentState();
        model.currentCollectibles = applied;
        button->SetProgress(model);
        EXPECT_EQ(button->AmountText(), text) << applied;
        EXPECT_FLOAT_EQ(button->FillValue(), fill) << applied;
    }
}

} // namespace
} // namespace game
