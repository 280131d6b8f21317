/*
 * Plays the classic home through scripted taps and waits, then checks which widgets are shown
 * against the profile and the app's state. The fixture sets the configuration before a test's
 * first Play, which runs on to Home. Tests that need a changed profile or changed preferences call
 * Quit and play a second time, so the new run has to pick the change up from storage.
 */
#include "play/PlayTest.h"

#include "engine/ui/Inspection.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "home/skins/HomeSkinSlot.h"
#include "home/skins/HomeSkins.h"
#include "match/core/skins/SkinManager.h"

namespace game {
namespace {

/// The classic home's skins carousel and worlds button.
class ClassicSidePanels : public PlayTest {
protected:
    ClassicSidePanels() {
        ConfigureFrom("classic.json");
        Configure(R"({"WorldsShopConfig": {"IsEnabled": true}})");
    }

    /// The carousel, while it is open.
    static HomeSkins& Skins() {
        // The path leads to a widget inside the popup, and the component sits two parents above
        // its object. The popup has to be open already, since value() needs a widget that was
        // found.
        return *engine::ui::FindWidget("skinsPopup/dim").value().object->Parent()->Parent()->Get<HomeSkins>();
    }

    static bool Lists(const HomeSkins& skins, int skinIndex) {
        return std::ranges::any_of(skins.Slots(), [skinIndex](const auto& slot) {
            return slot->CurrentParameters().skinIndex == skinIndex;
        });
    }

    // At least one skin has to match, because the iterator is dereferenced as it comes. Being a
    // plain function pointer, the parameter takes only lambdas without captures.
    static int FirstSkin(bool (*matches)(const SkinParameters&)) {
        return std::ranges::find_if(SkinManager::Instance->Skins, matches)->skinIndex;
    }
};

TEST_F(ClassicSidePanels, TheSkinsCarouselClosesOnlyOnceItHasOpenedAndWearsTheSkinInTheMiddle) {
    // The first close comes 0.3 s after the tap that opens the carousel. The half second after it
    // is as long as the accepted close at the end of this test gets.
    Play("until Home\nwait 2.5\ntap skins\nwait 0.3\ntap close\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "SkinSelection") << "the close came while it was opening";
    EXPECT_TRUE(IsShown("skinsPopup/body/actions/select")) << "the skin worn is owned";

    // The drag goes 200 pixels to the left in two moves, so that another skin than number 0 ends
    // up in the middle.
    Play("press 400 400\nmove 300 400\nmove 200 400\nrelease\nwait 0.5\ntap select\nwait 0.5");
    const int worn = App::Instance->currentSkinIndex;
    EXPECT_NE(worn, 0);
    EXPECT_EQ(PlayerData::Instance().skin, worn);
    Play("tap close\nwait 0.5");
    EXPECT_EQ(Play("state")["state"], "Home");
}

TEST_F(ClassicSidePanels, EventSkinsAreListedOnceOwnedAndExtraOnesNever) {
    Play("until Home\nwait 2.5\ntap skins\nwait 0.5");
    const int event = FirstSkin([](const SkinParameters& s) { return s.eventName != SkinEvent::None; });
    const int extra = FirstSkin([](const SkinParameters& s) { return s.isExtraSkin; });
    EXPECT_FALSE(Lists(Skins(), event));
    EXPECT_FALSE(Lists(Skins(), extra));
    EXPECT_TRUE(Lists(Skins(), 0));
    // Both skins become owned, so ownership cannot explain why only one of them is listed in the
    // next run. SaveData has to come before Quit for that run to find them.
    PlayerData::Instance().SetSkinUnlocked(event);
    PlayerData::Instance().SetSkinUnlocked(extra);
    PlayerData::Instance().SaveData();
    Quit();

    Play("until Home\nwait 2.5\ntap skins\nwait 0.5");
    EXPECT_TRUE(Lists(Skins(), event));
    EXPECT_FALSE(Lists(Skins(), extra));
}

TEST_F(ClassicSidePanels, CharactersTakeTheCarouselsPlace) {
    Configure(R"({"CharactersUnlockingConfig": {"IsActive": true, "FirstTimeAppearance": 0}})");
    Play("until Home\nwait 2.5");
    EXPECT_FALSE(IsShown("skinsButton/skins"));
}

TEST_F(ClassicSidePanels, TheWorldsButtonComesAfterTheFirstGemAndParksForAnyPopup) {
    Play("games 5\nuntil Home\nwait 2.5");
    EXPECT_FALSE(IsShown("worldsButton/worlds")) << "no gem collected yet";
    Quit();

    // With ten gems the button appears, but its badge stays hidden.
    Play(
        "set Kavrin.Optimization.CurrencyV2.firstGemCollected 1\nset Kavrin.Optimization.CurrencyV2.gems 10\n"
        "games 5\nuntil Home\nwait 2.5");
    EXPECT_TRUE(IsShown("worldsButton/worlds"));
    EXPECT_FALSE(IsShown("worldsButton/worlds/face/badge")) << "nothing can be bought";
    // The skins popup serves as the example of a popup: the button goes while it is open and is
    // back after the close.
    Play("tap skins\nwait 0.5");
    EXPECT_FALSE(IsShown("worldsButton/worlds"));
    Play("tap close\nwait 0.5");
    EXPECT_TRUE(IsShown("worldsButton/worlds"));
}

} // namespace
} // namespace game
