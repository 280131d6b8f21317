#include "play/PlayTest.h"

#include "engine/scene/World.h"
#include "liveops/stickers/InGameStickerPack.h"
#include "liveops/stickers/StickerCollectionInGameUI.h"
#include "match/core/BaseGameManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/flow/breaks/HalfTimeSpinScreen.h"

namespace {

using namespace engine;
using namespace game;

/// The collections' service as far as a match needs it: pack matches from the seventh game, with one match
/// without a pack after each pack swallowed, and the overlay shown as the half-time reel asks for it.
class Stickers final : public StickersPort {
public:
    // Mutable because the const question IsStickersPackLevel writes down each count it is asked
    // about.
    mutable std::vector<int> askedAt;
    // At zero or below a pack may come. A swallowed pack sets it to 1, which holds back the next
    // match; the counter's update then lowers it, and going below zero changes nothing.
    int countdown = 0;
    std::vector<std::string> packs;

    bool IsLive() const override { return true; }
    void ShowPackOverlay() override { StickerCollectionInGameUI::Announce(); }
    bool IsStickersPackLevel(int gameCount) const override {
        askedAt.push_back(gameCount);
        return gameCount >= 7 && countdown <= 0;
    }
    void UpdateStickerPackSpawnCounter() override { --countdown; }
    void CollectStickersPack(const std::string& mapId) override {
        packs.push_back(mapId);
        countdown = 1;
    }
};

class StickerPacksTest : public PlayTest {
protected:
    static Hole& Player() { return *BaseGameManager::Instance->CurrentHole(); }
    /// Those still on the map.
    static std::vector<InGameStickerPack*> Packs() { return World::FindAll<InGameStickerPack>(); }
    /// Off the map, or sunk far out of sight below it.
    static bool PackIsGone() {
        // A swallowed pack may be destroyed, merely switched off, or still falling, so each of the
        // three counts as gone. Only the first pack found is looked at.
        const std::vector<InGameStickerPack*> packs = Packs();
        return packs.empty() || !packs.front()->Object().IsActive() ||
               packs.front()->Object().Position().y < -19;
    }

    Stickers& Connect() {
        Play("until Home");
        // Connected after the home is up and before a match starts, so that the match puts its
        // questions to this service.
        return StickersPort::Connect<Stickers>();
    }

    /// Puts the hole on it, and gives it the time to drop in.
    void Swallow(InGameStickerPack& pack, Hole& hole) {
        // The pack can be destroyed while the frames run. The Ref then tests as empty and ends the
        // loop, where the plain reference would be left dangling.
        const Ref<InGameStickerPack> watched = pack;
        hole.Object().SetPosition(pack.Object().Position());
        // Gives up after 240 frames of 0.016 seconds, nearly 4 seconds, without failing; the
        // callers check the outcome.
        for (int frame = 0; frame < 240 && watched && !watched->IsEaten(); ++frame) {
            Play("wait 0.016");
        }
    }
};

TEST_F(StickerPacksTest, FromTheSeventhGameAPackLiesInEveryModeAndSwallowedIsAnnouncedOnItsHud) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 20}})");
    // Five games are behind the profile, so the first match below is the sixth and the loop starts
    // with the seventh.
    Play("games 5");
    const Stickers& stickers = Connect();
    Play("match Timer City");
    EXPECT_TRUE(Packs().empty()) << "the sixth game";
    Play("home");
    for (const auto& [mode, map] :
         {std::pair{"Timer", "City"}, {"SpeedRun", "Mall"}, {"BattleRoyale", "City"}}) {
        Play(fmt::format("match {} {}", mode, map));
        const std::vector<InGameStickerPack*> packs = Packs();
        ASSERT_EQ(packs.size(), 1u) << mode;
        EXPECT_FALSE(IsShown("stickerPack/content/pack")) << mode;
        // The overlay shows the pack as soon as it is swallowed, and its shining rays within the
        // next two seconds.
        Swallow(*packs.front(), Player());
        EXPECT_TRUE(IsShown("stickerPack/content/pack")) << mode;
        Play("wait 2");
        EXPECT_TRUE(PackIsGone()) << mode;
        EXPECT_TRUE(IsShown("stickerPack/content/shine/rays")) << mode;
        // With a pack swallowed, the next match is not a pack match.
        Play("home\nmatch Timer City");
        EXPECT_TRUE(Packs().empty()) << mode;
        Play("home");
    }
    // One entry for each mode, named by the map and not by the mode.
    EXPECT_EQ(stickers.packs, (std::vector<std::string>{"City", "Mall", "City"}));
    EXPECT_EQ(stickers.askedAt.front(), 6) << "the count that the match has raised";
}

TEST_F(StickerPacksTest, APackThatABotSwallowsIsThePlayersAndNeverGrowsBackInABattleRoyale) {
    Play("games 9");
    const Stickers& stickers = Connect();
    Play("match BattleRoyale City");
    const std::vector<InGameStickerPack*> packs = Packs();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_NE(packs.front()->Object().Get<DeactivableFallingObject>(), nullptr);
    // The last hole in the list is taken for a bot, which the assertion below confirms.
    Hole& bot = *BaseGameManager::Instance->CurrentHoles().back();
    ASSERT_TRUE(bot.IsBot());
    // Noted before the pack is swallowed, since afterwards it may no longer exist to be asked.
    const Vec3 at = packs.front()->Object().Position();
    Swallow(*packs.front(), bot);
    EXPECT_EQ(stickers.packs.size(), 1u);

    // A battle royale brings eaten things back after half a minute; never the pack.
    Play("wait 35");
    EXPECT_TRUE(PackIsGone());
    // The player waits on the old spot: a pack that had grown back there would be swallowed and
    // make a second entry.
    Player().Object().SetPosition(at);
    Play("wait 3");
    EXPECT_EQ(stickers.packs.size(), 1u);
}

TEST_F(StickerPacksTest, TheHalfTimeReelsPackIsAnnouncedByTheSameOverlay) {
    // Four seconds of play bring half time quickly. As this is the profile's first match, its map
    // carries no pack, so the overlay can only come from the reel.
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 4},
                  "HalfTimeSpinConfig": {"IsEnabled": true}, "ChestroomConfig": {"IsActive": false}})");
    Connect();
    Play("match Timer City");
    EXPECT_TRUE(Packs().empty()) << "before the seventh game";
    // One prize with the only weight makes the reel's result certain. It has to be set before half
    // time opens the screen.
    BaseUIManager::BaseInstance->HalfTimeSpin->Get<HalfTimeSpinScreen>()->Config = {.Prizes = {"sticker_1"},
                                                                                    .Weights = {1}};
    Play("until HalfTimeSpin");
    EXPECT_FALSE(IsShown("stickerPack/content"));
    // The overlay is still hidden when the reel opens and is up by the time this button can be
    // pressed.
    WaitFor("getBigger");
    EXPECT_TRUE(IsShown("stickerPack/content/pack"));
    Play("tap getBigger\nuntil Gameplay 1\nwait 0.5");
    EXPECT_TRUE(IsShown("stickerPack/content/shine/rays")) << "it stays for the rest of the match";
    Play("finish");
}

TEST_F(StickerPacksTest, WithoutTheCollectionsNoMatchCarriesAPack) {
    Configure(R"({"StickerCollectionsConfig": {"IsActive": false}})");
    // After nine games the count alone would allow a pack, so its absence is down to the
    // configuration.
    Play("games 9\nuntil Home\nmatch Timer City");
    EXPECT_TRUE(Packs().empty());
    EXPECT_FALSE(IsShown("stickerPack/content"));
}

} // namespace
