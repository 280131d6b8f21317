/*
 * Hangs single widgets on a canvas of their own and drives them partly by calling their methods
 * and partly through the driver's script. Add names the widget "spare", so its parts are found
 * under paths that begin with that name. Each test first brings the game to a home or a running
 * match, because the widgets work on the game's shared instances and not on data of their own.
 */
#include "play/PlayTest.h"

#include "engine/scene/World.h"
#include "foundation/services/App.h"
#include "match/core/BaseGameManager.h"
#include "match/core/boosters/BuffsController.h"
#include "match/core/hole/Hole.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/breaks/UIEventOptOutButton.h"
#include "match/flow/hud/UIBuffsPanel.h"
#include "match/flow/hud/UIEventChest.h"
#include "match/flow/hud/UISkinUnlock.h"
#include "ui_toolkit/theme/Theme.h"

namespace {

using namespace engine;
using namespace game;

/// Widgets that no screen carries at present.
class SpareWidgetsTest : public PlayTest {
protected:
    template <class Widget>
    static Widget& Add() {
        SceneObject& canvas = theme::AddCanvas(World::Create("Spare"), "canvas", theme::COVER_ORDER);
        return canvas.AddChild<Widget>("spare");
    }
};

TEST_F(SpareWidgetsTest, OnlyAWatchedVideoUnlocksASkin) {
    options.channel = "store";
    Play("ads fail\nuntil Home");
    // The dereference relies on the list holding at least one skin with a store ID.
    const SkinParameters& skin = *std::ranges::find_if(
        SkinManager::Instance->Skins, [](const auto& each) { return !each.storeID.empty(); });
    auto& button = Add<UISkinUnlock>();
    button.ProductId = skin.storeID;
    std::vector<std::string> told;
    button.SkinPurchaseComplete.Connect(&button, [&](const std::string& id) { told.push_back(id); });
    button.CALLBACK_BUTTON_OnUnlock();
    Play("wait 4\nads reward");
    EXPECT_FALSE(SkinManager::HasSkinBeenUnlockedWithReward(skin.skinIndex));

    button.CALLBACK_BUTTON_OnUnlock();
    WaitFor("play");
    Play("wait 2");
    EXPECT_TRUE(SkinManager::HasSkinBeenUnlockedWithReward(skin.skinIndex));
    // Exactly one entry: the failed video raised no event and the rewarded one raised one.
    EXPECT_EQ(told, std::vector{skin.storeID});
}

TEST_F(SpareWidgetsTest, ABoostersButtonUsesItAndGoes) {
    Configure(R"({"RebornBoostersConfig": {"Version": 2}})");
    Play("match Timer City\nwait 1");
    BuffsController::Instance()->Initialize({*BuffsListConfig::Get(BuffType::Speed)});
    Play("wait 1");
    Add<UIBuffsPanel>().Initialize(*BuffsController::Instance());
    const Hole& player = *BaseGameManager::Instance->CurrentHole();
    // Read before the tap, so the booster is measured against the player's own speed: 5 would have
    // to become 10.
    const float speed = player.Speed();
    Play("wait 0.1\ntap spare/booster\nwait 1");
    EXPECT_EQ(player.Speed(), 2 * speed);
    EXPECT_FALSE(IsShown("spare/booster"));
}

TEST_F(SpareWidgetsTest, AnEventsChestColoursInAndOptingOutEndsTheRun) {
    Play("until Home");
    auto& chest = Add<UIEventChest>();
    chest.Init();
    Play("wait 0.1");
    EXPECT_FALSE(IsShown("spare/color"));
    chest.Eat();
    Play("wait 0.5");
    EXPECT_TRUE(IsShown("spare/color"));

    // Set by hand to something other than 0, or the check after the click would pass without it.
    App::Instance->EventConsecutivePlays = 3;
    Add<UIEventOptOutButton>().OnClick();
    EXPECT_EQ(App::Instance->EventConsecutivePlays, 0);
    EXPECT_EQ(TakeEvents("analytics", "event_game_end_opt_out").size(), 1u);
}

} // namespace
