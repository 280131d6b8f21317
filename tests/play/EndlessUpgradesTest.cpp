/*
 * Drives the endless scene by scripted taps and waits, then compares what the cards show with the
 * stars, the stored prefs and the analytics events. OpenScene comes first in each test and puts
 * the level and the stars in place; options such as the channel or the language are set before it.
 * The game's state lives in the GameManager and UpgradeManager singletons, which some steps change
 * directly, and RefreshButtons then brings the price buttons up to date. The parameterized suite
 * at the end reuses the fixture to check where the words are drawn instead of what is bought.
 */
#include "play/PlayTest.h"

#include "endless/core/GameManager.h"
#include "endless/upgrades/UpgradeButtons.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Inspection.h"

namespace {

using namespace game::endless;
using namespace std::string_literals;

/// The endless scene with stars to spend, reached straight from the home.
class EndlessUpgradesTest : public PlayTest {
protected:
    // Ends with the game at exactly this level and these stars, whether the scene took them from
    // the stored keys or had to be given them here.
    void OpenScene(int level, std::int64_t stars) {
        // The keys have to be written before the load, because the scene can read them only while
        // it opens.
        Play(fmt::format("set INC_LEVEL {}\nset INC_POINTS {}\nwait 1", level, stars));
        engine::SceneManager::Load("Incremental");
        // The row slides in from its right end over 1.5 s.
        Play("wait 2");
        GameManager& game = *GameManager::Instance();
        // One differing value is enough to set both again.
        if (game.Level != level || game.Points != stars) {
            // The level loop reads its keys as the scene opens; where it does not yet, stand in for it.
            game.Level = level;
            game.Points = stars;
            // The two fields are set first, so the new level and the prices on the buttons are
            // worked out from them.
            UpgradeManager::Instance()->NextLevel();
            RefreshButtons();
        }
    }

    static void RefreshButtons() {
        for (UpgradeType type : UPGRADE_TYPES) {
            UpgradeManager::Instance()->Button(type)->UpdatePrice();
        }
    }

    /// Taps the arrows until the card's button can be tapped.
    void Reveal(std::string_view card) {
        const std::string button = fmt::format("{}/upgrade", card);
        // Looks before each tap, so a card already in view costs none. The row is only moved to
        // the right: a caller that needs several cards asks for them in the order in which the row
        // holds them.
        for (int tries = 0; tries < 6; ++tries) {
            const auto widget = engine::ui::FindWidget(button);
            // The z of a rect is its width. The limit of 100 rejects a button of which only a
            // strip shows at the edge of the row.
            if (widget && widget->tappable && widget->rect.z > 100) {
                return;
            }
            Play("tap right\nwait 0.5");
        }
        // FAIL returns from this helper only, so the calling test goes on with its next step.
        FAIL() << card << " stays out of reach";
    }

    // Reads the running game, not the stored INC_POINTS, so a test can compare the two.
    static std::int64_t Stars() { return GameManager::Instance()->Points; }
};

TEST_F(EndlessUpgradesTest, EachArrowShowsOnlyWhileTheRowCanScrollItsWay) {
    OpenScene(1, 0);
    EXPECT_FALSE(IsShown("upgrades/left")) << "the row starts at its first card";
    ASSERT_TRUE(IsShown("upgrades/right"));
    // The limit of six taps ends the loop even if the right arrow never goes away.
    for (int tap = 0; tap < 6 && IsShown("upgrades/right"); ++tap) {
        Play("tap upgrades/right\nwait 0.5");
        EXPECT_TRUE(IsShown("upgrades/left")) << tap;
    }
    // Tells the two ways out of the loop apart: the end of the row was reached, or the taps ran
    // out.
    EXPECT_FALSE(IsShown("upgrades/right")) << "at the last card";
    Play("tap upgrades/left\nwait 0.5");
    EXPECT_TRUE(IsShown("upgrades/right"));
}

TEST_F(EndlessUpgradesTest, EachKindIsBoughtByATapAndKeptAfterARestart) {
    OpenScene(5, 100000);
    // Drops what was reported while the scene opened, so that the events read below come from the
    // purchases.
    TakeEvents("analytics");
    const struct {
        const char* card;
        const char* item;
        const char* levelKey;
        const char* priceKey;
        // The level is the one after the purchase: 2 for a kind that starts at 1, and 1 for
        // Magnet, which starts without any. The price is what the tap costs, and nextPrice is what
        // must be stored for the following one.
        int level;
        std::int64_t price;
        std::int64_t nextPrice;
    } kinds[] = {
        {"Size", "endless_size", "INC_SIZE_LVL", "INC_SIZE_PRICE", 2, 15, 17},
        {"Speed", "endless_speed", "INC_SPEED_LVL", "INC_SPEED_PRICE", 2, 15, 17},
        {"Value", "endless_object_value", "INC_VALUE_LVL", "INC_VALUE_PRICE", 2, 100, 200},
        {"Spawn", "endless_spawn_rate", "INC_SPAWN_LVL", "INC_SPAWN_PRICE", 2, 30, 42},
        {"Magnet", "endless_magnet", "INC_MAGNET_LVL", "INC_MAGNET_PRICE", 1, 300, 400},
        {"Offline", "endless_offline_eatings", "INC_OFFLINE_LVL", "INC_OFFLINE_PRICE", 2, 100, 150},
        {"Luck", "endless_luck", "INC_LUCK_LVL", "INC_LUCK_PRICE", 2, 100, 150},
    };
    // A running total, lowered by each price. The seven purchases cost 15 + 15 + 100 + 30 + 300 +
    // 100 + 100 = 660, so 100000 stars end as 99340.
    std::int64_t stars = Stars();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.card);
        Reveal(kind.card);
        Play(fmt::format("tap {}/upgrade\nwait 0.3", kind.card));
        stars -= kind.price;
        EXPECT_EQ(Stars(), stars);
        EXPECT_EQ(Pref(kind.levelKey), kind.level);
        EXPECT_EQ(Pref(kind.priceKey), kind.nextPrice);
        const auto upgrades = TakeEvents("analytics", "upgrade");
        // An assertion and not an expectation, because front() below needs an element.
        ASSERT_FALSE(upgrades.empty());
        EXPECT_EQ(upgrades.front()["properties"]["name"], kind.item);
        EXPECT_EQ(upgrades.front()["properties"]["upgraded_level"], kind.level);
        EXPECT_EQ(upgrades.front()["properties"]["upgrade_cost"], kind.price);
    }
    EXPECT_EQ(Pref("INC_POINTS"), stars);
    EXPECT_FLOAT_EQ(Pref("INC_SPAWN_VALUE").get<float>(), 0.95f);
    EXPECT_FLOAT_EQ(Pref("INC_LUCK_VALUE").get<float>(), 0.025f);

    // The second OpenScene writes only the level and the stars again. The upgrade levels and
    // prices checked after it can therefore come only from what the first run stored.
    Quit();
    OpenScene(5, stars);
    const UpgradeManager& manager = *UpgradeManager::Instance();
    EXPECT_EQ(manager.SizeLevel, 2);
    EXPECT_EQ(manager.MagnetLevel, 1);
    EXPECT_EQ(manager.MagnetCurrentPrice, 400);
    // Agrees with the 0.95 stored above, read as seconds between spawns: 60 / 0.95 is about 63.
    EXPECT_EQ(manager.LabelsOf(UpgradeType::Spawn).effect, "63/min");
    EXPECT_EQ(manager.LabelsOf(UpgradeType::Magnet).title, "Magnet pull");
    EXPECT_EQ(TextOf("Size/content/effect"), "110%");
    EXPECT_EQ(TextOf("Size/upgrade"), "17<sprite name=Star>");
}

TEST_F(EndlessUpgradesTest, TheCheapestOutOfReachIsOfferedForAVideoAfterAPurchase) {
    // A channel whose videos can fail; each shows its placeholder for a few seconds.
    options.channel = "store";
    // Twenty stars pay for Size at 15 and leave 5, too few for any other card.
    OpenScene(5, 20);
    Play("tap Size/upgrade\nwait 1");
    EXPECT_EQ(Stars(), 5);
    EXPECT_TRUE(TakeEvents("analytics", "show").empty()) << "not before two seconds";
    // One second has passed since the tap, and 1.2 more make 2.2, just beyond the two seconds.
    Play("wait 1.2");
    // Size now costs 17 and Speed 15: the cheaper one wears the video.
    EXPECT_TRUE(UpgradeManager::Instance()->Button(UpgradeType::Speed)->rvOffer);
    EXPECT_EQ(TextOf("Speed/upgrade"), "Free");
    Play("ads fail\ntap Speed/upgrade\nwait 6");
    // Pref gives null for a key that was never written, so no level of Speed has been stored at
    // all.
    EXPECT_EQ(Pref("INC_SPEED_LVL"), nullptr) << "a failed video changes nothing";
    EXPECT_TRUE(UpgradeManager::Instance()->Button(UpgradeType::Speed)->rvOffer);
    Play("ads reward\ntap Speed/upgrade\nwait 6");
    // Both attempts are taken at once and stand in the order in which they were played.
    const auto videos = TakeEvents("video", "upgrade_dj_mfzs");
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0]["result"], "fail");
    EXPECT_EQ(videos[1]["result"], "reward");
    EXPECT_EQ(Pref("INC_SPEED_LVL"), 2);
    EXPECT_EQ(Stars(), 5) << "free";
    const auto upgrades = TakeEvents("analytics", "upgrade");
    ASSERT_FALSE(upgrades.empty());
    // Reads the last event, since the purchase of Size came earlier in this test.
    EXPECT_EQ(upgrades.back()["properties"]["name"], "endless_speed");
    EXPECT_EQ(upgrades.back()["properties"]["upgrade_cost"], 15) << "the price is reported all the same";
    // Speed was the latest offer, so the next goes to Size.
    EXPECT_TRUE(UpgradeManager::Instance()->Button(UpgradeType::Size)->rvOffer);
    // Both cards cost 17 by now, as Speed has gone up from 15 just like Size, so the price cannot
    // decide between them.
    EXPECT_FALSE(UpgradeManager::Instance()->Button(UpgradeType::Speed)->rvOffer);
}

/// The cards' words stay inside their card and apart, in every language, locked, offered and at their limit.
class EndlessUpgradeCards : public EndlessUpgradesTest, public testing::WithParamInterface<const char*> {
protected:
    // A rect holds its corner in x and y and its size in z and w. Each side may stick out by one
    // unit: an inner box from 9.5 to 110.5 still fits an outer one from 10 to 110.
    static bool Inside(engine::Vec4 inner, engine::Vec4 outer) {
        constexpr float SLACK = 1;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.x + inner.z <= outer.x + outer.z + SLACK &&
               inner.y + inner.w <= outer.y + outer.w + SLACK;
    }
    // A gap along one axis is enough. Edges that touch count as apart: a box from 0 to 50 is clear
    // of one that starts at 50.
    static bool Apart(engine::Vec4 a, engine::Vec4 b) {
        return a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y || b.y + b.w <= a.y;
    }

    /// Of every card on the screen now.
    static void CheckCards() {
        // One snapshot serves all the cards, so all the rects compared belong to the same moment.
        const std::vector<engine::ui::WidgetReport> widgets = engine::ui::InspectWidgets();
        for (UpgradeType type : UPGRADE_TYPES) {
            // The card's own rectangle draws nothing; its white face does.
            const std::string card = fmt::format("/{}/card", NameOf(type));
            const auto frame =
                std::ranges::find_if(widgets, [&](const auto& w) { return w.path.ends_with(card); });
            if (frame == widgets.end() || frame->rect.z < UpgradeButtons::WIDTH * 0.9f) {
                continue; // scrolled out of sight, or partly
            }
            std::vector<const engine::ui::WidgetReport*> texts;
            for (const auto& widget : widgets) {
                // Cutting the four letters of "card" turns a path such as "row/Size/card" into
                // "row/Size/", which takes in everything beside the card's face. The slash that
                // stays keeps out a neighbour whose name merely begins the same way. Widgets that
                // draw nothing have no ink and are passed over.
                if (widget.ink && widget.path.starts_with(frame->path.substr(0, frame->path.size() - 4))) {
                    EXPECT_TRUE(Inside(*widget.ink, frame->rect)) << widget.path << " " << widget.text;
                    texts.push_back(&widget);
                }
            }
            for (std::size_t i = 0; i < texts.size(); ++i) {
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    // A button reports the words of its label too.
                    const bool nested = texts[j]->path.starts_with(texts[i]->path + "/") ||
                                        texts[i]->path.starts_with(texts[j]->path + "/");
                    // The slash added to each path makes only a true parent count as nested: "a/b"
                    // holds "a/b/c" but not "a/bc".
                    EXPECT_TRUE(nested || Apart(*texts[i]->ink, *texts[j]->ink))
                        << texts[i]->path << " and " << texts[j]->path;
                }
            }
        }
    }

    // CheckCards skips cards that are cut off, so the row is looked at in three positions, two
    // taps apart. The four taps to the left undo the four to the right, and the method can be
    // called again.
    void CheckEveryCard() {
        CheckCards();
        Play("tap right\nwait 0.5\ntap right\nwait 0.5");
        CheckCards();
        Play("tap right\nwait 0.5\ntap right\nwait 0.5");
        CheckCards();
        Play("tap left\nwait 0.5\ntap left\nwait 0.5\ntap left\nwait 0.5\ntap left\nwait 0.5");
    }
};

TEST_P(EndlessUpgradeCards, KeepTheirWordsInsideAndApart) {
    // Has to be set before OpenScene, so that the scene is built in this language.
    options.language = GetParam();
    OpenScene(1, 0);
    CheckEveryCard();

    GameManager& game = *GameManager::Instance();
    game.Level = 5;
    game.Points = 2'000'000'000;
    UpgradeManager& manager = *UpgradeManager::Instance();
    // The level is set by hand and Buy takes the step after it, so the manager itself works out
    // what the card shows next.
    manager.SpawnLevel = 16;
    manager.Buy(UpgradeType::Spawn, true);
    manager.MagnetLevel = 12;
    manager.Buy(UpgradeType::Magnet, true);
    manager.NextLevel();
    RefreshButtons();
    // The purchases needed plenty of stars; with none left, the second refresh shows the buttons
    // of a player who can pay for nothing.
    game.Points = 0;
    RefreshButtons();
    manager.Button(UpgradeType::Size)->Enable(true);
    Play("wait 0.5");
    CheckEveryCard();
}

// Runs the test once for each string, which reaches options.language just as it is written here.
INSTANTIATE_TEST_SUITE_P(, EndlessUpgradeCards, testing::Values("English", "Chinese", "Japanese", "France"));

} // namespace
