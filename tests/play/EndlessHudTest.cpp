/*
 * Fills the endless screen with very long numbers and checks, for each pairing of language and
 * screen size, that its texts neither leave the screen nor run into one another. OpenScene writes
 * the values into the manager and has the hud draw them again; Clashes then turns the driver's
 * list of widgets into boxes and compares them pair by pair. The panels, toasts and win menu are
 * opened by direct calls, one after another, with waits that let each one settle or go.
 */
#include "endless/core/GameManager.h"
#include "endless/hud/AnnounceToast.h"
#include "endless/hud/ToastManager.h"
#include "endless/hud/UIManager.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

namespace {

using namespace game::endless;

/// The endless screen with long numbers in every language and at three shapes: whatever it writes stays on
/// the screen and clear of the rest, on the top band with both currency panels in, on each toast and on the
/// win panel.
class EndlessHud : public PlayTest,
                   public testing::WithParamInterface<std::tuple<std::string, engine::IVec2>> {
protected:
    struct Box {
        std::string path;
        int left, top, right, bottom;

        bool Overlaps(const Box& other) const {
            // The comparisons are strict, so boxes that merely share an edge do not overlap: one
            // from 0 to 100 and one from 100 to 200 are apart.
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        /// A pill and its own number share their room.
        bool Holds(const Box& other) const { return other.path.starts_with(path + "/"); }
    };

    EndlessHud() {
        // Language and size have to be chosen before the first Play, which starts the game with
        // them. Clashes reads the size back as the screen's bounds.
        options.language = std::get<0>(GetParam());
        options.size = std::get<1>(GetParam());
    }

    /// Everything at the top of its range: level 88, a requirement of 2,1 billion, 9 digits of balance.
    void OpenScene() {
        Play("until Home");
        engine::SceneManager::Load("Incremental");
        Play("wait 1");
        GameManager& manager = *GameManager::Instance();
        manager.Level = 88;
        manager.PointsToCompleteLevel = 2147483647;
        manager.LevelPoints = 1999999999;
        manager.Points = 987654321;
        UIManager& hud = *UIManager::Instance();
        // The numbers above were written straight into the manager, so the hud is asked here to
        // redraw each text that shows them.
        hud.NextLevel();
        hud.SetNeededPointsText(manager.PointsToCompleteLevel);
        hud.UpdateLevelPoints();
        hud.UpdatePoints();
    }

    /// What goes wrong among the texts under `root`, and the pieces named in `solids`.
    std::vector<std::string> Clashes(std::string_view root, const std::vector<std::string>& solids = {}) {
        const std::vector<Box> boxes = BoxesUnder(root, solids);
        // Without this a mistyped root or a panel that never opened would pass, since an empty
        // list has no clashes.
        EXPECT_GE(boxes.size(), 3u) << "too little of " << root << " is on show";
        const engine::IVec2 screen = *options.size;
        std::vector<std::string> clashes;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            if (a.left < 0 || a.top < 0 || a.right > screen.x || a.bottom > screen.y) {
                clashes.push_back(a.path + " leaves the screen");
            }
            // Starting past i compares each pair once. Holds is asked both ways, because either of
            // the two may be the parent.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& b = boxes[j];
                if (a.Overlaps(b) && !a.Holds(b) && !b.Holds(a)) {
                    clashes.push_back(a.path + " overlaps " + b.path);
                }
            }
        }
        return clashes;
    }

private:
    // Collects the widgets whose path starts with `root`. A piece whose path ends with one of
    // `solids` is measured by its whole "rect", the others by their "ink".
    std::vector<Box> BoxesUnder(std::string_view root, const std::vector<std::string>& solids) {
        std::vector<Box> boxes;
        const Json answer = Play("ui");
        for (const Json& widget : answer["widgets"]) {
            const std::string path = widget["path"];
            if (!path.starts_with(root)) {
                continue;
            }
            const bool solid =
                std::ranges::any_of(solids, [&](const std::string& end) { return path.ends_with(end); });
            const char* field = solid ? "rect" : "ink";
            // A widget without the chosen field, or with a width of 0 in it, takes up no room and
            // is left out.
            if (widget.contains(field) && widget[field][2] > 0) {
                const Json& box = widget[field];
                // The driver gives x, y, width and height, and Box wants edges: 10, 20, 100, 30
                // becomes 10, 20, 110, 50.
                boxes.push_back({path, box[0], box[1], box[0].get<int>() + box[2].get<int>(),
                                 box[1].get<int>() + box[3].get<int>()});
            }
        }
        return boxes;
    }
};

TEST_P(EndlessHud, EveryPanelKeepsItsTextsOnTheScreenAndApart) {
    OpenScene();
    UIManager::Instance()->ShowCoins();
    UIManager::Instance()->ShowGems();
    Play("wait 0.6");
    EXPECT_EQ(Clashes("endless/hud", {"hud/close", "hud/stars", "hud/coins", "hud/gems"}),
              std::vector<std::string>());
    // Long numbers are cut, not rounded: 987654321 would otherwise read 988m, and 1999999999 would
    // read 2,00M instead of 1,99M.
    EXPECT_EQ(TextOf("hud/stars/value"), "987m");
    EXPECT_EQ(TextOf("levelBar/bar/label"), "1,99M / 2,14M");

    AnnounceToast::Instance()->Show();
    Play("wait 1");
    EXPECT_EQ(Clashes("endlessToasts/cleared"), std::vector<std::string>());
    Play("wait 2");
    ToastManager::Instance()->Show();
    Play("wait 2.5");
    EXPECT_EQ(Clashes("endlessToasts/levelUp"), std::vector<std::string>());
    Play("wait 2");

    UIManager::Instance()->OpenWinMenu();
    Play("wait 0.5");
    EXPECT_EQ(Clashes("endlessWin"), std::vector<std::string>());
    // Twice 1999999999 is 3999999998, which no longer fits a signed 32-bit number, so the doubling
    // has to be done in a wider type.
    EXPECT_EQ(TextOf("double/face/content/label"), "3,99M<sprite name=Star>");
}

// Four languages by three shapes make twelve runs, with names such as English_540x960. GoogleTest
// takes only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(, EndlessHud,
                         testing::Combine(testing::Values("English", "Chinese", "Japanese", "France"),
                                          testing::Values(engine::IVec2{540, 960}, engine::IVec2{540, 720},
                                                          engine::IVec2{450, 1050})),
                         [](const auto& param) {
                             const engine::IVec2 size = std::get<1>(param.param);
                             return fmt::format("{}_{}x{}", std::get<0>(param.param), size.x, size.y);
                         });

} // namespace
