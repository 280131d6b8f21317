/*
 * Checks particle emitters and trails by running simulated time and then reading their counts,
 * extents and points, without looking at a picture.
 */
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Ribbon.h"
#include "support/EngineTest.h"

using namespace engine;

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstStartsWhereItsObjectWasPutAndCleansUpWithoutTouchingTheGamesChance) {
    // The copy is taken before the emitter exists, so both generators give the same next number at
    // the end only if no effect drew from the shared one.
    Generator untouched = Random::Shared();
    const Ref emitter = Ref(World::Create("Puff").Add<ParticleEmitter>(
        ParticleEffect{.burst = 12, .destroysObject = true, .lifetime = {0.5f, 1}}));
    emitter->Object().SetPosition({50, 0, 0});
    RunFrames();
    EXPECT_EQ(emitter->Count(), 12);
    EXPECT_NEAR(emitter->Extent().center.x, 50, 1);

    RunSeconds(1.1);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(EffectsTest, ARateBelowOneAFrameAddsUpUntilTheDurationEnds) {
    ParticleEmitter& emitter = World::Create("Smoke").Add<ParticleEmitter>(
        ParticleEffect{.rate = 10, .duration = 1.05f, .lifetime = Vec2(5)});
    RunSeconds(2);
    // Ten a second for 1.05 s adds up to 10.5, so ten whole particles, and with a life of 5 s none
    // has gone yet.
    EXPECT_EQ(emitter.Count(), 10);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsSecondsAndShrinksAwayAtRest) {
    Trail& trail = World::Create("Comet").Add<Trail>(RibbonStyle{}, 0.5f);
    for (int frame = 1; frame <= 120; ++frame) {
        trail.Object().SetPosition({frame * 0.1f, 0, 0});
        RunFrames();
    }
    EXPECT_FLOAT_EQ(trail.points.front().x, 12);
    // Half a second is taken as 30 frames of 0.1 units, which puts the tail near 12 - 3.
    EXPECT_NEAR(trail.points.back().x, 9, 0.35f);

    RunSeconds(0.6);
    EXPECT_EQ(trail.points.back(), trail.points.front());
}
