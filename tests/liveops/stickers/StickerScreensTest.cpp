/*
 * Drives the sticker screens as a player would, with taps and simulated seconds, and checks what
 * they show, what they pay and which game state they leave. Build makes the controller first and
 * then the screens, so the saves a test needs must be written before it. Packs become ready
 * through the controller and are opened one by one on the opening screen; opened stickers then
 * show in the album and on their collection's page. The waits match the lengths of the animations
 * and have to change with them.
 */
#include "foundation/ports/StorePort.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "liveops/stickers/PurchaseStickersButton.h"
#include "liveops/stickers/StickerCollectionPanel.h"
#include "liveops/stickers/StickerCollectionsPanel.h"
#include "liveops/stickers/StickerFixture.h"
#include "liveops/stickers/StickerView.h"
#include "liveops/stickers/StickersCollectionView.h"
#include "liveops/stickers/StickersPackOpeningPanel.h"

namespace game {
namespace {

using engine::World;
using Controller = StickerCollectionsController;
using OpeningState = StickersPackOpeningPanel::OpeningState;

class FakeStore final : public StorePort {
public:
    int opened = 0;

    bool Exists() const override { return true; }
    // The comma operator counts the call and then returns true; the callback for closing is not
    // run.
    bool OpenStore(GameState /*from*/, std::function<void()> /*closed*/) override { return ++opened, true; }
};

/// The album and a collection's page over a bare home, with the opening screen above them.
class StickerScreens : public StickerFixture {
protected:
    void Build() {
        controller = &Make();
        album = &World::Create("album").Add<StickerCollectionsPanel>();
        page = &World::Create("page").Add<StickerCollectionPanel>();
        album->SetCollectionPanel(page);
        opening = &World::Create("opening").Add<StickersPackOpeningPanel>();
        RunFrames();
    }

    const StickersCollectionView& Tile(std::string_view id) const {
        for (const engine::Ref<StickersCollectionView>& view : album->Views()) {
            if (view->CollectionId() == id) {
                return *view;
            }
        }
        // A reference cannot be empty, so an unknown id throws, which fails the test and names the
        // id.
        throw std::out_of_range(std::string(id));
    }

    /// Taps the opening screen through one pack, from its entry to its sticker shown.
    void OpenShownPack() {
        RunSeconds(1.3);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(opening->State(), OpeningState::Idle);
        Tap("continue");
        EXPECT_EQ(opening->State(), OpeningState::Opening);
        RunSeconds(3.9);
        ASSERT_EQ(opening->State(), OpeningState::Opened);
    }

    /// The statistics of the tiles go through it.
    DesktopJavaSide java{"common"};
    Controller* controller = nullptr;
    StickerCollectionsPanel* album = nullptr;
    StickerCollectionPanel* page = nullptr;
    StickersPackOpeningPanel* opening = nullptr;
};

TEST_F(StickerScreens, TheAlbumShowsEachCollectionsCountAndOnlyUnlockedTilesOpenTheirPage) {
    Save({{"a", 9}, {"b", 0}});
    Build();
    album->Show(0);
    RunSeconds(0.5);
    EXPECT_EQ(states.CurrentState(), GameState::StickerCollections);
    EXPECT_EQ(Tile("a").CountText().Text(), "Complete!");
    EXPECT_EQ(Tile("b").CountText().Text(), "0/9");
    EXPECT_TRUE(Tile("c").IsLocked());

    Tap("c");
    RunSeconds(0.5);
    EXPECT_FALSE(page->IsShown()) << "a locked tile takes no tap";
    Tap("b");
    RunSeconds(0.5);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(page->CollectionId(), "b");
    EXPECT_EQ(page->Bar().TextLabel().Text(), "0/9");
    EXPECT_EQ(states.CurrentState(), GameState::StickerCollections) << "the page keeps the album's state";
    Tap("close");
    RunSeconds(0.5);
    EXPECT_TRUE(album->IsShown() && !page->IsShown()) << "back to the album";
    Tap("close");
    RunSeconds(0.5);
    EXPECT_EQ(states.CurrentState(), GameState::Home);
}

TEST_F(StickerScreens, ANewStickerPlaysItsRevealOnceAndMissingOnesAreSilhouettes) {
    Build();
    controller->AddStickerPack("video");
    std::string collectionId;
    // The draw decides the collection, so its id is kept for the tile and the page below. The
    // result is dereferenced directly, which needs something to be drawable: here a pack was just
    // added and no album was saved.
    const std::string stickerId = controller->GetNextSticker(collectionId)->stickerId;
    controller->OpenPack();
    album->Show(0);
    RunSeconds(0.5);
    EXPECT_TRUE(Tile(collectionId).HasBadge());
    album->NavigateToCollection(collectionId);
    RunSeconds(2);
    EXPECT_FALSE(controller->HasNewSticker()) << "the reveal has been seen";
    int silhouettes = 0;
    for (const engine::Ref<StickerView>& cell : page->Cells()) {
        silhouettes += cell->ShowsSilhouette() ? 1 : 0;
    }
    EXPECT_EQ(silhouettes, 8);
    EXPECT_EQ(page->Bar().TextLabel().Text(), "1/9");
    Tap("close");
    RunSeconds(0.5);
    EXPECT_FALSE(Tile(collectionId).HasBadge());
}

TEST_F(StickerScreens, TheSecondVersionPaysACompleteCollectionOnceAndTheFirstNever) {
    Save({{"a", 9}});
    Build();
    CurrencyV2Controller::SetCoins(0);
    album->Show(0);
    album->NavigateToCollection("a");
    RunSeconds(3);
    EXPECT_EQ(CurrencyV2Controller::Coins(), 0) << "the first version has no reward";
    EXPECT_FALSE(page->ShowsReward());

    config.stickerCollectionsConfig.version = 2;
    for (int showing = 0; showing < 2; ++showing) {
        page->Initialize("a");
        page->Show();
        RunSeconds(0.5);
    }
    // The two showings took half a second each, so the first is 1.0 seconds old here, still short
    // of 1.4. The next 1.5 seconds bring them to 2.5 and 2.0, past the mark for both, and a
    // payment for each showing would give 600.
    EXPECT_EQ(CurrencyV2Controller::Coins(), 0) << "not before 1.4 seconds";
    RunSeconds(1.5);
    EXPECT_EQ(CurrencyV2Controller::Coins(), 300) << "two showings, one payment";
    EXPECT_TRUE(controller->IsCollectionRedeemed("a"));
    page->Initialize("a");
    RunSeconds(2);
    EXPECT_EQ(CurrencyV2Controller::Coins(), 300);
    EXPECT_TRUE(page->ShowsRewardCollected());
}

TEST_F(StickerScreens, ThePurchaseSpendsOnlyGemsThePlayerHas) {
    config.stickerCollectionsConfig.version = 2;
    FakeStore& store = StorePort::Connect<FakeStore>();
    Build();
    // One gem short of the price of 15, so the press opens the store and takes nothing.
    CurrencyV2Controller::SetGems(14);
    album->Show(0);
    RunSeconds(0.5);
    Tap("buy");
    RunSeconds(0.5);
    EXPECT_EQ(store.opened, 1);
    EXPECT_EQ(CurrencyV2Controller::Gems(), 14);
    EXPECT_EQ(Controller::ReadyPacks(), 0);

    CurrencyV2Controller::SetGems(30);
    album->Show(0);
    RunSeconds(0.5);
    Tap("buy");
    // A second press as the album fades out buys nothing more.
    World::FindAll<PurchaseStickersButton>().front()->CALLBACK_BUTTON_OnPurchasePressed();
    // The purchase takes 15 of the 30 gems. The 15 left would have paid for a second one, so the
    // balance shows that the second press was ignored and not that the gems ran out.
    EXPECT_EQ(CurrencyV2Controller::Gems(), 15);
    EXPECT_EQ(Controller::ReadyPacks(), 3);
    EXPECT_TRUE(opening->IsShowing());
    EXPECT_EQ(states.CurrentState(), GameState::StickerPackOpening);
}

TEST_F(StickerScreens, ThreeReadyPacksOpenOneAfterAnotherAndTheLastCloses) {
    Build();
    controller->PurchaseStickersPacks(3, "test");
    opening->Show();
    for (int pack = 3; pack > 0; --pack) {
        EXPECT_EQ(opening->State(), OpeningState::Enter);
        Tap("continue");
        EXPECT_EQ(opening->State(), OpeningState::Enter) << "a tap while it flies in is ignored";
        OpenShownPack();
        EXPECT_EQ(Controller::ReadyPacks(), pack - 1);
        // Rarities 0 to 3 show as many stars as their number. Clamping alters any other value,
        // such as 4 to 3, so the comparison fails and no star is expected.
        EXPECT_EQ(opening->StarsShown(),
                  std::clamp(opening->Rarity(), 0, 3) == opening->Rarity() ? opening->Rarity() : 0);
        Tap("continue");
    }
    EXPECT_FALSE(opening->IsShowing());
    EXPECT_EQ(states.CurrentState(), GameState::Home);
    EXPECT_EQ(controller->CollectedStickersCount(), 3);
}

TEST_F(StickerScreens, TheStickerThatCompletesTheAlbumEndsTheChainAndRareStarsAreCapped) {
    // Only the ninth sticker of d is missing, so the single draw must complete the album.
    Save({{"a", 9}, {"b", 9}, {"c", 9}, {"d", 8}}, {"c", "d"});
    Build();
    controller->AddStickerPack("test");
    EXPECT_EQ(Controller::ReadyPacks(), 1);
    // Writing the count directly leaves one pack ready after the album is complete, the case in
    // which the screen must close instead of bringing in another pack.
    engine::Preferences::SetInt(Controller::PACKS_READY_KEY, 2);
    opening->Show();
    OpenShownPack();
    EXPECT_TRUE(controller->IsCompleted());
    Tap("continue");
    EXPECT_FALSE(opening->IsShowing()) << "a pack still counted ready has nothing to give";

    // With c and d locked again, s5 of b is the one sticker left to draw, and its rarity is 4. The
    // save is written before Reboot and Build so that the new controller starts from it.
    Save({{"a", 9}, {"b", 9}}, {}, {"b/s5"});
    Reboot();
    Build();
    controller->AddStickerPack("test");
    opening->Show();
    OpenShownPack();
    EXPECT_EQ(opening->Rarity(), 4);
    EXPECT_EQ(opening->StarsShown(), 0) << "rarity 4 shows no star";
}

TEST_F(StickerScreens, WithNothingToDrawTheOpeningStaysShut) {
    // Both open collections are full and the other two are locked, so the pack has nothing to give
    // and must stay counted as ready.
    Save({{"a", 9}, {"b", 9}});
    Build();
    controller->AddStickerPack("test");
    opening->Show();
    EXPECT_FALSE(opening->IsShowing());
    EXPECT_EQ(Controller::ReadyPacks(), 1);
}

} // namespace
} // namespace game
