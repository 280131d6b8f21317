/*
 * Plays whole matches with the chest room replaced by a small recording port, and checks when keys
 * lie on the map, whom a swallowed one is credited to and that none remain afterwards. The games
 * count is set before Connect(), and Connect() comes before the match, because the match is what
 * questions the port. The tests then put a hole on a key and read the port's public counters.
 */
#include "play/PlayTest.h"

#include "engine/scene/World.h"
#include "liveops/chest_room/ChestRoomKey.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/LiveOpsPorts.h"

namespace {

using namespace engine;
using namespace game;

/// The chest room's service as far as the keys in a match need it: keys in every match from the sixth game.
class Chestroom final : public ChestroomPort {
public:
    mutable std::vector<int> askedAt;
    int counterUpdates = 0;
    int keys = 0;

    bool IsLive() const override { return true; }
    bool IsChestroomKeyLevel(int gameCount) const override {
        askedAt.push_back(gameCount);
        // After "games 4" the first match asks with 5 and gets no keys; the next one asks with 6
        // and gets them.
        return gameCount >= 6;
    }
    void UpdateChestroomKeySpawnCounter() override { ++counterUpdates; }
    void CollectKey(bool /*showSideDisplay*/, int count) override { keys += count; }
};

class ChestKeysTest : public PlayTest {
protected:
    static Hole& Player() { return *BaseGameManager::Instance->CurrentHole(); }
    /// Those still on the map.
    static std::vector<ChestRoomKey*> Keys() { return World::FindAll<ChestRoomKey>(); }

    Chestroom& Connect() {
        Play("until Home");
        return ChestroomPort::Connect<Chestroom>();
    }

    /// Puts the hole on it, and gives it the time to drop in.
    void Swallow(ChestRoomKey& key, Hole& hole) {
        // The key may be destroyed while frames run, so the Ref is tested before it is used. The
        // loop ends after at most 120 × 0.016 = 1.92 seconds and reports nothing itself; the
        // caller's check of the count does.
        const Ref<ChestRoomKey> watched = key;
        hole.Object().SetPosition(key.Object().Position());
        for (int frame = 0; frame < 120 && watched && !watched->IsCollected(); ++frame) {
            Play("wait 0.016");
        }
    }
};

TEST_F(ChestKeysTest, FromTheSixthGameTheFirstKeySwallowedIsThePlayersAndTheOthersGo) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 8}})");
    Play("games 4");
    const Chestroom& chestroom = Connect();
    Play("match Timer City");
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(chestroom.counterUpdates, 1);

    const int games = Play("home\nmatch Timer City\nstate")["games"];
    EXPECT_EQ(chestroom.askedAt, (std::vector{5, games})) << "the count that the match has raised";
    const std::vector<ChestRoomKey*> keys = Keys();
    // Alternating over nine places gives five keys when it starts at the first and four when it
    // starts at the second.
    ASSERT_GE(keys.size(), 4u) << "every second of nine places";
    ASSERT_LE(keys.size(), 5u);
    Swallow(*keys.back(), Player());
    EXPECT_EQ(chestroom.keys, 1);
    Play("wait 4");
    EXPECT_TRUE(Keys().empty());
    Play("home");
    EXPECT_EQ(chestroom.keys, 1);
}

TEST_F(ChestKeysTest, AKeyThatABotSwallowsIsThePlayersAndNothingGrowsBackInABattleRoyale) {
    Play("games 9");
    const Chestroom& chestroom = Connect();
    Play("match BattleRoyale Pirates");
    const std::vector<ChestRoomKey*> keys = Keys();
    ASSERT_FALSE(keys.empty());
    EXPECT_NE(keys.front()->Object().Get<DeactivableFallingObject>(), nullptr);
    // The last hole is only assumed to be a bot, hence the assertion: with the player's own hole
    // the test would prove nothing about bots.
    Hole& bot = *BaseGameManager::Instance->CurrentHoles().back();
    ASSERT_TRUE(bot.IsBot());
    Swallow(*keys.front(), bot);
    EXPECT_EQ(chestroom.keys, 1);

    // A battle royale brings eaten things back after half a minute; never a key.
    Play("wait 35");
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(chestroom.keys, 1);
}

} // namespace
