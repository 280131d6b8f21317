/*
 * Checks how long a voice stays busy, depending on pitch, pausing, looping, competing sounds and
 * the state of its object.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioClip clip{{.name = "one second", .length = 1}, 0};
    AudioSource& source = World::Create("source").Add<AudioSource>(&clip);
};

// At pitch 2 the one-second clip lasts 0.5 seconds. The 0.4 before and 0.15 after the pause add up
// to 0.55, and the paused second does not count. Neither does the time scale of 0.
TEST_F(AudioTest, AClipLastsByItsPitchAndWaitsWhilePaused) {
    Time::SetScale(0);
    source.SetPitch(2);
    source.Play();
    RunSeconds(0.4);
    Audio::SetPaused(true);
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    Audio::SetPaused(false);
    RunSeconds(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopOutlastsAFloodOfOneShotsButNotItsObject) {
    source.SetLooping(true);
    source.Play();
    auto& noisy = World::Create("noisy").Add<AudioSource>();
    const AudioClip longClip({.length = 10}, 0);
    // Twice as many ten-second sounds as there are voices, so voices must be reused, but never the
    // loop's.
    for (int i = 0; i < 2 * Audio::VOICE_COUNT; ++i) {
        noisy.PlayOneShot(longClip);
        RunFrames(3);
    }
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
