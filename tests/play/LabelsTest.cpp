#include "play/PlayTest.h"

#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/ModeUIManager.h"

namespace {

using game::BaseGameManager;
using game::Hole;

/// Whatever a player reads during a match, as the driver reports it: no text over another, none off the
/// screen. It plays each map with the autoplayer, then makes the hole grow through the sizes that change
/// the camera most, with rivals pressed close around it and a burst of swallowing at each size.
class LabelsTest : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr int SCREEN_WIDTH = 540;
    static constexpr int SCREEN_HEIGHT = 960;

    struct Ink {
        std::string text;
        int left, top, right, bottom;

        bool Overlaps(const Ink& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        bool IsOnScreen() const {
            return left >= 0 && top >= 0 && right <= SCREEN_WIDTH && bottom <= SCREEN_HEIGHT;
        }
    };

    LabelsTest() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 600}})"); }

    /// Takes a look every `step` seconds for `seconds`, and reports what it finds wrong.
    void Watch(std::string_view when, double seconds, double step = 0.25) {
        for (double time = 0; time < seconds; time += step) {
            const std::vector<std::string> clashes = Clashes(Play(fmt::format("wait {}\nui", step)));
            ASSERT_EQ(clashes, std::vector<std::string>()) << when << ", " << time << " s in";
        }
    }

    static std::vector<std::string> Clashes(const Json& ui) {
        std::vector<Ink> inks;
        for (const Json& widget : ui["widgets"]) {
            if (widget.contains("ink") && widget["ink"][2] > 0) {
                const Json& box = widget["ink"];
                inks.push_back(
                    {widget["path"].get<std::string>() + " \"" + widget["text"].get<std::string>() + '"',
                     box[0], box[1], box[0].get<int>() + box[2].get<int>(),
                     box[1].get<int>() + box[3].get<int>()});
            }
        }
        std::vector<std::string> clashes;
        for (std::size_t i = 0; i < inks.size(); ++i) {
            if (!inks[i].IsOnScreen()) {
                clashes.push_back(inks[i].text + " leaves the screen");
            }
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                if (inks[i].Overlaps(inks[j])) {
                    clashes.push_back(inks[i].text + " overlaps " + inks[j].text);
                }
            }
        }
        return clashes;
    }

    /// The player at that level, with the first few rivals just clear of its rim, smaller, so that neither
    /// side eats the other at once.
    static void GrowAmongRivals(int level) {
        Hole& player = *BaseGameManager::Instance->CurrentHole();
        player.SetLevel(level);
        const engine::Vec3 middle = player.Object().Position();
        constexpr std::array<engine::Vec2, 3> SIDES{engine::Vec2{1, 0.3f}, {-1, 0.5f}, {0.2f, 1}};
        for (int id = 1; id <= 3; ++id) {
            if (Hole* rival = BaseGameManager::Instance->HoleWithId(id); rival && !rival->IsDead()) {
                rival->SetLevel(std::max(1, level - 3));
                const float reach = 0.6f * (player.Size() + rival->Size());
                const engine::Vec2 side = glm::normalize(SIDES[id - 1]) * reach;
                rival->Object().SetPosition(middle + engine::Vec3(side.x, 0, side.y));
            }
        }
    }

    /// A crowd swallowed at once: points and coins of many sizes, a level and a kill.
    static void Burst() {
        game::ModeUIManager& view = *game::ModeUIManager::Running();
        for (int i = 1; i <= 40; ++i) {
            view.ShowText("+" + std::to_string(i * i));
            if (i % 4 == 0) {
                view.ShowCurrency(i, game::CurrencyType::Coins);
            }
        }
        view.ShowLevelUp(engine::WHITE, false);
        view.ShowKill(engine::WHITE, 1, 2, 15);
    }
};

TEST_P(LabelsTest, NoTextCoversAnotherOrLeavesTheScreen) {
    Play("match Timer " + GetParam() + "\nautoplay on");
    Watch("playing", 4);
    for (const int level : {8, 16, 20}) {
        GrowAmongRivals(level);
        Watch(fmt::format("grown to {}", level), 0.5);
        Burst();
        Watch(fmt::format("a burst at {}", level), 1.2, 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(, LabelsTest,
                         testing::Values("Christmas", "City", "Farm", "Jurassic", "Mall", "Mars", "Office",
                                         "Pirates", "Scifi", "Western", "Winter"),
                         [](const auto& test) { return test.param; });

} // namespace
