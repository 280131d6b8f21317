/*
 * Turns short text recipes into samples and measures the samples themselves: pitch by counting
 * cycles, clicks by the sharpest bend, loudness by the peak. The sounds the game ships with go
 * through the same checks for clicks and loudness, and malformed recipes have to throw.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/core/Assets.h"
#include "engine/core/Outline.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using SynthesizerTest = EngineTest;

// Puts an instrument with a single overtone in front, so that each test text can play "sine"
// without defining it.
std::vector<SoundRecipe> Read(const std::string& sound) {
    return ReadSoundRecipes(Outline::Parse("instrument sine\n  overtone 1 1\n" + sound, "test.sounds"));
}

/// The sharpest bend in the wave. A click is a corner.
float SharpestBend(std::span<const float> samples) {
    float sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference: 0 on a straight line and large where the slope jumps.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

TEST_F(SynthesizerTest, NotesAreInTuneAndOnTime) {
    const std::vector<float> samples =
        Synthesize(Read("sound two 2 0.5\n  play sine A4 Bb5 every 1 hold 0.8 decay 0.01")[0]);
    // Counts the rises through zero in the half second after the given sample. The 0.8 hold keeps
    // the note sounding throughout.
    const auto cycles = [&](int from) {
        int count = 0;
        for (int i = from + 1; i < from + SAMPLE_RATE / 2; ++i) {
            count += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_NEAR(cycles(0), 440 / 2, 1);
    // The second note starts after one second. Bb5 is about 932 Hz, so half a second holds 466
    // cycles.
    EXPECT_NEAR(cycles(SAMPLE_RATE), 932 / 2, 1);
}

TEST_F(SynthesizerTest, TheGamesSoundsNeitherClickNorClip) {
    for (const SoundRecipe& recipe : ReadSoundRecipes(Outline::Load("sounds/effects.sounds"))) {
        SCOPED_TRACE(recipe.name);
        const std::vector<float> samples = Synthesize(recipe);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(std::max(-lowest, highest), 0.2f);
        EXPECT_LT(std::max(-lowest, highest), 0.7f);

        // A loop's first sample follows its last, while a single sound begins and ends in silence.
        // The joins are checked for a corner accordingly.
        const float before = recipe.loop ? samples.back() : 0;
        const float after = recipe.loop ? samples.front() : 0;
        EXPECT_LT(SharpestBend(std::array{before, samples[0], samples[1]}), 0.002f);
        EXPECT_LT(SharpestBend(std::array{samples.end()[-2], samples.back(), after}), 0.002f);
    }
}

TEST_F(SynthesizerTest, ABrokenRecipeIsRejected) {
    for (const char* sound : {"sound a 1 2", "sound a 1 1\n  play tuba C4", "sound a 1 1\n  play sine H4",
                              "sound a 1 1\n  play sine C4 decay 0", "sound a 1 1\n  play sine C4 loud",
                              "sound a 1 1\nsound a 1 1"}) {
        EXPECT_THROW(Read(sound), AssetError) << sound;
    }
}

} // namespace
