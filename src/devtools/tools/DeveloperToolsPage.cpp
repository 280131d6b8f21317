/*
 * Fills the debug screen with sections of buttons and labels, one Add function to a section, in
 * the order SetupScreen calls them. Buttons act on the running game through its managers, through
 * tools kept in the scene or on the screen's object, or through names given to Reflection. Labels
 * take callbacks instead of fixed text, so each call reads the state of that moment. The button
 * callbacks run long after the Add functions have returned, so whatever they capture by reference,
 * the screen above all, must outlive them.
 */
#include "devtools/tools/DeveloperToolsPage.h"

#include "devtools/reflection/Reflection.h"
#include "devtools/tools/DMObjectsCounter.h"
#include "devtools/tools/DebugOpenMenu.h"
#include "devtools/tools/DebugSelectMap.h"
#include "devtools/tools/DistanceFromCameraChecker.h"
#include "devtools/tools/LODRemover.h"
#include "devtools/tools/MapCreationUtility.h"
#include "devtools/tools/OrientalFontGetter.h"
#include "devtools/tools/TestingMenu.h"
#include "engine/render/model/Models.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/PhraseTable.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "host/sdk/debug/DebuggerCanvas.h"
#include "liveops/belly/BellyMaps.h"
#include "liveops/belly/HoleBellyV2Controller.h"
#include "liveops/belly/HoleBellyV2PersistenceController.h"
#include "liveops/belly/HoleBellyV2Scores.h"
#include "liveops/map_offers/RVForSpecialMapV2Controller.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

#include <memory>

namespace game {

namespace {

/// What the last command of a section said, shown by its label.
using Outcome = std::shared_ptr<std::string>;

// A section's buttons and its label hold copies of this one pointer, so what a button writes is
// what the label reads, and the string lives on after the Add function returns.
Outcome NewOutcome() {
    return std::make_shared<std::string>("Nothing yet.");
}

/// A tool that works on the running scene lives on an object of its own there, made when first wanted.
template <class Tool>
Tool& ToolInScene(std::string name) {
    // A later press reuses the object made by the first, so a tool's fields carry over:
    // MapCreationUtility keeps its parents instead of making a second set.
    if (Tool* existing = engine::World::Find<Tool>(engine::Search::All)) {
        return *existing;
    }
    return engine::World::Create(std::move(name)).Add<Tool>();
}

/// In UTF-8, every byte but the continuing ones starts a letter.
long CountLetters(std::string_view text) {
    // A continuing byte has the form 10xxxxxx, so masking with 0xC0 leaves 0x80. The three bytes
    // E4 B8 AD give C0, 80 and 80, and count as one letter.
    return std::ranges::count_if(text,
                                 [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// ToText gives nothing for none, which would leave a label blank after its colon; the dash marks
// the missing value.
std::string ValueText(const Value& value) {
    return value.IsNone() ? "-" : ToText(value);
}

} // namespace

void DeveloperToolsPage::SetupScreen(DebugScreen& screen) {
    // GetOrAdd keeps a single marker of each kind on the object even if the same screen is set up
    // again.
    screen.Object().GetOrAdd<DebugOpenMenu>();
    screen.Object().GetOrAdd<TestingMenu>();
    AddMapRows(screen);
    AddCameraRows(screen);
    AddObjectRows(screen);
    AddEditorRows(screen);
    AddFontRows(screen);
    AddBellyRows(screen);
    AddOfferRows(screen);
    AddValueRows(screen);
}

void DeveloperToolsPage::AddMapRows(DebugScreen& screen) {
    screen.CreateHeader("Next map");
    screen.CreateLabel(
        [] { return "Next map: " + (MapManager::Instance ? MapManager::Instance->CurrentMap().id : "-"); },
        "nextMap");
    // The component lives on the screen's own object, so the buttons may refer to it. They are
    // built from the ids it holds at this moment, and each captures its index by value because the
    // loop counter is gone by the time of a press.
    auto& select = screen.Object().GetOrAdd<DebugSelectMap>();
    for (int option = 0; option < static_cast<int>(select.Options().size()); ++option) {
        screen.CreateButton(select.Options()[option], [&screen, &select, option] {
            select.OnSelectionChanged(option);
            screen.Refresh();
        });
    }
}

void DeveloperToolsPage::AddCameraRows(DebugScreen& screen) {
    screen.CreateHeader("Camera");
    screen.CreateButton("Measure the hole", [&screen] {
        // Looked up at each press, because the manager or the hole may be absent or replaced
        // between presses; with neither there, the press only refreshes.
        Hole* hole = BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
        if (hole) {
            // Pressing again on the same hole finds the checker already there and adds no second
            // one.
            hole->Object().GetOrAdd<DistanceFromCameraChecker>();
        }
        screen.Refresh();
    });
    // The checker measures in its own update, after the press that added it has already refreshed,
    // so a newer distance needs another refresh.
    screen.CreateButton("Refresh", [&screen] { screen.Refresh(); });
    screen.CreateLabel(
        [] {
            // The checker is searched for anew instead of being captured, so the label returns to
            // "not measured" once none is found.
            const auto* checker = engine::World::Find<DistanceFromCameraChecker>();
            return checker ? fmt::format("Hole to camera: {:.1f}", checker->distance)
                           : std::string("Hole to camera: not measured");
        },
        "cameraDistance");
}

void DeveloperToolsPage::AddObjectRows(DebugScreen& screen) {
    screen.CreateHeader("Count");
    const Outcome counted = NewOutcome();
    // The first number without a name ends the list. The named types must therefore run from 0
    // without a gap; one placed after a gap would get no button.
    for (int type = 0; !DM_OBJECT_TYPES.NameOf(static_cast<DMObjectType>(type)).empty(); ++type) {
        const auto dmType = static_cast<DMObjectType>(type);
        screen.CreateButton(std::string(DM_OBJECT_TYPES.NameOf(dmType)), [&screen, counted, dmType] {
            auto& counter = ToolInScene<DMObjectsCounter>("objectsCounter");
            // All the buttons of this section share one counter, and Count reads _type, so the
            // type has to be set before the call.
            counter._type = dmType;
            *counted = fmt::format("{} {}", DM_OBJECT_TYPES.NameOf(dmType), counter.Count());
            screen.Refresh();
        });
    }
    screen.CreateLabel([counted] { return *counted; }, "counted");
}

void DeveloperToolsPage::AddEditorRows(DebugScreen& screen) {
    screen.CreateHeader("Map editing");
    const Outcome edited = NewOutcome();
    screen.CreateButton("Group And Rename Falling Objects", [&screen, edited] {
        auto& utility = ToolInScene<MapCreationUtility>("mapCreationUtility");
        // This call refills objectsPerSize, so it must come before the text is made. The counts
        // are shown by parent index from 0: a text starting "4 0 2" means four objects under the
        // first parent, none under the second and two under the third.
        utility.GroupAndRenameObjects();
        *edited = fmt::format("Grouped by size: {}", fmt::join(utility.objectsPerSize, " "));
        screen.Refresh();
    });
    // The number shown is of automatic level components, nested ones included, not of the models
    // they held.
    screen.CreateButton("RemoveAll", [&screen, edited] {
        *edited = fmt::format("Levels of detail removed: {}", ToolInScene<LODRemover>("lodRemover").Remove());
        screen.Refresh();
    });
    screen.CreateButton("Replace Meshes", [&screen, edited] {
        auto& remover = ToolInScene<LODRemover>("lodRemover");
        // ReplaceMesh works from this field, so it is set first; if it ends up empty, nothing is
        // replaced and the count is 0. The remover is the same object that RemoveAll uses.
        remover.mesh = engine::Models::Find("basic_tree");
        *edited = fmt::format("Meshes replaced: {}", remover.ReplaceMesh());
        screen.Refresh();
    });
    screen.CreateLabel([edited] { return *edited; }, "edited");
}

void DeveloperToolsPage::AddFontRows(DebugScreen& screen) {
    screen.CreateHeader("Fonts");
    const Outcome letters = NewOutcome();
    // The names are string literals, so the bare pointer each button captures stays valid after
    // the loop.
    for (const char* language : {"Chinese", "Japanese"}) {
        screen.CreateButton(fmt::format("GetLetters {}", language), [&screen, letters, language] {
            auto& getter = screen.Object().GetOrAdd<OrientalFontGetter>();
            // Both language buttons share one getter, so the language is set again at each press
            // before the letters are gathered.
            getter.lang = language;
            const std::string found = getter.GetLetters(PhraseTable::Load());
            // Only the count: the letters themselves are in the log, for the font's maker.
            *letters = fmt::format("{}: {} characters", language, CountLetters(found));
            screen.Refresh();
        });
    }
    screen.CreateLabel([letters] { return *letters; }, "letters");
}

void DeveloperToolsPage::AddBellyRows(DebugScreen& screen) {
    screen.CreateHeader("Second belly");
    screen.CreateButton("Score + (1 game)", [&screen] {
        // The pointer is checked before its id is read; with no map the score is still tracked,
        // under an empty id.
        const MapParameters* map = MapOrFirst(PlayerData::Instance().lastMap);
        HoleBellyV2Scores::TrackAdditionalScore(HoleBellyV2Scores::SCORE_PER_GAME, map ? map->id : "");
        screen.Refresh();
    });
    screen.CreateButton("Clear score", [&screen] {
        // The empty data is saved before a live controller is asked to load, as in the other order
        // it could pick up the old slices again.
        HoleBellyV2Scores::SaveScoreData({});
        if (HoleBellyV2Controller::Instance) {
            HoleBellyV2Controller::Instance->LoadConcreteScores();
        }
        screen.Refresh();
    });
    screen.CreateButton("Clear is tutorial completed", [&screen] {
        HoleBellyV2PersistenceController().SetTutorialCompleted(false);
        engine::Preferences::Get().Flush();
        screen.Refresh();
    });
    // Counts the entries of the stored score data, so it works with no belly controller alive.
    screen.CreateLabel([] { return fmt::format("Slices: {}", HoleBellyV2Scores::LoadScoreData().size()); },
                       "bellySlices");
    screen.CreateLabel(
        [] {
            return fmt::format("Tutorial completed: {}",
                               HoleBellyV2PersistenceController().TutorialCompleted() ? "yes" : "no");
        },
        "bellyTutorial");
}

void DeveloperToolsPage::AddOfferRows(DebugScreen& screen) {
    screen.CreateHeader("Special map offer");
    screen.CreateButton("Debug Show", [] {
        if (RVForSpecialMapV2Controller* offer = RVForSpecialMapV2Controller::Instance()) {
            // The debug canvas closes before the panel is shown, which is why this button, unlike
            // its neighbour, has no refresh. Without a controller the canvas stays open.
            DebuggerCanvas::Instance().Close();
            // An offer already running only has its panel shown; starting is left to the case
            // where none is active.
            offer->IsOfferActive() ? offer->ShowPanel() : offer->StartOfferAndShowPanel();
        }
    });
    screen.CreateButton("Debug Clear Offer", [&screen] {
        if (RVForSpecialMapV2Controller* offer = RVForSpecialMapV2Controller::Instance()) {
            offer->ClearCurrentOffer();
        }
        screen.Refresh();
    });
    screen.CreateLabel(
        [] {
            const RVForSpecialMapV2Controller* offer = RVForSpecialMapV2Controller::Instance();
            return offer && offer->IsOfferActive()
                       ? fmt::format("Offer: {} s left", offer->GetOfferRemainingSeconds())
                       : std::string("Offer: none");
        },
        "offer");
}

// Classes and members are given here as plain strings that the compiler does not check, so
// renaming a registered one means changing its string here too.
void DeveloperToolsPage::AddValueRows(DebugScreen& screen) {
    screen.CreateHeader("Values by name");
    screen.CreateLabel(
        [] {
            return fmt::format("Coins: {}", ValueText(Reflection::GetStaticClassMember(
                                                "game::CurrencyV2Controller", "Coins")));
        },
        "valueCoins");
    screen.CreateLabel(
        [] {
            return fmt::format("Game count: {}", ValueText(Reflection::GetStaticClassMember(
                                                     "game::ServiceLocator", "GameCount")));
        },
        "valueGames");
    screen.CreateLabel(
        [] {
            // A path is walked from a value, so the static Instance is fetched first; from there
            // the path goes to storeConfig and on to its FreeGems.
            const Value loader = Reflection::GetStaticClassMember("game::ABTestLoader", "Instance");
            return fmt::format("Store's free gems: {}",
                               ValueText(Reflection::GetValueFromPath(loader, "storeConfig.FreeGems")));
        },
        "valueFreeGems");
    screen.CreateLabel(
        [] {
            // A path may also call a method on its way: CurrentHole() is called on the manager,
            // and Level is read from what it returns.
            const Value manager = Reflection::GetStaticClassMember("game::BaseGameManager", "Instance");
            return fmt::format("Hole level: {}",
                               ValueText(Reflection::GetValueFromPath(manager, "CurrentHole().Level")));
        },
        "valueHoleLevel");
    screen.CreateButton("Coins + 1000", [&screen] {
        const Value coins = Reflection::GetStaticClassMember("game::CurrencyV2Controller", "Coins");
        // As gives null unless the value holds exactly an int, so none or a value of another kind
        // counts as no coins. Having 250 sets 1250, and having none sets 1000.
        const int* now = coins.As<int>();
        Reflection::SetStaticClassMember("game::CurrencyV2Controller", "Coins", now ? *now + 1000 : 1000);
        screen.Refresh();
    });
    screen.CreateButton("Hole level 10", [&screen] {
        const Value manager = Reflection::GetStaticClassMember("game::BaseGameManager", "Instance");
        // Used for its effect: the path ends in a call with an argument, and the value that comes
        // back is dropped.
        Reflection::GetValueFromPath(manager, "CurrentHole().SetLevel(10)");
        screen.Refresh();
    });
    screen.CreateButton("Refresh", [&screen] { screen.Refresh(); });
}

} // namespace game
