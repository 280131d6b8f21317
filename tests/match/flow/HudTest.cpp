#include "engine/render/Camera.h"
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
    HudTest() {
        MatchFlowPort::Connect<MatchScreens>();
        SceneObject& camera = World::Create("Camera").Add<Camera>().Object();
        camera.SetPosition({0, 16, -13});
        camera.LookAt(Vec3(0));
        match->AddHole(AddNamedHole("Me", 0));
    }

    void OpenHud() {
        hud = World::Create("UI").Add<defaultgame::UIManager>();
        hud->OnGameStart();
        hud->ShowPlayWidgets();
        RunFrames();
    }

    Hole& AddNamedHole(const char* name, int id, Vec3 position = Vec3(0)) {
        Hole& hole = AddHole(id, 1, position);
        hole.SetSkin(SkinParameters::Plain(Color::Hex(0xFFE000)));
        hole.SetPseudo(name);
        return hole;
    }

    /// From the middle of the screen, y up.
    static Vec2 PlaceOf(std::string_view widget) {
        return ui::FindWidget(widget).value().object->Get<ui::Rect>()->ScreenCenter() - Vec2(270, 480);
    }

    Ref<defaultgame::UIManager> hud;
};

TEST_F(HudTest, TheClockCountsAddedTimeUpUndisturbed) {
    OpenHud();
    hud->SetTime(75);
    EXPECT_EQ(TextOf("timer/pill/value"), "01:15");
    hud->AddTime(75, 85);
    RunSeconds(0.4);
    const std::string halfWay = TextOf("timer/pill/value");
    hud->SetTime(3);
    EXPECT_EQ(TextOf("timer/pill/value"), halfWay);
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("timer/pill/value"), "01:25");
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
    hud->AlertRemainingTime(5);
    EXPECT_EQ(TextOf("finalAlert/time"), "00:05");
    hud->HideAlerts();
    EXPECT_FALSE(IsShown("finalAlert/time"));
}

TEST_F(HudTest, ThePlayerHasARowOfTheRankingWhereverTheyStand) {
    OpenHud();
    BaseGameManager::Holes holes;
    for (int id = 1; id <= 4; ++id) {
        holes.emplace_back(AddNamedHole("<b>Bot", id))->SetPoints(50 - 10 * id);
    }
    holes.emplace_back(match->CurrentHole())->SetPoints(1);
    hud->UpdateRanking(holes);
    EXPECT_EQ(TextOf("row0/content/text"), "1 - 40pts <b>Bot");
    EXPECT_FALSE(ui::FindWidget("row0/content/text")->object->Get<ui::Label>()->Style().markup);
    EXPECT_EQ(TextOf("player/content/text"), "5 - 1pt Me");
    EXPECT_LT(PlaceOf("row0/content/text").x, PlaceOf("row2/content/text").x);

    hud->UpdateRanking({holes[0], holes[4]});
    EXPECT_EQ(TextOf("row1/content/text"), "2 - 1pt Me");
    EXPECT_FALSE(IsShown("row2/content/text"));
    EXPECT_FALSE(IsShown("player/content/text"));
}

TEST_F(HudTest, FloatingNumbersOfAMomentAddUpAndReturnToTheirPool) {
    OpenHud();
    SceneObject& pool = *hud->gameHudRoot->FindChild("floatingText/points");
    const auto showing = [&pool] {
        std::vector<std::string> texts;
        for (const ui::Label* label : pool.GetAllInChildren<ui::Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    };
    std::vector<int> poolSizes;
    for (int mouthful = 0; mouthful < 4; ++mouthful) {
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
    EXPECT_EQ(poolSizes.front(), poolSizes.back());

    struct Case {
        std::vector<std::string> texts;
        double apart;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{{"+0.50%", "+0.25%"}, 0, {"+0.75%"}}, Case{{"+1", "+2"}, 0.3, {"+1", "+2"}},
                          Case{{"+1", "Hello", "+1"}, 0, {"Hello", "+2"}},
                          Case{{"+1", "+1", "+1", "+1", "+1", "+1", "+1"}, 0.1, {"+3", "+3", "+1"}}}) {
        SCOPED_TRACE(c.texts.size());
        for (const std::string& text : c.texts) {
            hud->ShowText(text);
            RunSeconds(c.apart);
        }
        EXPECT_EQ(showing(), c.shown);
        RunSeconds(1.1);
    }
}

TEST_F(HudTest, EveryKillOfAStreakIsNamed) {
    OpenHud();
    for (const auto& [streak, text] :
         {std::pair(1, "Gulp! +5"), {2, "Double gulp! +5"}, {7, "Unstoppable! +5"}}) {
        hud->ShowKill(WHITE, streak, streak, 5);
        EXPECT_EQ(TextOf("higher/kill"), text);
        RunSeconds(1.6);
        EXPECT_FALSE(IsShown("higher/kill"));
    }
}

TEST_F(HudTest, TheKillBannerAddsUpABurst) {
    FeatureManager::Config().EmphasizeKills.Override(true);
    config->emphasizeKillsConfig.FirstTimeAppearance = 0;
    OpenHud();
    int kills = 0;
    for (const auto& [pause, points] : {std::pair(0.0, "+10"), {0.5, "+20"}, {1.0, "+10"}}) {
        RunSeconds(pause);
        hud->ShowKill(WHITE, ++kills, 1, 10);
        RunSeconds(0.6);
        EXPECT_EQ(TextOf("banner/points"), points);
    }
    EXPECT_EQ(hud->gameHudRoot->FindChild("killBanner/banner/skulls")->ChildCount(), 3);
    EXPECT_EQ(TextOf("emphasized/pill/value"), "×3");
    EXPECT_FALSE(IsShown("plain/pill/value"));
    EXPECT_FALSE(IsShown("higher/kill"));
}

TEST_F(HudTest, AMarkerPointsAtARivalThatIsAliveAndOutOfSight) {
    OpenHud();
    Hole& rival = AddNamedHole("A rather long name", 1);
    hud->AddIndicator(*match->CurrentHole(), rival);
    hud->EnableIndicators();
    for (const Vec3& way : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        rival.Object().SetPosition(way * 150.0f);
        RunFrames();
        const Vec2 onScreen(way.x, way.z);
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
    rival.Object().SetPosition({2, 0, 2});
    RunFrames();
    EXPECT_FALSE(IsShown("marker/name"));
}

TEST_F(HudTest, NoNameIsWrittenAcrossAnotherMarker) {
    OpenHud();
    hud->AddIndicator(*match->CurrentHole(), AddNamedHole("Rival", 1, {150, 0, 0}));
    hud->EnableIndicators();
    RunFrames();
    const Ref name = ui::FindWidget("marker/name").value().object->Get<ui::Label>();
    SceneObject& pickup = World::Create("Pickup");
    hud->IndicatorsComponent().AddPowerupIndicator(pickup);
    for (const auto& [z, alpha] : {std::pair(-1.2f, 0.0f), {-6.0f, 1.0f}}) {
        pickup.SetPosition({150, 0, z});
        RunFrames();
        EXPECT_EQ(name->Alpha(), alpha) << z;
    }
}

TEST_F(HudTest, APowerUpsMarkerCanChangeItsTargetWithoutGrowing) {
    OpenHud();
    SceneObject& pickup = World::Create("Pickup");
    pickup.SetPosition({150, 0, 0});
    UIIndicator& marker = hud->IndicatorsComponent().AddPowerupIndicator(World::Create("Another"));
    const int parts = marker.Object().ChildCount();
    marker.SetPowerupTarget(pickup);
    RunFrames();
    EXPECT_GT(PlaceOf("marker/badge").x, 200);
    EXPECT_EQ(marker.Object().ChildCount(), parts);
}

struct OneMission : MapMissionsPort {
    MissionLandmark GetSpecificLandmark() const override { return landmark; }
    MissionLandmark landmark;
};

TEST_F(HudTest, OnlyALandmarkGetsTheMissionsMarkerAndOnlyUntilItIsEaten) {
    FeatureManager::Config().Missions2.Override(true);
    config->generalConfig.Mission2FirstTimeAppearance = 0;
    auto& mission = MapMissionsPort::Connect<OneMission>();
    OpenHud();
    auto& plain = AddThing("test_crate", {60, 0, 0});
    auto& hall = AddThing("test_crate", {-60, 0, 0}, {.uniqueObjectTag = UniqueObject::TownHall});
    RunFrames();
    match->AddFallingObject(*plain.Object().Get<FallingObjectBehaviour>());
    match->AddFallingObject(*hall.Object().Get<FallingObjectBehaviour>());
    hud->AddIndicatorForMission();
    RunFrames();
    EXPECT_FALSE(IsShown("marker/badge"));

    mission.landmark = {UniqueObject::TownHall, "Town hall"};
    hud->AddIndicatorForMission();
    match->Begin();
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
    hud->SetKiller(AddNamedHole("<b>{0}", 1, {30, 0, 0}));
    match->CurrentHole()->Die(true);
    RunSeconds(4.5);
    EXPECT_EQ(TextOf("killer"), "Eaten by <color=#FFE000><lt>b>{0}</color>");
    EXPECT_FALSE(IsShown("revive"));
    RunSeconds(0.6);
    EXPECT_FALSE(hud->IsDeathPanelShowing());
}

TEST_F(HudTest, BannersTakeTurnsAndOutliveTheirScene) {
    UISkinNotification::Announce(NotificationContentListedAchievement{"Nobody hears this"});
    OpenHud();
    for (const char* text : {"First", "Second", "Third"}) {
        UISkinNotification::Announce(NotificationContentListedAchievement{text});
    }
    RunSeconds(2);
    EXPECT_EQ(TextOf("detail"), "First");
    RunSeconds(2);
    EXPECT_EQ(TextOf("detail"), "Second");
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
    for (const auto& [seconds, title] : {std::pair(120, "Classic"), {90, "1:30 min"}, {60, "1:0 min"}}) {
        config->gameDurationConfig.GameDurationInSeconds = seconds;
        loading.SetModeDescription("TXT_MODE_TIMER_TITLE", "TXT_MODE_TIMER_DESCRIPTION");
        EXPECT_EQ(TextOf("column/title"), title);
    }
}

} // namespace
