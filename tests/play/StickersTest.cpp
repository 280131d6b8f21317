/*
 * Follows sticker packs with the real album: won in a match or granted directly, opened at the
 * home, turned into stickers, and kept over a restart. A ready pack waits until the home comes to
 * the front, so the tests grant packs and then leave a tab or close a state to set the opening
 * off. The album is reached through its controller's instance, while saved data, coins and events
 * show what was really stored and paid.
 */
#include "engine/scene/World.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "liveops/stickers/InGameStickerPack.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickersPackOpeningPanel.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

using namespace game;

namespace {

using Controller = StickerCollectionsController;
using engine::Ref;
using engine::World;

/// The sticker album with the class defaults, its packs won on the map or at half time.
class Stickers : public PlayTest {
protected:
    // Set in the constructor, before a test's first Play, so that each test runs with short
    // matches.
    Stickers() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 8}})"); }

    static Controller& Album() { return *Controller::Instance; }
    static int Collected() { return Album().CollectedStickersCount(); }

    /// Swallows the pack that the match put on its map, if it put one: true when it did.
    bool SwallowPack() {
        const std::vector<InGameStickerPack*> packs = World::FindAll<InGameStickerPack>();
        if (packs.empty()) {
            return false;
        }
        // Held by Ref because the pack may be destroyed during the loop; both a destroyed pack and
        // an eaten one pass the check after it.
        const Ref<InGameStickerPack> pack = *packs.front();
        BaseGameManager::Instance->CurrentHole()->Object().SetPosition(pack->Object().Position());
        for (int frame = 0; frame < 240 && pack && !pack->IsEaten(); ++frame) {
            Play("wait 0.016");
        }
        EXPECT_TRUE(!pack || pack->IsEaten());
        return true;
    }

    void WaitUntilOpening(StickersPackOpeningPanel::OpeningState state) {
        // With no panel the pointer is null, the loop is skipped and the assertion fails.
        // Otherwise the panel gets up to 100 glances of 0.1 seconds, 10 seconds, to reach the
        // state.
        const StickersPackOpeningPanel* opening = StickersPackOpeningPanel::Instance.Get();
        for (int glance = 0; glance < 100 && opening && opening->State() != state; ++glance) {
            Play("wait 0.1");
        }
        ASSERT_TRUE(opening && opening->IsShowing() && opening->State() == state);
    }

    /// Home from a match, through the opening of whatever packs it won.
    void ComeHome() {
        Play("finish\nhome");
        // A fatal assertion leaves only this helper: the test is marked as failed but goes on with
        // its next line.
        ASSERT_EQ(Play("state")["state"], "Home");
    }
};

TEST_F(Stickers, FromTheSeventhMatchAPackOpensAtHomeAndItsStickerStaysAfterARestart) {
    // Five games behind it make this the sixth match, one too early for a pack.
    Play("games 5\nhome\nmatch Timer City");
    EXPECT_FALSE(SwallowPack()) << "before the seventh game";
    ComeHome();
    int packs = 0;
    // The seventh match has a pack, the eighth has none because one was just swallowed, and the
    // ninth has one again: two packs in three matches.
    for (int match = 0; match < 3; ++match) {
        Play("match Timer City");
        packs += SwallowPack() ? 1 : 0;
        ComeHome();
        EXPECT_EQ(Controller::ReadyPacks(), 0) << "the home opens the pack by itself";
    }
    EXPECT_EQ(packs, 2) << "every other match once a pack is swallowed";
    EXPECT_EQ(Collected(), 2);
    EXPECT_FALSE(TakeEvents("analytics", "new_item").empty());
    const std::string album = Pref(std::string(Controller::COLLECTIONS_KEY)).get<std::string>();
    Quit();
    Play("home");
    EXPECT_EQ(Collected(), 2);
    // The whole saved text is compared, so a sticker lost, added or changed by the restart would
    // show even if the count stayed the same.
    EXPECT_EQ(Pref(std::string(Controller::COLLECTIONS_KEY)).get<std::string>(), album);
}

TEST_F(Stickers, TheLastStickersCompleteTheAlbumForGood) {
    Play("games 9\nhome");
    // Two stickers are missing and two packs follow, so the album is complete only if each pack
    // brings a new sticker and neither a duplicate.
    Album().DebugUnlockAllStickersExceptTwo();
    StickersPort::Get().AddStickerPack("halftime_spin");
    StickersPort::Get().AddStickerPack("halftime_spin");
    // Going to another tab and back brings the home to the front, which opens both packs.
    Play("tap footer/Holes\nwait 0.5\nhome");
    EXPECT_TRUE(Album().IsCompleted());
    const std::string last = Album().Collections().back().collectionId;
    EXPECT_TRUE(Album().IsCollectionCompleted(last));
    EXPECT_FALSE(StickersPort::Get().IsLive()) << "no more packs to win";
    Quit();
    Play("home");
    EXPECT_TRUE(Album().IsCompleted());
}

TEST_F(Stickers, WithTheDailyMissionsOnTheTabTheButtonStillOpensACompleteAlbum) {
    Configure(R"({"DailyMissionsConfig": {"IsEnabled": true}})");
    Play("games 9\nhome");
    Album().DebugUnlockAllStickersExceptTwo();
    StickersPort::Get().AddStickerPack("halftime_spin");
    StickersPort::Get().AddStickerPack("halftime_spin");
    Play("tap footer/Holes\nwait 0.5\nhome");
    ASSERT_TRUE(Album().IsCompleted());
    // The album is completed before the restart, so the button is tried on one that was loaded
    // complete.
    Quit();
    Play("home\ntap stickersButton/stickers\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "StickerCollections");
}

TEST_F(Stickers, TheSecondVersionPaysACollectionOnceHoweverOftenItIsShown) {
    Configure(R"({"StickerCollectionsConfig": {"version": 2}})");
    Play("games 9\nhome");
    Album().DebugUnlockAllStickersExceptTwo();
    const std::string first = Album().Collections().front().collectionId;
    // Read after the unlocking and before the collection is first shown, so the difference is that
    // collection's reward alone.
    const int coins = CurrencyV2Controller::Coins();
    Play(fmt::format("tap footer/Stickers\nwait 0.5\ntap {}\nwait 2", first));
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 300);
    DoubleTap("close");
    // The footer takes no press while it changes tabs.
    Play("home\nwait 0.5");
    // Here the collection is closed 0.3 seconds after it opens and then shown again in full;
    // neither the broken-off showing nor the full one may pay.
    Play(fmt::format("tap footer/Stickers\nwait 0.5\ntap {}\nwait 0.3\ntap close\nwait 0.3", first));
    Play(fmt::format("tap {}\nwait 2", first));
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 300);
    // The restart checks that the payment itself is saved, since the collection is still complete
    // and could pay again.
    Quit();
    Play(fmt::format("home\nwait 0.5\ntap footer/Stickers\nwait 0.5\ntap {}\nwait 2", first));
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 300) << "nor after a restart";
}

TEST_F(Stickers, AVideoPackIsGrantedOnceAndNotWhenTheVideoFails) {
    // A channel whose videos play, and may fail.
    options.channel = "store";
    Play("games 9\nhome");
    StickersPort::Get().AddStickerPack("halftime_spin");
    // Any popup closing brings the home to the front, and with it the ready pack.
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    WaitUntilOpening(StickersPackOpeningPanel::OpeningState::Idle);
    // Continue may be tapped only when the panel rests in Idle, and the watch button only once the
    // pack is Opened, so each tap waits for its state.
    Play("tap continue");
    WaitUntilOpening(StickersPackOpeningPanel::OpeningState::Opened);
    Play("ads fail\ntap watch\nwait 6");
    EXPECT_EQ(Controller::ReadyPacks(), 0) << "a failed video grants nothing";
    // The slowed video is still playing when the second of the two taps arrives.
    Play("ads reward\nads slow 2");
    DoubleTap("watch");
    Play("wait 9");
    // The granted pack stays ready while the panel is open; going home opens it and brings the
    // count back to 0.
    EXPECT_EQ(Controller::ReadyPacks(), 1) << "a second tap while the video plays is not a second video";
    EXPECT_FALSE(IsShown("watch")) << "the button is gone once it has paid";
    Play("home");
    EXPECT_EQ(Controller::ReadyPacks(), 0);
    // One sticker from the pack granted at the start, one from the video's pack.
    EXPECT_EQ(Collected(), 2);
}

} // namespace
