/*
 * Checks when a match receives a sticker pack, where the pack lands, how it scales and what
 * follows once a hole swallows it. FakeStickers answers from its fields and records what it is
 * asked and given. A test puts places on the map with AddSpawner and adds the player's hole, and a
 * match that qualifies has its pack two frames later. The tests that loop over matches reuse one
 * world, so they destroy the spawner and the current hole after each round.
 */
#include "liveops/stickers/StickerPackSpawner.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/stickers/InGameStickerPack.h"
#include "liveops/stickers/StickerCollectionInGameUI.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "support/HoleFieldTest.h"

#include <fmt/format.h>

#include <set>

namespace game {
namespace {

using namespace engine;

/// The collections' service, reduced to what a match asks of it about packs.
class FakeStickers final : public StickersPort {
public:
    bool isLive = true;
    bool isPackLevel = true;
    // Mutable because the question arrives through a const method; each call leaves the game count
    // it was asked about.
    mutable std::vector<int> askedAt;
    int counterUpdates = 0;
    std::vector<std::string> packs;

    bool IsLive() const override { return isLive; }
    bool IsStickersPackLevel(int gameCount) const override {
        askedAt.push_back(gameCount);
        return isPackLevel;
    }
    void UpdateStickerPackSpawnCounter() override { ++counterUpdates; }
    void CollectStickersPack(const std::string& mapId) override { packs.push_back(mapId); }
};

class StickerPackSpawnerTest : public HoleFieldTest {
protected:
    StickerPackSpawnerTest() : stickers(StickersPort::Connect<FakeStickers>()) {}

    /// Places 10 apart along x, from the origin, each turned a little, as a map's markers may be.
    StickerPackSpawner& AddSpawner(int places) {
        SceneObject& markers = map->CreateChild("stickers");
        for (int i = 0; i < places; ++i) {
            SceneObject& place = markers.CreateChild(fmt::format("place {}", i));
            place.SetLocalPosition({10.0f * i, 0, 0});
            place.SetLocalRotation(FromYaw(30));
        }
        return markers.Add<StickerPackSpawner>();
    }

    Hole& AddPlayer(Vec3 position = {-40, 0, 40}) {
        Hole& hole = AddHole(0, 1, position);
        match->AddHole(hole);
        return hole;
    }

    static std::vector<InGameStickerPack*> Packs() { return World::FindAll<InGameStickerPack>(); }

    FakeStickers& stickers;
};

TEST_F(StickerPackSpawnerTest, APackMatchGetsOnePackOnARandomPlaceUnturnedOnceThePlayersHoleIsThere) {
    std::set<int> places;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random::Shared() = Generator(seed);
        ServiceLocator::IncreaseGameCount();
        const StickerPackSpawner& spawner = AddSpawner(9);
        RunSeconds(0.5);
        EXPECT_TRUE(Packs().empty()) << "the match has not counted this game yet";
        AddPlayer();
        RunFrames(2);
        ASSERT_EQ(Packs().size(), 1u);
        InGameStickerPack& pack = *spawner.Pack();
        EXPECT_EQ(pack.Object().Parent()->Parent(), &spawner.Object());
        // A quaternion and its negative are the same turn, hence the absolute value. A pack that
        // kept its place's 30 degrees would give about cos 15 = 0.966 and fail.
        EXPECT_GT(std::abs(glm::dot(pack.Object().Rotation(), NO_ROTATION)), 0.99999f)
            << "not turned as its place is";
        const FallingObject& thing = *pack.Object().Get<FallingObject>();
        EXPECT_FALSE(thing.OnlyForPlayer()) << "bots swallow packs too";
        EXPECT_TRUE(thing.PooledObject()) << "so that it never grows back";
        // Places are 10 apart, so x = 70 is place 7. The ten seeds must reach at least four
        // different places.
        places.insert(RoundToInt(pack.Object().Position().x / 10));
        // The next round expects no pack until its own player's hole is added, so this round's
        // hole has to go as well as its spawner.
        spawner.Object().Destroy();
        BaseGameManager::Instance->CurrentHole()->Object().Destroy();
        RunFrames();
    }
    EXPECT_GE(places.size(), 4u);
    EXPECT_EQ(stickers.askedAt.size(), 10u) << "once a match";
    EXPECT_EQ(stickers.askedAt.back(), ServiceLocator::GetGameCount());
    EXPECT_EQ(stickers.counterUpdates, 0);
}

TEST_F(StickerPackSpawnerTest, OnlyAMatchThatIsNoPackMatchBringsTheNextPackCloser) {
    const struct {
        const char* name;
        bool switchedOn;
        bool live;
        bool packLevel;
        int places;
        int counterUpdates;
    } cases[] = {
        {"not a pack match", true, true, false, 9, 1},
        {"no places: the next match is a pack match again", true, true, true, 0, 0},
        {"switched off", false, true, true, 9, 0},
        {"no collections", true, false, true, 9, 0},
    };
    for (const auto& c : cases) {
        FeatureManager::Config().StickerCollections.Override(c.switchedOn);
        // Assigning into the connected object clears its records while `stickers` and the port go
        // on using the same object.
        stickers = FakeStickers{};
        stickers.isLive = c.live;
        stickers.isPackLevel = c.packLevel;
        const StickerPackSpawner& spawner = AddSpawner(c.places);
        AddPlayer();
        RunFrames(2);
        EXPECT_TRUE(Packs().empty()) << c.name;
        EXPECT_EQ(stickers.counterUpdates, c.counterUpdates) << c.name;
        // The service is asked only when the feature is on and collections are live. The case
        // without places still asks, then spawns nothing and leaves the counter alone.
        EXPECT_EQ(stickers.askedAt.empty(), !c.switchedOn || !c.live) << c.name;
        spawner.Object().Destroy();
        BaseGameManager::Instance->CurrentHole()->Object().Destroy();
        RunFrames();
    }
}

TEST_F(StickerPackSpawnerTest, ThePackFollowsOnlyThePlayersHoleFromThreeToTwentyTimesItsSize) {
    const StickerPackSpawner& spawner = AddSpawner(1);
    Hole& player = AddPlayer();
    Hole& bot = AddHole(1, 1, {40, 0, 40});
    match->AddHole(bot);
    RunFrames(2);
    SceneObject& pack = spawner.Pack()->Object();
    // The smallest scale a size report leads to is 3, so 1.7 can last only if nothing has written
    // a scale yet.
    pack.SetLocalScale(1.7f);
    RunSeconds(1.5);
    EXPECT_EQ(pack.LocalScale().x, 1.7f) << "nothing until the hole's first size report";
    // The scale is half the reported size, held between 3 and 20: 10 gives 5, 2 would give 1 and
    // is raised to 3, 64 would give 32 and is cut to 20. The pairs for 6 and 64 repeat the scale
    // before them, so there is no easing to see and that check is skipped.
    for (const auto& [size, scale] :
         {std::pair{2.0f, 3.0f}, {6.0f, 3.0f}, {10.0f, 5.0f}, {40.0f, 20.0f}, {64.0f, 20.0f}, {7.0f, 3.5f}}) {
        const float before = pack.LocalScale().x;
        player.SizeChanged.Fire(size);
        RunSeconds(0.3);
        if (before != scale) {
            EXPECT_NE(pack.LocalScale().x, scale) << "it eases there over a second";
        }
        RunSeconds(0.8);
        EXPECT_NEAR(pack.LocalScale().x, scale, 1e-4f) << size;
        EXPECT_EQ(pack.LocalScale().y, pack.LocalScale().x);
    }
    // Were the bot followed, 30 would bring the scale to 15.
    bot.SizeChanged.Fire(30);
    RunSeconds(1.1);
    EXPECT_NEAR(pack.LocalScale().x, 3.5f, 1e-4f) << "a bot's hole is not followed";
}

TEST_F(StickerPackSpawnerTest, SwallowedEvenByABotThePackIsThePlayersOnceAndSinksForGood) {
    match->respawns = true;
    SceneObject& hud = World::Create("HUD");
    StickerCollectionInGameUI& overlay = hud.AddChild<StickerCollectionInGameUI>("stickerPack");
    const StickerPackSpawner& spawner = AddSpawner(1);
    AddPlayer();
    RunFrames(2);
    // Held as a Ref because the pack may be destroyed after it is swallowed; the checks below then
    // find the Ref empty.
    const Ref<InGameStickerPack> pack = *spawner.Pack();
    const Vec3 at = pack->Object().Position();
    // The bot's hole is placed right where the pack stands. Its first argument, 2, is the number
    // expected in the match's captures.
    Hole& bot = AddHole(2, 1, at);
    match->AddHole(bot);
    RunSeconds(4);
    EXPECT_EQ(stickers.packs, std::vector<std::string>{""}) << "no map is chosen in this test";
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_EQ(match->captures, std::vector{2});
    EXPECT_TRUE(!pack || !pack->Object().IsActive() || pack->Object().Position().y < -19);

    // Nothing grows back, even in a match where other things do.
    RunSeconds(35);
    EXPECT_TRUE(!pack || !pack->Object().IsActive());
    // The player's hole now moves to where the pack was: a pack still there would be swallowed and
    // add a second entry to both lists.
    BaseGameManager::Instance->CurrentHole()->Object().SetPosition(at);
    RunSeconds(4);
    EXPECT_EQ(stickers.packs.size(), 1u);
    EXPECT_EQ(match->captures, std::vector{2});
}

} // namespace
} // namespace game
