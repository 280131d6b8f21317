/*
 * Checks which sounds are played, when they are silenced, and how the moving hum and the ticking
 * clock behave. The fixture records the name of each sound that the audio system announces, so the
 * tests compare lists or counts of names. The hum is not among those names and is judged by the
 * volume of its own source.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Parse.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/profile/PlayerData.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        // Connected before the manager exists, so that nothing it might play on starting is
        // missed.
        Audio::Get().Played.Connect(this, [this](const std::string& name) { played.push_back(name); });
        World::Create("Loader").Add<ABTestLoader>().StopAllRoutines();
        FeatureManager::Config().SoundFX.Override(true);
        World::Create("SoundManager").Add<SoundManager>();
    }

    static float HumVolume() {
        return SoundManager::Instance()->Object().FindChild("Move")->Get<AudioSource>()->Volume();
    }

    std::vector<std::string> played;
};

TEST_F(SoundManagerTest, HasEverySoundThatTheGameAsksFor) {
    // The pieces are joined into one string, so each but the last has to end in a space or two
    // names would fuse.
    const std::vector<std::string> names = Split(
        "Swallow_Small_1 Swallow_Small_2 Swallow_Small_3 Swallow_Small_4 Size_Up Game_Over Level_Complete "
        "Timer_Tick StartHunt Kill KillSwallow Points_3 Points_4 PointCollect UI_Click tap Chest collect_gem "
        "collect_coin Reward_small_01 reward_small_02 Victory win_fanfare rank_shaking",
        ' ');
    for (const std::string& name : names) {
        SoundManager::PlaySound(name);
    }
    // "tap" is in the list but "Tap" is not: names are matched by case, and a miss logs an error
    // and plays nothing.
    SoundManager::PlaySound("Tap");
    EXPECT_EQ(played, names);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"there is no sound called: 'Tap'"});
}

TEST_F(SoundManagerTest, IsSilentWithEitherTheSwitchOrTheSettingOff) {
    for (const bool setting : {false, true}) {
        PlayerData::Instance().sound = setting;
        // Each pass has exactly one of the two turned off, so either alone must be enough to
        // silence everything.
        FeatureManager::Config().SoundFX.Override(!setting);
        SoundManager::PlaySound("tap");
        SoundManager::PlaySound("Timer_Tick", 2);
        SoundManager::PlayCoinSound();
        SoundManager::PlayGemSound();
        SoundManager::PlayKillSound(1);
        SoundManager::PlayMovingSound(1);
        RunSeconds(2);
    }
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundManagerTest, TheHumStepsTowardItsVolume) {
    // A call moves the volume by 0.2. From 0.4 the 0.5 asked for is less than a step away, so the
    // volume stays.
    for (const auto& [asked, expected] : {std::pair{0.5f, 0.2f}, {0.5f, 0.4f}, {0.5f, 0.4f}, {0.0f, 0.2f}}) {
        SoundManager::PlayMovingSound(asked);
        EXPECT_FLOAT_EQ(HumVolume(), expected);
    }
    SoundManager::PlaySound("Timer_Tick", 0);
    EXPECT_EQ(HumVolume(), 0);
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundManagerTest, TheClockTicksOnceASecondOfGameTime) {
    SoundManager::PlaySound("Timer_Tick", 8);
    RunSeconds(2.5);
    Time::SetScale(0);
    RunSeconds(2);
    // Ticks fall at 0, 1 and 2 seconds. The two seconds at scale 0 add none, and the later ten
    // bring the total to the 8 asked for and no further.
    EXPECT_EQ(played.size(), 3u);
    Time::SetScale(1);
    RunSeconds(10);
    EXPECT_EQ(played.size(), 8u);
}

} // namespace
