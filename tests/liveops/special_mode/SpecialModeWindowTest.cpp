/*
 * Checks which special mode a popup offers and how long the offer's window stays open.
 * CreateRotation advances a saved index, GetMode reads it back and ModeAt turns an index into a
 * mode. Open stores the time of the last popup, and the window is worked out from it and the
 * configured minutes at each question. All state lives in the preferences, so the tests steer it
 * by writing the keys.
 */
#include "liveops/special_mode/SpecialModeWindow.h"

#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/persistence/SavedDateTime.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Preferences;
using engine::World;

class SpecialModeWindowTest : public EngineTest {
protected:
    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();

    // Each call saves its result as the start of the next, so the list depends on the index
    // already stored.
    static std::vector<int> Rotate(int previews, int times) {
        std::vector<int> indices;
        for (int i = 0; i < times; ++i) {
            indices.push_back(SpecialModeWindow::CreateRotation(previews));
        }
        return indices;
    }
};

TEST_F(SpecialModeWindowTest, TheFirstPopupOfAnInstallOffersTheBattleRoyaleAndTheModesThenAlternate) {
    // The argument serves only while no index has been saved; after the rotation below, the same
    // call returns the stored 1.
    EXPECT_EQ(SpecialModeWindow::GetMode(0), 0) << "before any popup, the popup's own index";
    EXPECT_EQ(Rotate(2, 4), (std::vector{0, 1, 0, 1}));
    EXPECT_EQ(Preferences::GetInt(SpecialModeWindow::INDEX_KEY), 1);
    EXPECT_EQ(SpecialModeWindow::GetMode(0), 1) << "the last popup's";

    Preferences::SetInt(SpecialModeWindow::INDEX_KEY, 5);
    EXPECT_EQ(Rotate(0, 2), (std::vector{6, 7})) << "without previews it only counts";
    // Saves that something else wrote: each still lands on a mode, and the walk goes on from there.
    for (const auto& [saved, next] : {std::pair(-4, 1), {-1, 0}, {std::numeric_limits<int>::max(), 0}}) {
        // The index is advanced and then wrapped into 0 or 1, even from a negative: -4 becomes -3
        // and lands on 1, and -1 becomes 0. The largest int has to go on to 0 without overflowing.
        Preferences::SetInt(SpecialModeWindow::INDEX_KEY, saved);
        EXPECT_EQ(SpecialModeWindow::CreateRotation(2), next) << saved;
    }
}

TEST_F(SpecialModeWindowTest, IndexZeroIsTheBattleRoyaleAndAnyOtherTheSpeedRun) {
    EXPECT_EQ(SpecialModeWindow::ModeAt(0).modeId, "BattleRoyale");
    EXPECT_EQ(SpecialModeWindow::ModeAt(0).statisticsLabel, "battle mode");
    for (int index : {1, 2, 7, -1}) {
        EXPECT_EQ(SpecialModeWindow::ModeAt(index).modeId, "SpeedRun") << index;
        EXPECT_EQ(SpecialModeWindow::ModeAt(index).statisticsLabel, "solo mode") << index;
    }
}

TEST_F(SpecialModeWindowTest, TheWindowRunsForItsMinutesFromTheLastPopup) {
    EXPECT_FALSE(SpecialModeWindow::IsSpecialModeInProgress()) << "a fresh install";
    EXPECT_EQ(SpecialModeWindow::LastShowDate(), DateTime::MinValue());

    // The end is exclusive: 59.9 minutes after the popup the window is open, and at 60 it is
    // closed.
    SpecialModeWindow::Open(DateTime::Now().AddMinutes(-59.9));
    EXPECT_TRUE(SpecialModeWindow::IsSpecialModeInProgress());
    EXPECT_EQ(SpecialModeWindow::GetExpireDate(), SpecialModeWindow::LastShowDate().AddMinutes(60));
    SpecialModeWindow::Open(DateTime::Now().AddMinutes(-60));
    EXPECT_FALSE(SpecialModeWindow::IsSpecialModeInProgress()) << "over at its last minute";

    // The popup of 60 minutes ago is still the one stored. Only the length changes, and the closed
    // window opens again because its end is never saved.
    config.rvForSpecialModeConfig.DurationInMinutes = 90;
    EXPECT_TRUE(SpecialModeWindow::IsSpecialModeInProgress()) << "read from the configuration as it is now";
}

TEST_F(SpecialModeWindowTest, TheLastShowIsKeptInThePackedLocalFormAndAnUnreadableOneOpensNoWindow) {
    const DateTime now = DateTime::Now();
    SpecialModeWindow::Open(now);
    const std::string saved = Preferences::GetString(SpecialModeWindow::LAST_DATE_KEY);
    // The time is saved as the decimal text of one signed 64-bit number. A local time sets the top
    // bit, so the text starts with a minus sign, and a reader must accept negative values.
    EXPECT_EQ(saved, std::to_string(now.ToBinary()));
    EXPECT_EQ(saved.front(), '-') << "the local-time flag is the top bit";
    EXPECT_EQ(SpecialModeWindow::LastShowDate(), now);

    for (const char* unreadable : {"", "yesterday", "03/01/2026 12:00:00", "-"}) {
        Preferences::SetString(SpecialModeWindow::LAST_DATE_KEY, unreadable);
        EXPECT_FALSE(SpecialModeWindow::IsSpecialModeInProgress()) << unreadable;
    }
}

} // namespace
} // namespace game
