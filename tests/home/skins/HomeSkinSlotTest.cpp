/*
 * Shows one skin slot a goal and reads the texts of its unlock card. The card depends on the goal
 * passed in, on whether the profile owns the skin, and on the zoom that unfolds or folds it over a
 * short time. After a skin is unlocked the tests pass the same goal again, which is when they
 * expect the new text.
 */
#include "home/skins/HomeSkinSlot.h"

#include "foundation/profile/PlayerData.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using SkinSlot = CanvasTest;

TEST_F(SkinSlot, ABestScoreReachesTheObjectiveOnlyOnceTheSkinIsOwned) {
    const SkinParameters skin{.skinIndex = 29, .mainColor = engine::Color::Hex(0x3FC52B)};
    // A goal with a best score and no progression, so the bar must stay hidden.
    const SkinUnlockGoal goal{
        .description = "Score 2000", .hasBestScore = true, .objective = 2000, .best = 500};
    auto& slot = canvas->Object().AddChild<HomeSkinSlot>("slot");
    slot.SetParameters(skin);
    slot.SetAchievement(goal);
    slot.SetZoom(true);
    RunSeconds(0.5);
    // The end alone is compared, which leaves the wording before the number free.
    EXPECT_TRUE(TextOf("slot/achievement/best/text").ends_with(" 500"));
    EXPECT_FALSE(IsShown("slot/achievement/progression/bar"));

    PlayerData::Instance().SetSkinUnlocked(29);
    slot.SetAchievement(goal);
    // The goal still says 500; owning the skin makes the slot show the objective of 2000 instead.
    EXPECT_TRUE(TextOf("slot/achievement/best/text").ends_with(" 2000"));
}

TEST_F(SkinSlot, ProgressCountsUpWhileLockedAndIsFullOnceOwned) {
    const SkinParameters skin{.skinIndex = 15};
    const SkinUnlockGoal goal{
        .description = "Play 10 games", .hasProgression = true, .objective = 10, .current = 3};
    auto& slot = canvas->Object().AddChild<HomeSkinSlot>("slot");
    slot.SetParameters(skin);
    slot.SetAchievement(goal);
    slot.SetZoom(true);
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("slot/achievement/progression/bar/label"), "3 / 10");
    EXPECT_EQ(TextOf("slot/achievement/info"), "Play 10 games");

    PlayerData::Instance().SetSkinUnlocked(15);
    slot.SetAchievement(goal);
    // The goal's own count is still 3. Ownership fills it to the objective.
    EXPECT_EQ(TextOf("slot/achievement/progression/bar/label"), "10 / 10");
    // Away from the middle the goal folds away.
    slot.SetZoom(false);
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("slot/achievement"));
}

TEST_F(SkinSlot, TheUnlockCardStandsWholeHoweverQuicklyTheSlotIsZoomedInAndOut) {
    const SkinParameters skin{.skinIndex = 15};
    const SkinUnlockGoal goal{.description = "Eat 100 cars", .hasProgression = true, .objective = 100};
    auto& slot = canvas->Object().AddChild<HomeSkinSlot>("slot");
    slot.SetParameters(skin);
    slot.SetAchievement(goal);
    engine::SceneObject& card = *slot.Object().FindChild("achievement");
    // Every sequence ends with true, so the card must finish unfolded whatever came before.
    const auto zooms = {std::vector{true, true},        // highlighted twice while it pops up
                        std::vector{true, false, true}, // swiped away and straight back
                        std::vector{true, false, true, true}};
    for (const auto& steps : zooms) {
        for (const bool zoomed : steps) {
            slot.SetZoom(zoomed);
            // Much shorter than the wait below, so that each zoom lands in the middle of the
            // movement begun by the last.
            RunSeconds(0.05);
        }
        RunSeconds(0.5);
        // The sequences have 2, 3 and 4 steps, so the size in the message tells which one failed.
        EXPECT_TRUE(card.IsActive()) << steps.size();
        // A movement restarted from a half-grown card could leave it squashed; full height is
        // expected.
        EXPECT_FLOAT_EQ(card.LocalScale().y, 1) << steps.size();
        // Folds the card completely, so the next sequence begins from rest.
        slot.SetZoom(false);
        RunSeconds(0.5);
        EXPECT_FALSE(card.IsActive());
    }
}

} // namespace
} // namespace game
