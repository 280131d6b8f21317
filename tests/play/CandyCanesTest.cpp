/*
 * Plays matches on the Christmas map with the seasonal event faked as active, and checks that
 * canes appear, are counted, saved and replaced out of sight, and that the event's texts cover no
 * others. SetFlag comes before the match, since the event's state decides whether there are canes.
 * The tests then move a hole onto a cane and run short frames until it is gone. A second fixture
 * repeats matches over several screen sizes and languages.
 */
#include "play/PlayTest.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/flow/ModeUIManager.h"

namespace {

using namespace engine;
using namespace game;

/// The home's side of the event, as far as a match asks: this match is on the event's map.
class PlayingEventMap final : public SeasonalEventPort {
    bool IsPlayingSeasonalEventMap() const override { return true; }
};

// Reads as null until the first cane has been saved.
constexpr const char* PENDING = "Kavrin_SeasonalEventChristmas_PendingCollectibles";

class CandyCanesTest : public PlayTest {
protected:
    static Hole& Player() { return *BaseGameManager::Instance->CurrentHole(); }
    /// Those on the map, not yet swallowed.
    static std::vector<SeasonalEventCollectibleView*> Canes() {
        std::vector<SeasonalEventCollectibleView*> canes = World::FindAll<SeasonalEventCollectibleView>();
        std::erase_if(canes,
                      [](const auto* cane) { return !cane->Object().IsActive() || cane->IsCollected(); });
        return canes;
    }

    // Goes to Home first and connects the fake afterwards, so that it is in place when a match
    // starts.
    void SetFlag() {
        Play("until Home");
        SeasonalEventPort::Connect<PlayingEventMap>();
    }

    /// Puts the hole on it, and gives it the time to drop in.
    void Swallow(SeasonalEventCollectibleView& cane, Hole& hole) {
        const Ref<SeasonalEventCollectibleView> watched = cane;
        hole.Object().SetPosition(cane.Object().Position());
        for (int frame = 0; frame < 120 && watched && !watched->IsCollected(); ++frame) {
            Play("wait 0.016");
        }
        ASSERT_TRUE(!watched || watched->IsCollected());
    }

    /// Off the picture both across and up and down, as the canes' spawner means it.
    static bool IsOutOfView(const SeasonalEventCollectibleView& cane) {
        const Vec3 at = Camera::Main()->WorldToViewport(cane.Object().Parent()->Position());
        const auto outside = [](float share) { return share < 0 || share > 1; };
        // A cane beside the picture at (1.2, 0.5) does not count as out of view, one past a corner
        // at (1.2, -0.1) does. A negative depth lies behind the camera and is enough alone.
        return at.z < 0 || (outside(at.x) && outside(at.y));
    }
};

TEST_F(CandyCanesTest, OnTheEventMapEveryModeHasCanesAndThePlayersAreCountedAndSaved) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 30}})");
    SetFlag();
    for (const char* mode : {"Timer", "BattleRoyale", "SpeedRun"}) {
        SCOPED_TRACE(mode);
        Play(std::string("match ") + mode + " Christmas");
        std::vector<SeasonalEventCollectibleView*> canes = Canes();
        ASSERT_EQ(canes.size(), 22u);
        EXPECT_FALSE(IsShown("candyCanes/content/value")) << "not under the countdown's last word";
        Play("wait 1.5");
        EXPECT_EQ(TextOf("candyCanes/content/value"), "0") << "slid in once play has begun";
        EXPECT_TRUE(IsShown("seasonalObjective/objective"));

        // Squared distances give the same order as real ones, so no root is needed.
        SeasonalEventCollectibleView& nearest = *std::ranges::min(canes, {}, [](const auto* cane) {
            return LengthSquared(cane->Object().Position() - Player().CurrentPosition());
        });
        // The way home plays the match out, and canes taken on the way count as well.
        const int pending = Pref(PENDING).is_null() ? 0 : Pref(PENDING).get<int>();
        Swallow(nearest, Player());
        // The saved number grows from mode to mode, while the counter on the screen starts at 0 in
        // each match.
        EXPECT_EQ(Pref(PENDING), pending + 1) << "saved at once";
        Play("wait 1.2");
        EXPECT_EQ(TextOf("candyCanes/content/value"), "1");

        const std::vector<SeasonalEventCollectibleView*> after = Canes();
        ASSERT_EQ(after.size(), 22u) << "one in its place";
        // The new cane is the one whose address was not in the earlier list. Addresses are
        // compared without looking into the old canes, as the swallowed one may no longer exist.
        const auto added = std::ranges::find_if(
            after, [&canes](auto* cane) { return std::ranges::find(canes, cane) == canes.end(); });
        ASSERT_NE(added, after.end());
        EXPECT_TRUE(IsOutOfView(**added)) << "where the camera did not look";
        Play("home");
    }
    // Compared across the quit, so the number must neither get lost nor be added to while closing.
    const Json pending = Pref(PENDING);
    Quit();
    EXPECT_EQ(Pref(PENDING), pending);
}

TEST_F(CandyCanesTest, ACaneThatABotSwallowsCountsForNobodyAndNeverGrowsBackInABattleRoyale) {
    SetFlag();
    Play("match BattleRoyale Christmas");
    SeasonalEventCollectibleView& cane = *Canes().front();
    const Ref<SeasonalEventCollectibleView> eaten = cane;
    // This component switches an eaten cane off instead of destroying it, which is why the Ref
    // still holds after the long wait.
    EXPECT_NE(cane.Object().Get<DeactivableFallingObject>(), nullptr);
    Hole& bot = *BaseGameManager::Instance->CurrentHoles().back();
    ASSERT_TRUE(bot.IsBot());
    Swallow(cane, bot);
    // A battle royale brings eaten things back after half a minute; never a cane.
    Play("wait 35");
    ASSERT_TRUE(eaten);
    EXPECT_FALSE(eaten->Object().IsActive());
    // Null, not 0: nothing was ever saved for the bot's cane.
    EXPECT_TRUE(Pref(PENDING).is_null());
}

/// A screen size and a language.
class CandyCanesHudTest : public CandyCanesTest,
                          public testing::WithParamInterface<std::pair<engine::IVec2, const char*>> {
protected:
    struct Box {
        std::string path;
        int left, bottom, right, top;

        // Boxes that merely touch do not overlap.
        bool Overlaps(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
    };

    /// The ink of every text on the screen, and whether it is one of the event's.
    static std::vector<std::pair<Box, bool>> Inks(const Json& ui) {
        std::vector<std::pair<Box, bool>> inks;
        for (const Json& widget : ui["widgets"]) {
            // Texts without any drawn width are skipped. Ink is left, bottom, width and height:
            // 10, 20, 30, 40 becomes a box from (10, 20) to (40, 60).
            if (widget.contains("ink") && widget["ink"][2] > 0) {
                const Json& ink = widget["ink"];
                const std::string path = widget["path"];
                const bool ours = path.find("candyCanes") != std::string::npos ||
                                  path.find("seasonalObjective") != std::string::npos;
                inks.push_back({{path, ink[0], ink[1], ink[0].get<int>() + ink[2].get<int>(),
                                 ink[1].get<int>() + ink[3].get<int>()},
                                ours});
            }
        }
        return inks;
    }

    /// What the event's texts cover, or where they leave the screen.
    std::vector<std::string> Clashes() {
        const engine::IVec2 screen = GetParam().first;
        const std::vector<std::pair<Box, bool>> inks = Inks(Play("ui"));
        std::vector<std::string> clashes;
        for (const auto& [box, ours] : inks) {
            if (!ours) {
                continue;
            }
            if (box.left < 0 || box.bottom < 0 || box.right > screen.x || box.top > screen.y) {
                clashes.push_back(box.path + " leaves the screen");
            }
            for (const auto& [other, theirs] : inks) {
                // Both loops walk the same vector, so the address tells a text apart from itself
                // even when two widgets share a path.
                if (&other != &box && box.Overlaps(other)) {
                    clashes.push_back(box.path + " overlaps " + other.path);
                }
            }
        }
        return clashes;
    }
};

TEST_P(CandyCanesHudTest, TheCounterAndTheBannerLieClearOfEveryOtherTextInEveryMode) {
    options.size = GetParam().first;
    options.language = GetParam().second;
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 60}})");
    SetFlag();
    for (const char* mode : {"Timer", "BattleRoyale", "SpeedRun"}) {
        SCOPED_TRACE(mode);
        Play(std::string("match ") + mode + " Christmas\nautoplay on");
        for (int look = 0; look < 16; ++look) {
            // Brings up the currency display at looks 0, 6 and 12, so that it takes part in the 16
            // checks made over four seconds.
            if (look % 6 == 0) {
                ModeUIManager::Running()->ShowCurrency(1, CurrencyType::Candycanes);
            }
            Play("wait 0.25");
            ASSERT_EQ(Clashes(), std::vector<std::string>()) << look * 0.25 << " s in";
        }
        // Without this the test could pass with no counter at all, as a missing text clashes with
        // nothing.
        EXPECT_TRUE(IsShown("candyCanes/content/value"));
        Play("home");
    }
}

INSTANTIATE_TEST_SUITE_P(, CandyCanesHudTest,
                         testing::Values(std::pair{engine::IVec2(540, 960), "English"},
                                         std::pair{engine::IVec2(720, 960), "France"},
                                         std::pair{engine::IVec2(540, 1260), "Japanese"},
                                         std::pair{engine::IVec2(720, 960), "Chinese"}),
                         [](const auto& test) { return test.param.second; });

// The counterpart to the tests above: the same map without the fake event, which shows that the
// map alone brings no canes.
TEST_F(CandyCanesTest, OffTheEventMapThereAreNoCanesAndNoCounter) {
    Play("match Timer Christmas");
    EXPECT_TRUE(Canes().empty());
    EXPECT_FALSE(IsShown("candyCanes/content/value"));
    EXPECT_FALSE(IsShown("seasonalObjective/objective"));
}

} // namespace
