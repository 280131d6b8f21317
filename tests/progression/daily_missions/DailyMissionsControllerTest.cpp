/*
 * Takes the daily missions controller through its cycle: filling four slots, counting events,
 * redeeming, waiting out the cooldown and reading its saves again. A test sets the configuration,
 * the saved list and the owned worlds first, then calls Missions(), which makes the controller
 * from them. Results are read from the active list, from the saved text and from the badge
 * notifications gathered in `badges`. Time moves by jumps of WallClock, so cooldowns of hours pass
 * at once.
 */
#include "progression/daily_missions/DailyMissionsController.h"

#include "engine/core/Parse.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/modes/MapManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "progression/daily_missions/DailyMissionView.h"
#include "support/SdkTest.h"

#include <set>

namespace game {
namespace {

using engine::DateTime;
using engine::Preferences;
using engine::TimeSpan;
using engine::World;
using Controller = DailyMissionsController;
using Key = DailyMissionKey;

class DailyMissionsControllerTest : public SdkTest {
protected:
    DailyMissionsControllerTest() {
        loader.StopAllRoutines();
        // `config` refers to the loader's own settings, so this overwrites them in place. The
        // cooldown is in hours: a replacement mission becomes available six hours after the
        // redeeming. Tests below rely on these numbers, such as coins from 50 to 150 and gems from
        // 5 to 15.
        config = {.IsEnabled = true,
                  .MinCoins = 50,
                  .MaxCoins = 150,
                  .MaxGems = 15,
                  .MinGems = 5,
                  .MissionCooldown = 6};
        MapList list;
        for (const char* id : {"City", "Jurassic", "Pirates", "Mars"}) {
            const std::string name = "TXT_MAP_" + engine::ToUpper(id);
            list.push_back(
                std::make_shared<MapParameters>(MapParameters{.id = id, .mapName = name, .gameScene = id}));
        }
        World::Create("maps").Add<MapManager>(MapParametersConfig(list, list));
        // Keeps each notification in order, so comparing with {true} proves that the badge was
        // raised once and not repeated. `badges` is declared further down but is already
        // constructed, because members are initialised before the constructor's body runs.
        NotificationListener::Subscribe(badge::DAILY_MISSION, this,
                                        [this](bool up) { badges.push_back(up); });
    }

    /// Made when first asked for, so that a test can set the configuration and the saves first.
    Controller& Missions() {
        // Asks for the shared Instance and not a pointer of its own, so the first call after
        // Reload builds a new controller.
        if (!Controller::Instance) {
            World::Create("missions").Add<Controller>();
        }
        return *Controller::Instance;
    }

    static std::vector<int> Ids(const std::vector<DailyMissionProgress>& missions) {
        std::vector<int> ids;
        for (const DailyMissionProgress& mission : missions) {
            ids.push_back(mission.mission.id);
        }
        return ids;
    }

    // Builds an entry with a fixed target, since both ends of its range are the same number. It
    // sets no date to wait for, and such an entry counts events at once. GetMissionTitle turns the
    // title template into "Win 4 matches" for a target of 4.
    static DailyMissionProgress Mission(int id, Key key, int target, MissionKeyValuePair requirement = {}) {
        DailyMissionProgress mission{.target = target, .reward = {100, CurrencyType::Coins}};
        mission.mission = {.id = id,
                           .key = key,
                           .requirement = requirement.key,
                           .minTarget = target,
                           .maxTarget = target,
                           .title = "赢下 {0} 比赛"};
        // Moved only now, because the key was still read from it above.
        mission.requirement = std::move(requirement);
        return mission;
    }

    // Writes the same form that the controller saves, under the same key. Callers do this before
    // their first Missions(), so that the controller starts from this list.
    static void Save(const std::vector<DailyMissionProgress>& missions) {
        Preferences::SetString(Controller::PROGRESS_KEY,
                               engine::ToJson(DailyMissionProgressContainer{missions}));
    }

    /// Only `id` is left in the pool, and the tutorial is over.
    void OnlyInPool(int id) {
        // The list is replaced and not extended, so ids that a test disabled earlier do not
        // linger.
        config.disabledMissions = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        std::erase(config.disabledMissions, id);
        Preferences::SetInt(Controller::TUTORIAL_KEY, Controller::TUTORIAL_MISSIONS);
    }

    /// A new controller, from what the last one saved.
    void Reload() {
        // Only removes the old controller, and does nothing when there is none. The new one is
        // made by the next Missions(), so a test can still change the saves in between.
        if (Controller::Instance) {
            Controller::Instance->Object().Destroy();
            RunFrames();
        }
    }

    // The order of these two matters: `config` binds to a member of `loader`, which therefore has
    // to be initialised first.
    ABTestLoader& loader = World::Create("loader").Add<ABTestLoader>();
    DailyMissionsConfig& config = loader.dailyMissionsConfig;
    std::vector<bool> badges;
};

TEST_F(DailyMissionsControllerTest, AFreshPlayerGetsTheDoableTutorialMissionsInOrderAndAvailableAtOnce) {
    struct Case {
        bool everyWorldOwned;
        std::vector<int> first;
        // How far the tutorial list has been walked, skipped missions included. With every world
        // owned 102 is passed over too, so filling four slots runs past 105 and 106 up to 6, and
        // only three of the missions are tutorial ones.
        int tutorialCount;
    };
    // Without sticker collections or a live star road, 105 and 106 are skipped whatever else holds.
    const Case cases[] = {
        {false, {101, 102, 103, 104}, 4},
        {true, {101, 103, 104}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.everyWorldOwned);
        // The saves go first, so that the second case does not start from the missions of the
        // first.
        Preferences::DeleteAll();
        Reload();
        if (c.everyWorldOwned) {
            for (const auto& world : loader.worldsShopConfig.Worlds()) {
                MapManager::SetMapAsPurchased(world.id);
            }
        }
        const std::vector<DailyMissionProgress>& missions = Missions().GetActiveMissions();
        ASSERT_EQ(missions.size(), 4u);
        const std::vector<int> ids = Ids(missions);
        // Reads as many ids as the expected list holds, which is why the size is asserted
        // beforehand. In the second case the fourth id is left open.
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), ids.begin()));
        EXPECT_EQ(Controller::TutorialMissionsCount(), c.tutorialCount);
        for (const DailyMissionProgress& mission : missions) {
            EXPECT_LE(mission.AvailableFrom(), DateTime::Now());
        }
        // The list is saved as soon as it is made, without waiting for an event.
        EXPECT_EQ(Preferences::GetString(Controller::PROGRESS_KEY),
                  engine::ToJson(DailyMissionProgressContainer{missions}));
    }
}

TEST_F(DailyMissionsControllerTest, AnEventAdvancesEveryMissionWhoseRequirementItMeetsIgnoringCase) {
    Save({Mission(0, Key::WinGame, 3), Mission(12, Key::WinGame, 3, {"world", "Pirates"}),
          Mission(8, Key::PlayGame, 30), Mission(12, Key::WinGame, 3, {"world", "City"})});
    // The open win mission counts all three wins and ends at 3. The Pirates one counts only this
    // first win, whose value differs just in case. The City one stays at 0, because in the next
    // event City comes under an empty key and not under "world".
    Missions().MissionEventTriggered(Key::WinGame, 1, {{"world", "pirates"}});
    Missions().MissionEventTriggered(Key::WinGame, 1, {{"", "City"}, {"world", "Mars"}});
    Missions().MissionEventTriggered(Key::WinGame, 1, {});
    std::vector<int> progress;
    for (const DailyMissionProgress& mission : Missions().GetActiveMissions()) {
        progress.push_back(mission.progress);
    }
    EXPECT_EQ(progress, (std::vector<int>{3, 1, 0, 0}));
    EXPECT_TRUE(Missions().GetActiveMissions()[0].completed);
    EXPECT_EQ(badges, std::vector<bool>{true});

    Missions().MissionEventTriggered(Key::WinGame, 1, {{"world", "pirates"}});
    EXPECT_EQ(Missions().GetActiveMissions()[0].progress, 3) << "a completed mission counts no more";
    EXPECT_TRUE(Missions().IsMissionReady());
}

TEST_F(DailyMissionsControllerTest, EventsDuringTheCooldownNeverCountAndNothingCountsWhileTheFeatureIsOff) {
    // The first mission waits six hours. The jump of seven puts it past that, and the five kills
    // sent before the jump are lost, not credited later.
    DailyMissionProgress waiting = Mission(7, Key::KillPlayers, 120);
    waiting.SetAvailableFrom(DateTime::Now().AddHours(6));
    Save({waiting, Mission(1, Key::EatCoins, 90)});
    Missions().MissionEventTriggered(Key::KillPlayers, 5, {});
    engine::WallClock::Jump(TimeSpan::FromHours(7));
    EXPECT_EQ(Missions().GetActiveMissions()[0].progress, 0);
    Missions().MissionEventTriggered(Key::KillPlayers, 5, {});
    EXPECT_EQ(Missions().GetActiveMissions()[0].progress, 5);

    // The controller already exists here, so the switch has to be read at each call and not only
    // when it is made.
    config.IsEnabled = false;
    Missions().MissionEventTriggered(Key::EatCoins, 12, {});
    EXPECT_EQ(Missions().GetActiveMissions()[1].progress, 0);
    EXPECT_FALSE(Missions().IsMissionReady());
}

TEST_F(DailyMissionsControllerTest, PoolTargetsAndRewardsKeepToTheirRangesAndRoundings) {
    config.disabledMissions = {0, 12};
    Preferences::SetInt(Controller::TUTORIAL_KEY, Controller::TUTORIAL_MISSIONS);
    std::set<int> winTargets;
    for (int i = 0; i < 300; ++i) {
        const DailyMissionProgress mission = Missions().GenerateMission(true).value();
        const DailyMission& entry = mission.mission;
        EXPECT_NE(entry.key, Key::WinGame) << "0 and 12 are the pool's only wins";
        if (entry.key == Key::EatObject) {
            EXPECT_GT(mission.target, 0);
            EXPECT_EQ(mission.target % 5, 0) << mission.requirement.value;
        } else {
            // Rounding to the nearest five moves a whole number by at most 2, for example 93 to
            // 95, so a target may leave its range by that much. Entries whose range ends at 20 or
            // lower need not be multiples of five.
            EXPECT_GE(mission.target, entry.minTarget - 2);
            EXPECT_LE(mission.target, entry.maxTarget + 2);
            EXPECT_TRUE(entry.maxTarget <= 20 || mission.target % 5 == 0) << entry.id;
        }
        const Currency_Data& reward = mission.reward;
        // Coins come in tens, while gems may be any whole number between their bounds.
        if (reward.currencyType == CurrencyType::Coins) {
            EXPECT_EQ(reward.quantity % 10, 0);
            EXPECT_TRUE(reward.quantity >= 50 && reward.quantity <= 150) << reward.quantity;
        } else {
            EXPECT_TRUE(reward.quantity >= 5 && reward.quantity <= 15) << reward.quantity;
        }
    }

    config.disabledMissions = {};
    OnlyInPool(0);
    // The set must match exactly, so each of the four targets has to turn up at least once; forty
    // draws make a miss very unlikely.
    for (int i = 0; i < 40; ++i) {
        winTargets.insert(Missions().GenerateMission(true).value().target);
    }
    EXPECT_EQ(winTargets, (std::set<int>{3, 4, 5, 6})) << "wins are not rounded";
}

TEST_F(DailyMissionsControllerTest, AnObjectMissionPicksAnOwnedWorldThatHasSuchObjects) {
    // The two lists run in parallel. Mars and City cost 0 and count as owned, Jurassic costs 50
    // and does not. Mars has no objects to eat, which leaves City alone.
    loader.worldsShopConfig.SortedWorldsList = {"Mars", "City", "Jurassic"};
    loader.worldsShopConfig.SortedWorldsCost = {0, 0, 50};
    OnlyInPool(13);
    for (int i = 0; i < 30; ++i) {
        const DailyMissionProgress mission = Missions().GenerateMission(true).value();
        EXPECT_TRUE(mission.requirement.value == "City_Trees" ||
                    mission.requirement.value == "City_Buildings")
            << mission.requirement.value;
        EXPECT_EQ(mission.requirement.key, "world_object");
    }
}

TEST_F(DailyMissionsControllerTest, WithNothingToOfferTheSlotIsLeftOutAndFilledOnceSomethingIs) {
    loader.worldsShopConfig.SortedWorldsList = {"Mars"};
    loader.worldsShopConfig.SortedWorldsCost = {0};
    OnlyInPool(13);
    EXPECT_TRUE(Missions().GetActiveMissions().empty()) << "Mars has nothing for the object mission";
    EXPECT_FALSE(Missions().IsMissionReady());

    // Swaps the single mission on offer: 13 goes out and 8 comes in.
    config.disabledMissions.push_back(13);
    std::erase(config.disabledMissions, 8);
    Reload();
    // A saved list without entries is not the same as no saved list. Its four free slots count as
    // refills and wait for the cooldown, while a fresh player's missions are available at once.
    Preferences::SetString(Controller::PROGRESS_KEY, "{\"value\":[]}");
    EXPECT_EQ(Ids(Missions().GetActiveMissions()), (std::vector<int>{8, 8, 8, 8}))
        << "the pool starts over each time it runs dry";
    for (const DailyMissionProgress& mission : Missions().GetActiveMissions()) {
        EXPECT_GT(mission.AvailableFrom(), DateTime::Now())
            << "a refill after a saved list waits its cooldown";
    }
}

TEST_F(DailyMissionsControllerTest, RedeemReplacesThatVeryEntryOnceAndTheReplacementWaitsOutTheCooldown) {
    // Both entries have id 8 and differ in target and progress. Redeeming by id alone could take
    // out the wrong one.
    DailyMissionProgress open = Mission(8, Key::PlayGame, 30);
    DailyMissionProgress done = Mission(8, Key::PlayGame, 40);
    done.progress = 40;
    done.completed = true;
    Save({open, Mission(1, Key::EatCoins, 90), done, Mission(2, Key::EatGems, 20)});
    Preferences::SetInt(Controller::TUTORIAL_KEY, Controller::TUTORIAL_MISSIONS);

    EXPECT_FALSE(Missions().RedeemMission(open)) << "not complete";
    const DailyMissionProgress replacement = Missions().RedeemMission(done).value();
    EXPECT_FALSE(Missions().RedeemMission(done)) << "already redeemed";
    const std::vector<DailyMissionProgress>& missions = Missions().GetActiveMissions();
    ASSERT_EQ(missions.size(), 4u);
    EXPECT_TRUE(missions[0].SameEntry(open));
    // The redeemed entry leaves the third place, the fourth moves up, and the replacement goes to
    // the end.
    EXPECT_TRUE(missions[3].SameEntry(replacement));
    // Exact equality works only because the clock stands still between the two calls.
    EXPECT_EQ(replacement.AvailableFrom(), DateTime::Now().AddHours(6));

    // The date is part of what SameEntry compares, so the copy held from before the change no
    // longer matches and a second call with it is refused.
    const DailyMissionProgress available = Missions().RemoveCooldown(replacement).value();
    EXPECT_EQ(available.AvailableFrom(), DateTime::Now());
    EXPECT_TRUE(Missions().GetActiveMissions()[3].SameEntry(available));
    EXPECT_FALSE(Missions().RemoveCooldown(replacement)) << "that entry is no longer the same";

    Reload();
    EXPECT_TRUE(Missions().GetActiveMissions()[3].SameEntry(available)) << "kept in the packed form";
}

TEST_F(DailyMissionsControllerTest, AnUnlockMissionCompletesOnceItsWorldIsOwnedHoweverItCame) {
    Save({Mission(11, Key::UnlockWorld, 1, {"world", "Jurassic"}), Mission(0, Key::WinGame, 3)});
    EXPECT_FALSE(Missions().IsMissionReady());
    // No mission event is sent: owning the world is enough to complete the mission, and the badge
    // goes up once although the list is read twice.
    MapManager::SetMapAsPurchased("Jurassic");
    EXPECT_TRUE(Missions().IsMissionReady());
    EXPECT_TRUE(Missions().GetActiveMissions()[0].completed);
    EXPECT_EQ(badges, std::vector<bool>{true});
}

TEST_F(DailyMissionsControllerTest, AnUnreadableSavedListReadsAsAbsent) {
    // Both texts are JSON cut short. Each is dropped with its own warning, and the player is
    // treated as a fresh one.
    Preferences::SetString(Controller::PROGRESS_KEY, "{\"value\":[{\"progress\":\"lots\"");
    Preferences::SetString(Controller::DONE_KEY, "[1, 2");
    EXPECT_EQ(Ids(Missions().GetActiveMissions()), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_TRUE(Missions().DoneMissions().empty());
    EXPECT_TRUE(WarnedOf("saved list is unreadable"));
    EXPECT_TRUE(WarnedOf("missions handed out is unreadable"));
}

TEST_F(DailyMissionsControllerTest, TitlesFillInTheTargetAndTheRequirement) {
    struct Case {
        DailyMissionProgress mission;
        const char* title;
    };
    // {0} takes the target, and the one value City_Trees fills both {object} and {world}.
    DailyMissionProgress objects = Mission(13, Key::EatObject, 150, {"world_object", "City_Trees"});
    objects.mission.title = "吃 {0} {object} 在 {world} 地图";
    DailyMissionProgress powerup = Mission(9, Key::UsePowerUp, 6, {"powerup", "Magnet"});
    powerup.mission.title = "使用{powerup} 电源 {0} 时间";
    const Case cases[] = {
        {Mission(0, Key::WinGame, 4), "Win 4 matches"},
        {objects, "Eat 150 trees on City"},
        {powerup, "Use the Magnet power-up 6 times"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Controller::GetMissionTitle(c.mission), c.title);
    }
}

TEST_F(DailyMissionsControllerTest, TheCountdownCountsWholeDaysInItsHours) {
    // 184 seconds are 3 minutes and 4 seconds. Hours run on past 24, and single digits get no
    // leading zero.
    EXPECT_EQ(DailyMissionView::CooldownText(TimeSpan::FromHours(25) + TimeSpan::FromSeconds(184)),
              "New mission in 25:3:4");
}

} // namespace
} // namespace game
