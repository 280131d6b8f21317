/*
 * Opens the HUD over a field with the player's hole and reads back what the screen shows: texts by
 * widget path, positions, and the boxes their ink fills. The fixture connects the match screens,
 * aims the camera and adds the player before OpenHud builds the widgets; a test then calls the HUD
 * or moves holes, runs frames so that layout and animation catch up, and inspects the result.
 * Feature overrides are set before OpenHud.
 */
#include "engine/render/Camera.h"
#include "engine/render/paint/WorldText.h"
#include "engine/ui/Inspection.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/hud/HudPorts.h"
#include "match/flow/hud/UIIndicator.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "match/flow/hud/UILoading.h"
#include "match/flow/hud/UISkinNotification.h"
#include "support/HoleFieldTest.h"

using namespace engine;
using namespace game;

namespace {

class HudTest : public HoleFieldTest {
protected:
    // The camera looks at the origin from above and behind, so world x runs to the right of the
    // screen and world z up it. The direction checks of the markers and the danger sign rely on
    // this. The hole with id 0 is the match's current hole, named "Me" in the texts.
    HudTest() {
        MatchFlowPort::Connect<MatchScreens>();
        SceneObject& camera = World::Create("Camera").Add<Camera>().Object();
        camera.SetPosition({0, 16, -13});
        camera.LookAt(Vec3(0));
        match->AddHole(AddNamedHole("Me", 0));
    }

    // The closing frame gives the new widgets a layout, without which positions and ink could not
    // be read.
    void OpenHud() {
        hud = World::Create("UI").Add<defaultgame::UIManager>();
        hud->OnGameStart();
        hud->ShowPlayWidgets();
        RunFrames();
    }

    // Joining the match is left to the caller: a hole made here is on the field, but a test that
    // needs it among the match's holes has to pass it to match->AddHole. The yellow set here is
    // the colour the death panel later gives the killer's name.
    Hole& AddNamedHole(const char* name, int id, Vec3 position = Vec3(0)) {
        Hole& hole = AddHole(id, 1, position);
        hole.SetSkin(SkinParameters::Plain(Color::Hex(0xFFE000)));
        hole.SetPseudo(name);
        return hole;
    }

    /// From the middle of the screen, y up.
    static Vec2 PlaceOf(std::string_view widget) {
        // Half of the 540 by 960 screen is taken off, so the middle is zero and the right edge is
        // at x = 270.
        return ui::FindWidget(widget).value().object->Get<ui::Rect>()->ScreenCenter() - Vec2(270, 480);
    }

    /// The inked boxes of the texts on show whose paths hold `part`, with their texts.
    static std::vector<std::pair<std::string, Vec4>> InkOf(std::string_view part) {
        std::vector<std::pair<std::string, Vec4>> inks;
        for (const ui::WidgetReport& widget : ui::InspectWidgets()) {
            // Texts without ink or with a box of no width are left out, so they can't count as
            // clashes. A box holds its corner in x and y, its width in z and its height in w.
            if (widget.path.find(part) != std::string::npos && widget.ink && widget.ink->z > 0) {
                inks.emplace_back(widget.text, *widget.ink);
            }
        }
        return inks;
    }

    /// Each pair of them that overlaps, and each one that leaves the screen.
    static std::vector<std::string> Clashes(const std::vector<std::pair<std::string, Vec4>>& inks) {
        const auto area = [](const Vec4& box) {
            return ui::Area{{box.x, box.y}, {box.x + box.z, box.y + box.w}};
        };
        const ui::Area screen{Vec2(0), Vec2(540, 960)};
        std::vector<std::string> clashes;
        for (std::size_t i = 0; i < inks.size(); ++i) {
            // Cutting a box to the screen leaves it unchanged just when it lies wholly inside.
            if (area(inks[i].second).Intersection(screen) != area(inks[i].second)) {
                clashes.push_back(inks[i].first + " leaves the screen");
            }
            // Starting after i compares each pair once and no box with itself: three boxes give
            // 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                if (area(inks[i].second).Overlaps(area(inks[j].second))) {
                    clashes.push_back(inks[i].first + " over " + inks[j].first);
                }
            }
        }
        return clashes;
    }

    Ref<defaultgame::UIManager> hud;
};

TEST_F(HudTest, TheClockCountsAddedTimeUpUndisturbed) {
    OpenHud();
    hud->SetTime(75);
    EXPECT_EQ(TextOf("timer/pill/value"), "01:15");
    // The count from 75 to 85 is still running after 0.4 seconds and done after 0.9. A SetTime in
    // between must not disturb it, or the clock would jump to 00:03.
    hud->AddTime(75, 85);
    RunSeconds(0.4);
    const std::string halfWay = TextOf("timer/pill/value");
    hud->SetTime(3);
    EXPECT_EQ(TextOf("timer/pill/value"), halfWay);
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("timer/pill/value"), "01:25");
    // Hours appear from 3600 seconds on and are not padded, while the minutes after them are: 3605
    // is 1:00:05.
    for (const auto& [seconds, shown] : {std::pair(3599, "59:59"), {3605, "1:00:05"}, {36000, "10:00:00"}}) {
        hud->SetTime(seconds);
        EXPECT_EQ(TextOf("timer/pill/value"), shown);
    }
}

TEST_F(HudTest, EveryTimeAlertShows) {
    OpenHud();
    for (const int second : {60, 30, 10}) {
        hud->AlertRemainingTime(second);
        RunSeconds(0.3);
        EXPECT_EQ(TextOf("timeAlert/content/seconds"), std::to_string(second) + "s");
        RunSeconds(3);
        EXPECT_FALSE(IsShown("timeAlert/content/seconds"));
    }
    // The last seconds use a widget of their own, which HideAlerts takes down; the alerts above go
    // away by themselves within 3.3 seconds.
    hud->AlertRemainingTime(5);
    EXPECT_EQ(TextOf("finalAlert/time"), "00:05");
    hud->HideAlerts();
    EXPECT_FALSE(IsShown("finalAlert/time"));
}

TEST_F(HudTest, ThePlayerHasARowOfTheRankingWhereverTheyStand) {
    OpenHud();
    BaseGameManager::Holes holes;
    for (int id = 1; id <= 4; ++id) {
        // The bots get 40, 30, 20 and 10 points, so the list is already in ranking order when the
        // player joins it last with 1 point.
        holes.emplace_back(AddNamedHole("<b>Bot", id))->SetPoints(50 - 10 * id);
    }
    holes.emplace_back(match->CurrentHole())->SetPoints(1);
    hud->UpdateRanking(holes);
    EXPECT_EQ(TextOf("row0/content/text"), "1 - 40pts <b>Bot");
    // With markup off, the tag in the bot's name is shown as plain characters instead of making
    // the text bold.
    EXPECT_FALSE(ui::FindWidget("row0/content/text")->object->Get<ui::Label>()->Style().markup);
    EXPECT_EQ(TextOf("player/content/text"), "5 - 1pt Me");
    EXPECT_LT(PlaceOf("row0/content/text").x, PlaceOf("row2/content/text").x);

    // Second of two, the player now fits into an ordinary row. The extra player row and the rows
    // left over from the longer list have to disappear.
    hud->UpdateRanking({holes[0], holes[4]});
    EXPECT_EQ(TextOf("row1/content/text"), "2 - 1pt Me");
    EXPECT_FALSE(IsShown("row2/content/text"));
    EXPECT_FALSE(IsShown("player/content/text"));
}

TEST_F(HudTest, FloatingNumbersOfAMomentAddUpAndReturnToTheirPool) {
    OpenHud();
    // The parent of the floating numbers. Its child count includes the ones that wait for reuse,
    // while `showing` must come out empty once the texts have run out.
    SceneObject& pool = *hud->gameHudRoot->FindChild("floatingText/points");
    RunFrames();
    const auto showing = [&pool] {
        std::vector<std::string> texts;
        for (const ui::Label* label : pool.GetAllInChildren<ui::Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    };
    std::vector<int> poolSizes;
    for (int mouthful = 0; mouthful < 4; ++mouthful) {
        // Thirty calls in one moment make one number for each kind: 30 times 1 is +30 and 30 times
        // 2 coins is +60. Both are still up after 0.9 seconds and gone after 1.1.
        for (int i = 0; i < 30; ++i) {
            hud->ShowText("+1");
            hud->ShowCurrency(2, CurrencyType::Coins);
        }
        RunSeconds(0.9);
        EXPECT_EQ(showing(), (std::vector<std::string>{"+30", "+60<sprite name=Coin>"}));
        RunSeconds(0.2);
        EXPECT_EQ(showing(), std::vector<std::string>());
        poolSizes.push_back(pool.ChildCount());
    }
    // An equal child count after the first and the last round shows that finished numbers are used
    // again rather than created anew.
    EXPECT_EQ(poolSizes.front(), poolSizes.back());

    struct Case {
        std::vector<std::string> texts;
        double apart;
        std::vector<std::string> shown;
    };
    // Numbers add up within a short window that starts with the first of them, not the latest: at
    // 0.1 seconds apart, those at 0, 0.1 and 0.2 make +3 and the one at 0.3 starts afresh, hence
    // +3, +3, +1. Decimals survive the sum, and a word in between doesn't keep two numbers from
    // joining.
    for (const Case& c : {Case{{"+0.50%", "+0.25%"}, 0, {"+0.75%"}}, Case{{"+1", "+2"}, 0.3, {"+1", "+2"}},
                          Case{{"+1", "Hello", "+1"}, 0, {"+2", "Hello"}},
                          Case{{"+1", "+1", "+1", "+1", "+1", "+1", "+1"}, 0.1, {"+3", "+3", "+1"}}}) {
        SCOPED_TRACE(c.texts.size());
        for (const std::string& text : c.texts) {
            hud->ShowText(text);
            RunSeconds(c.apart);
        }
        EXPECT_EQ(showing(), c.shown);
        // Lets the texts of this case run out, so that they neither join nor show up in the next
        // one.
        RunSeconds(1.1);
    }
}

TEST_F(HudTest, EveryTextOverThePlayersHoleHasAPlaceOfItsOwnForItsWholeLife) {
    OpenHud();
    // What follows the number decides its kind, so these are five kinds of number and two words,
    // more than there are places for.
    const std::array kinds{"+1",    "+2<sprite name=Coin>", "+1<sprite name=Gems>", "+0.5%", "Hello",
                           "World", "+3<sprite name=Candy>"};
    for (int frame = 0; frame < 120; ++frame) {
        // A new text every four frames puts 30 on show in two seconds, far faster than they run
        // out, so places are under constant pressure.
        if (frame % 4 == 0) {
            hud->ShowText(kinds[(frame / 4) % kinds.size()]);
        }
        if (frame == 10) {
            hud->ShowLevelUp(WHITE, false);
            hud->ShowKill(WHITE, 1, 1, 5);
        }
        RunFrames();
        const auto inks = InkOf("floatingText");
        // An assertion rather than an expectation, since one clash would repeat in the frames
        // after it; the message gives the first bad frame.
        ASSERT_EQ(Clashes(inks), std::vector<std::string>()) << frame;
        // Six places, and the words under the hole; the oldest number gives way to a new kind.
        EXPECT_LE(inks.size(), 8u);
    }
    // With every place taken, a number joins the latest of its kind, which grows where it stands.
    RunSeconds(1.1);
    for (int i = 0; i < 6; ++i) {
        hud->ShowText(kinds[i]);
    }
    // With a place free, a number 0.3 seconds later would stand by itself, as in the +1 and +2
    // case of the pool test. Here the six kinds fill every place, so +4 has to join +1 and make
    // +5.
    RunSeconds(0.3);
    const Vec4 before = InkOf("floatingText").front().second;
    hud->ShowText("+4");
    RunFrames();
    EXPECT_EQ(InkOf("floatingText").front().first, "+5");
    // The middle is compared instead of the left edge, because a longer number may grow to both
    // sides.
    EXPECT_NEAR(InkOf("floatingText").front().second.x + InkOf("floatingText").front().second.z / 2,
                before.x + before.z / 2, 1);
}

TEST_F(HudTest, EveryKillOfAStreakIsNamed) {
    OpenHud();
    for (const auto& [streak, text] :
         {std::pair(1, "Gulp! +5"), {2, "Double gulp! +5"}, {7, "Unstoppable! +5"}}) {
        hud->ShowKill(WHITE, streak, streak, 5);
        EXPECT_EQ(TextOf("words/kill"), text);
        RunSeconds(1.6);
        EXPECT_FALSE(IsShown("words/kill"));
    }
}

TEST_F(HudTest, TheKillBannerAddsUpABurst) {
    FeatureManager::Config().EmphasizeKills.Override(true);
    config->emphasizeKillsConfig.FirstTimeAppearance = 0;
    OpenHud();
    int kills = 0;
    // The second kill comes 1.1 seconds after the first and adds up to +20; the third comes 1.6
    // seconds after the second and starts again at +10. Skulls and the counter still cover all
    // three kills.
    for (const auto& [pause, points] : {std::pair(0.0, "+10"), {0.5, "+20"}, {1.0, "+10"}}) {
        RunSeconds(pause);
        hud->ShowKill(WHITE, ++kills, 1, 10);
        RunSeconds(0.6);
        EXPECT_EQ(TextOf("banner/points"), points);
    }
    EXPECT_EQ(hud->gameHudRoot->FindChild("killBanner/banner/skulls")->ChildCount(), 3);
    EXPECT_EQ(TextOf("emphasized/pill/value"), "×3");
    EXPECT_FALSE(IsShown("plain/pill/value"));
    // The banner takes the place of the words that name a kill when the feature is off.
    EXPECT_FALSE(IsShown("words/kill"));
}

TEST_F(HudTest, AMarkerPointsAtARivalThatIsAliveAndOutOfSight) {
    OpenHud();
    Hole& rival = AddNamedHole("A rather long name", 1);
    hud->AddIndicator(*match->CurrentHole(), rival);
    hud->EnableIndicators();
    for (const Vec3& way : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        // Gives 1, -1, 2 and -2 for the four ways, so a failure tells which one it was.
        SCOPED_TRACE(way.x + 2 * way.z);
        rival.Object().SetPosition(way * 150.0f);
        RunFrames();
        ASSERT_TRUE(IsShown("marker/pointer/arrow"));
        const Vec2 onScreen(way.x, way.z);
        // A dot product over 0.99 allows about 8 degrees off. The first check is for where the
        // arrow sits, the second for where it points.
        EXPECT_GT(glm::dot(Normalized(PlaceOf("marker/pointer/arrow")), onScreen), 0.99f);
        EXPECT_GT(glm::dot(Vec2(ui::FindWidget("marker/pointer/arrow")->object->Up()), onScreen), 0.99f);
        const ui::Area name = ui::FindWidget("marker/name")->object->Get<ui::Rect>()->ScreenArea();
        EXPECT_TRUE(name.min.x >= 0 && name.max.x <= 540);
    }
    rival.Die(false);
    RunFrames();
    EXPECT_FALSE(IsShown("marker/name"));
    rival.Respawn();
    RunFrames();
    EXPECT_TRUE(IsShown("marker/name"));
    // Close to the player the rival is in view, so its marker has to go although the rival is
    // alive.
    rival.Object().SetPosition({2, 0, 2});
    RunFrames();
    EXPECT_FALSE(IsShown("marker/name"));
}

TEST_F(HudTest, MarkersThatPointTheSameWaySpreadAlongTheEdgeWithTheirNames) {
    OpenHud();
    // At 150 units away, steps of 0.2 make the directions almost equal, so without spreading the
    // markers would lie on top of each other.
    for (int id = 1; id <= 4; ++id) {
        hud->AddIndicator(
            *match->CurrentHole(),
            AddNamedHole(id == 1 ? "A name far too long for a marker" : "Rival", id, {150, 0, 0.2f * id}));
    }
    SceneObject& pickup = World::Create("Pickup");
    pickup.SetPosition({150, 0, -1});
    hud->IndicatorsComponent().AddPowerupIndicator(pickup);
    hud->EnableIndicators();
    RunFrames();
    std::vector<ui::Area> arrows;
    for (const ui::WidgetReport& widget : ui::InspectWidgets()) {
        if (widget.path.ends_with("marker/pointer/arrow")) {
            arrows.push_back({{widget.rect.x, widget.rect.y},
                              {widget.rect.x + widget.rect.z, widget.rect.y + widget.rect.w}});
        }
    }
    // Four rivals and the pickup each have an arrow, but the pickup has no name, which leaves four
    // names.
    ASSERT_EQ(arrows.size(), 5u);
    auto inks = InkOf("marker/name");
    EXPECT_EQ(inks.size(), 4u);
    EXPECT_EQ(Clashes(inks), std::vector<std::string>());
    for (const auto& [text, ink] : inks) {
        const ui::Area name{{ink.x, ink.y}, {ink.x + ink.z, ink.y + ink.w}};
        // The overlong name has to be made to fit this width too.
        EXPECT_LE(ink.z, 131) << text;
        EXPECT_TRUE(std::ranges::none_of(arrows, [&](const ui::Area& arrow) { return arrow.Overlaps(name); }))
            << text;
    }
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        for (std::size_t j = i + 1; j < arrows.size(); ++j) {
            EXPECT_FALSE(arrows[i].Overlaps(arrows[j])) << i << " and " << j;
        }
    }
}

TEST_F(HudTest, NamesOverTheHolesReadAtOneSizeAndKeepApartInsideTheScreen) {
    Hole& rival = AddNamedHole("An uncommonly long name for a hole", 1, {1, 0, 0});
    match->AddHole(rival);
    match->AddHole(AddNamedHole("Close", 2, {-1, 0, 0.5f}));
    OpenHud();
    Hole& player = *match->CurrentHole();
    // Higher levels change the holes under the names; the names must still not collide, shrink
    // below size 14 or grow wider than 150.
    for (const int level : {1, 8, 16, 20}) {
        for (const Ref<Hole>& hole : match->CurrentHoles()) {
            hole->SetLevel(level);
        }
        RunFrames();
        const auto names = InkOf("indicators/names");
        EXPECT_EQ(Clashes(names), std::vector<std::string>()) << level;
        for (ui::Label* label :
             hud->gameHudRoot->FindChild("indicators/names")->GetAllInChildren<ui::Label>()) {
            EXPECT_GE(label->Layout().FontSize(), 14) << label->Text();
            EXPECT_LE(label->GetRect().Width(), 150) << label->Text();
        }
        // The hole's own name text is off while the HUD draws the name, or it would appear twice.
        EXPECT_FALSE(player.references.pseudoText->Object().IsActive());
    }
    // Near the screen's edge a name is pushed in; out of sight, the marker takes over.
    for (const Ref<Hole>& hole : match->CurrentHoles()) {
        hole->SetLevel(1);
    }
    // Reads the screen anew on each call, so it has to follow a RunFrames after a hole was moved.
    const auto shownNames = [&] {
        std::vector<std::string> texts;
        for (const auto& [text, ink] : InkOf("indicators/names")) {
            texts.push_back(text);
        }
        return texts;
    };
    // Here the name stays whole and appears exactly once. At 40 units it is gone from this layer.
    for (const float x : {6.0f, 6.5f}) {
        rival.Object().SetPosition({x, 0, 0});
        RunFrames();
        EXPECT_EQ(Clashes(InkOf("indicators/names")), std::vector<std::string>());
        EXPECT_EQ(std::ranges::count(shownNames(), rival.Pseudo()), 1) << x;
    }
    rival.Object().SetPosition({40, 0, 0});
    RunFrames();
    EXPECT_EQ(std::ranges::count(shownNames(), rival.Pseudo()), 0);
}

TEST_F(HudTest, APowerUpsMarkerCanChangeItsTargetWithoutGrowing) {
    OpenHud();
    SceneObject& pickup = World::Create("Pickup");
    pickup.SetPosition({150, 0, 0});
    UIIndicator& marker = hud->IndicatorsComponent().AddPowerupIndicator(World::Create("Another"));
    // Counted before the change of target: an equal count afterwards means that the marker's parts
    // were kept, not built a second time.
    const int parts = marker.Object().ChildCount();
    marker.SetPowerupTarget(pickup);
    RunFrames();
    EXPECT_GT(PlaceOf("marker/badge").x, 200);
    EXPECT_EQ(marker.Object().ChildCount(), parts);
}

// Returns whatever landmark the test stored last, so the mission can change while the HUD is open.
// Until one is stored it returns a default one, which gets no marker.
struct OneMission : MapMissionsPort {
    MissionLandmark GetSpecificLandmark() const override { return landmark; }
    MissionLandmark landmark;
};

TEST_F(HudTest, OnlyALandmarkGetsTheMissionsMarkerAndOnlyUntilItIsEaten) {
    FeatureManager::Config().Missions2.Override(true);
    config->generalConfig.Mission2FirstTimeAppearance = 0;
    auto& mission = MapMissionsPort::Connect<OneMission>();
    OpenHud();
    // The crates lie on opposite sides, plain to the right and hall to the left, so the sign of
    // the badge's x tells which one is marked.
    auto& plain = AddThing("test_crate", {60, 0, 0});
    auto& hall = AddThing("test_crate", {-60, 0, 0}, {.uniqueObjectTag = UniqueObject::TownHall});
    RunFrames();
    match->AddFallingObject(*plain.Object().Get<FallingObjectBehaviour>());
    match->AddFallingObject(*hall.Object().Get<FallingObjectBehaviour>());
    hud->AddIndicatorForMission();
    RunFrames();
    EXPECT_FALSE(IsShown("marker/badge"));

    mission.landmark = {UniqueObject::TownHall, "Town hall"};
    // The first call found no landmark, so the HUD is asked again after the mission has changed.
    hud->AddIndicatorForMission();
    match->Begin();
    // The latecomer stands close to the player, in view, so the name read below is still the
    // mission's.
    hud->AddIndicator(*match->CurrentHole(), AddNamedHole("Latecomer", 1, {3, 0, 3}));
    RunFrames();
    EXPECT_EQ(TextOf("marker/name"), "Town hall");
    EXPECT_LT(PlaceOf("marker/badge").x, 0);
    hall.Object().Get<FallingObjectBehaviour>()->DisableObject();
    RunFrames();
    EXPECT_FALSE(IsShown("marker/badge"));
}

TEST_F(HudTest, TheDangerSignIsOnTheHuntersSide) {
    OpenHud();
    Hole& hunter = AddNamedHole("Hunter", 1);
    MatchFlowPort::Get().AddDangerIndicator(hunter);
    // Adding the same hunter twice must not leave a second sign: the single removal below has to
    // clear it.
    MatchFlowPort::Get().AddDangerIndicator(hunter);
    for (const Vec3& way : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        hunter.Object().SetPosition(way * 30.0f);
        RunFrames();
        EXPECT_GT(glm::dot(Normalized(PlaceOf("arc/sign")), Vec2(way.x, way.z)), 0.99f);
    }
    MatchFlowPort::Get().RemoveDangerIndicator(hunter);
    RunFrames();
    EXPECT_FALSE(IsShown("arc/sign"));
}

TEST_F(HudTest, TheDeathPanelNamesTheKillerUntilTheHoleIsBack) {
    config->generalConfig.ReviveWithRV = false;
    OpenHud();
    // The name holds a tag and a placeholder on purpose. The bracket must come out escaped and the
    // braces untouched, or the name would change the panel's own text.
    hud->SetKiller(AddNamedHole("<b>{0}", 1, {30, 0, 0}));
    match->CurrentHole()->Die(true);
    // The panel is still up at 4.5 seconds and gone at 5.1, when the hole is back.
    RunSeconds(4.5);
    EXPECT_EQ(TextOf("killer"), "Eaten by <color=#FFE000><lt>b>{0}</color>");
    EXPECT_FALSE(IsShown("revive"));
    RunSeconds(0.6);
    EXPECT_FALSE(hud->IsDeathPanelShowing());
}

TEST_F(HudTest, BannersTakeTurnsAndOutliveTheirScene) {
    // Nothing is there to show banners yet, so this one is dropped rather than queued: "First" is
    // the first to appear.
    UISkinNotification::Announce(NotificationContentListedAchievement{"Nobody hears this"});
    OpenHud();
    for (const char* text : {"First", "Second", "Third"}) {
        UISkinNotification::Announce(NotificationContentListedAchievement{text});
    }
    RunSeconds(2);
    EXPECT_EQ(TextOf("detail"), "First");
    RunSeconds(2);
    EXPECT_EQ(TextOf("detail"), "Second");
    // Destroyed while "Second" is up and "Third" still waits. The queue isn't lost with the HUD,
    // and the next scene's component goes on with "Third" without repeating "Second".
    hud->Object().Destroy();
    RunFrames();
    World::Create("Next").Add<UISkinNotification>();
    RunSeconds(1);
    EXPECT_EQ(TextOf("detail"), "Third");
    RunSeconds(2);
    EXPECT_FALSE(UISkinNotification::Instance->IsShowingNotification());
}

TEST_F(HudTest, BannersWaitForTheHomeOnceTheMatchIsOver) {
    OpenHud();
    match->Finish();
    UISkinNotification::Announce(NotificationContentListedAchievement{"Later"});
    RunSeconds(3);
    EXPECT_FALSE(UISkinNotification::Instance->IsShowingNotification());
    // HUD and finished match both go before the home's component is added; the banner held back
    // since the finish then appears.
    hud->Object().Destroy();
    match->Object().Destroy();
    RunFrames();
    World::Create("Home").Add<UISkinNotification>();
    RunSeconds(1);
    EXPECT_EQ(TextOf("detail"), "Later");
}

TEST_F(HudTest, TheLoadingPanelGivesAnUnusualLengthInPlaceOfTheTitle) {
    OpenHud();
    UILoading& loading = hud->LoadingComponent();
    loading.Show();
    loading.UpdateLoading(0.45f);
    EXPECT_EQ(TextOf("status/text"), "LOADING... 45%");
    // 120 seconds is the usual length and keeps the mode's title. Other lengths replace it with
    // minutes and two-digit seconds, so 63 gives 1:03. The description is set again after each
    // change to pick up the new length.
    for (const auto& [seconds, title] :
         {std::pair(120, "Classic"), {90, "1:30 min"}, {60, "1:00 min"}, {63, "1:03 min"}}) {
        config->gameDurationConfig.GameDurationInSeconds = seconds;
        loading.SetModeDescription("TXT_MODE_TIMER_TITLE", "TXT_MODE_TIMER_DESCRIPTION");
        EXPECT_EQ(TextOf("column/title"), title);
    }
}

} // namespace
