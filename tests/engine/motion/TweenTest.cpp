/*
 * Drives tweens and sequences frame by frame and compares the box's position, or a trail of
 * letters left by callbacks, with values worked out by hand. With 60 frames to a second, a frame
 * count divided by 60 gives the time reached. A tween is configured by chained calls and then
 * advances in RunFrames, unless Complete or CompleteAll takes it to its end at once. Many tests
 * also depend on who owns a tween or callback, since nothing is called for an owner that is gone.
 */
#include "engine/motion/Tween.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // Linear easing keeps the expected positions proportional to time; without it the default
    // curve would apply, which is at 0.75 halfway.
    Tween Slide(float to, float seconds) { return Tween::LocalMoveX(box, to, seconds).Eased(Ease::Linear); }
    float X() const { return box.LocalPosition().x; }
    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    SceneObject& box = World::Create("Box");
    std::string notes;
};

TEST(EaseTest, FollowsTheTextbookCurves) {
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuint, 0.5f, 0.0313f},
        {Ease::OutCirc, 0.5f, 0.866f},      {Ease::OutBack, 0.58f, 1.1f},
        {Ease::InBack, 0.42f, -0.1f},       {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBounce, 4 / 11.0f, 1},
    };
    // The two Back curves mirror each other: 1.1 at 0.58 answers to 1 - 1.1 = -0.1 at 0.42.
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-3) << static_cast<int>(c.ease);
    }
}

TEST(CurveTest, PassesThroughItsKeysAndStaysLevelOutside) {
    const Curve smooth{{1, 2}, {3, 6}};
    EXPECT_FLOAT_EQ(smooth.Evaluate(0), 2);
    // A quarter of the way between the keys, smoothing gives 3/16 - 2/64 = 0.15625, and 2 + 4 *
    // 0.15625 = 2.625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.5f), 2.625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(9), 6);
    // The keys are given out of order and still sorted by time: 2 + 4 * 0.25 = 3.
    EXPECT_FLOAT_EQ(Curve::Linear({{3, 6}, {1, 2}}).Evaluate(1.5f), 3);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
    const Tween tween =
        Tween::LocalMoveX(box, 10, 0.5f).Delay(0.5f).OnBegin(this, Note('b')).OnComplete(this, Note('c'));
    RunFrames(29);
    // The delay has one frame left, so the tween must start from this 2 and not from the earlier
    // 0. It must also run on while the box is inactive.
    box.SetLocalPosition({2, 0, 0});
    box.SetActive(false);
    EXPECT_EQ(notes, "");
    RunFrames(16);
    // Frame 45 is halfway through the slide: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    RunFrames(14);
    EXPECT_TRUE(tween.IsActive());
    RunFrames(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "bc");

    // A finished tween that was not made Reusable ignores both calls, so no letter is added.
    tween.Restart();
    tween.Complete();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(notes, "bc");
}

TEST_F(TweenTest, FromJumpsAtOnceAndRelativeAddsToTheStart) {
    box.SetLocalPosition({4, 0, 0});
    const Tween back = Slide(-10, 1).Relative().From().Delay(1);
    // The relative end 4 - 10 = -6 becomes the start at once, without waiting for the delay.
    EXPECT_EQ(X(), -6);
    back.Complete();
    EXPECT_EQ(X(), 4);
    Slide(3, 1).From(1).Relative().Complete();
    // Relative counts from the given start here: 1 + 3 = 4.
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, EachLoopKindPlacesItsSecondCycle) {
    const struct {
        Loop kind;
        float during;
        float end;
    } cases[] = {{Loop::Restart, 2.5f, 10}, {Loop::Yoyo, 7.5f, 0}, {Loop::Incremental, 12.5f, 20}};
    for (const auto& c : cases) {
        notes.clear();
        Slide(10, 1).From(0).Loops(2, c.kind).OnLoop(this, Note('l'));
        // 75 frames are 1.25 s, a quarter into the second cycle; 45 more end it. OnLoop is heard
        // at the end of the last cycle too.
        RunFrames(75);
        EXPECT_NEAR(X(), c.during, 1e-3);
        RunFrames(45);
        EXPECT_EQ(X(), c.end);
        EXPECT_EQ(notes, "ll");
    }
}

TEST_F(TweenTest, ASequenceOrdersItsItemsAndReplaysThemEachLoop) {
    // The joined scale starts with the first slide but waits 1 s, so it ends at 1.5 s. The
    // interval leads to 2 s and the second slide to 3 s, which two loops double to 6.
    const Tween sequence = Sequence(this)
                               .AppendCallback(Note('a'))
                               .Append(Slide(10, 1))
                               .Join(Tween::Scale(box, 2, 0.5f).Delay(1))
                               .AppendInterval(0.5f)
                               .Append(Slide(20, 1))
                               .AppendCallback(Note('c'))
                               .InsertCallback(1.2f, Note('b'))
                               .Loops(2);
    EXPECT_EQ(sequence.Duration(), 6);
    RunFrames(150);
    EXPECT_NEAR(X(), 15, 1e-3);
    EXPECT_EQ(notes, "ab");
    RunFrames(60);
    // The second loop is 0.5 s old, so the slide is back between 0 and 10 and the scale is undone.
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(box.LocalScale().x, 1);
    // Callbacks that completion skips over are still called, in order.
    Tween::CompleteAll(this);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "abcabc");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Sequence(this).Append(Slide(10, 1)).Append(Slide(30, 1)).Loops(FOREVER, Loop::Yoyo);
    // Samples lie 0.5 s apart; the second slide covers twice the distance, so its steps are 10
    // instead of 5.
    for (const float expected : {5, 10, 20, 30, 20, 10, 5, 0, 5, 10, 20}) {
        RunFrames(30);
        EXPECT_NEAR(X(), expected, 1e-2);
    }
}

TEST_F(TweenTest, PausesWithTheGameUnlessUnscaledAndCanBeReplayed) {
    int count = 0;
    const Tween slide = Slide(10, 1).Reusable();
    // A float cannot hold this end value exactly, so whole numbers must not pass through one.
    Tween::Value(this, 0, 2'000'000'001, 0.5f, [&](int value) { count = value; }).Unscaled();
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(count, 2'000'000'001);

    Time::SetScale(1);
    RunFrames(70);
    slide.Restart();
    RunFrames(30);
    slide.Pause();
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(TweenTest, TimeRunsOnlyWhenNoHolderHoldsItWhateverTheScale) {
    Slide(10, 1);
    Time::Hold("panel", true);
    // Holding twice under one name counts once, so a single release is enough.
    Time::Hold("panel", true);
    Time::SetScale(0);
    Time::Hold("page", true);
    Time::SetScale(1);
    Time::Hold("page", false);
    RunFrames(30);
    EXPECT_EQ(X(), 0) << "one holder still holds";
    Time::Hold("panel", false);
    EXPECT_EQ(Time::Scale(), 1);
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(TweenTest, WholeNumbersAsEndsStillGiveAFloatItsFractions) {
    float share = 0;
    // The callback's float parameter decides the type, not the whole-number ends.
    Tween::Value(this, 0, 1, 1, [&](float value) { share = value; });
    RunFrames(30);
    EXPECT_NEAR(share, 0.75f, 1e-4);
}

TEST_F(TweenTest, PunchesAndShakesMoveAndComeHome) {
    box.SetLocalPosition({3, 4, 5});
    for (const bool punch : {true, false}) {
        const Tween tween =
            punch ? Tween::PunchPosition(box, {2, 0, 0}, 1) : Tween::ShakePosition(box, {2, 0, 0}, 1);
        float least = X();
        float most = X();
        while (tween.IsActive()) {
            RunFrames();
            least = std::min(least, X());
            most = std::max(most, X());
            EXPECT_EQ(box.LocalPosition().y, 4);
        }
        EXPECT_NEAR(least, 1.5, 0.51);
        EXPECT_NEAR(most, 4.5, 0.51);
        // The second round starts from here, so coming home must be exact.
        EXPECT_EQ(X(), 3);
    }
}

TEST_F(TweenTest, TurnsTheShortWayUnlessRelative) {
    Tween::Rotate(box, Vec3(0, 300, 0), 1).Eased(Ease::Linear);
    RunFrames(30);
    // 300 degrees is reached by way of -60, so halfway is -30; the relative turn then adds a
    // quarter of 360 and gives 60.
    EXPECT_NEAR(DeltaAngle(YawOf(box.Rotation()), -30), 0, 0.01);
    Tween::KillAll(box);
    Tween::Rotate(box, Vec3(0, 360, 0), 1).Relative().Eased(Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(DeltaAngle(YawOf(box.Rotation()), 60), 0, 0.01);
}

TEST_F(TweenTest, FollowsPathsEvenlyAndJumpsInArcs) {
    Tween::Path(box, {{1, 0, 0}, {1, 0, 9}}, 1, Spline::Shape::Straight).Eased(Ease::Linear);
    RunFrames(30);
    // The path starts at the box and is 1 + 9 = 10 long; half of it is 1 along x and 4 along z.
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(1, 0, 4)), 0, 1e-3);
    RunFrames(30);
    Tween::Jump(box, {5, 0, 9}, 3, 2, 1);
    RunFrames(15);
    // A quarter of the time is the top of the first of two arcs, with x at 1 + 4 / 4 = 2.
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(2, 3, 9)), 0, 1e-3);
}

TEST_F(TweenTest, DiesWithItsTargetWhileASequenceGoesOnWithoutIt) {
    const Tween tween = Slide(10, 1).OnComplete(this, Note('x'));
    Sequence(this).Append(Tween::Scale(box, 2, 1)).AppendCallback(Note('s'));
    // This tween outlives the box, but its completion callback belongs to the box and must stay
    // silent.
    Tween::Value(this, 0.0f, 1.0f, 1, [](float) {}).OnComplete(box, Note('y'));
    RunFrames(10);
    box.Destroy();
    RunFrames(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, ACallbackMayKillOrRestartItsOwnSequence) {
    Tween self = Sequence(this)
                     .AppendCallback([&] { self.Kill(); })
                     .AppendCallback(Note('x'))
                     .OnComplete(this, Note('y'));
    RunFrames(2);
    EXPECT_EQ(notes, "");

    self = Sequence(this)
               .Append(Slide(10, 0.5f))
               .AppendCallback([&] { self.Restart(); })
               .AppendCallback(Note('x'));
    // The restart comes at frame 30, so frame 45 is halfway through the second run.
    RunFrames(45);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AnOwnerFreedInsideItsOwnCallbackHearsNothingMore) {
    auto owner = std::make_unique<Tracked>();
    int updates = 0;
    Tween::Value(*owner, 0.0f, 1.0f, 1, [&](float value) {
        ++updates;
        if (value > 0.5f) {
            owner.reset();
        }
    }).OnComplete(*owner, Note('x'));
    RunFrames(90);
    EXPECT_EQ(owner, nullptr);
    // A full run would update about 60 times, so fewer than 45 shows that it stopped early.
    EXPECT_LT(updates, 45);

    owner = std::make_unique<Tracked>();
    Sequence(*owner)
        .Append(Slide(10, 0.2f))
        .AppendCallback([&] { owner.reset(); })
        .AppendCallback(Note('y'))
        .Append(Slide(0, 0.2f))
        .OnComplete(this, Note('z'));
    RunFrames(60);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(notes, "");
    // The slide back to 0 never ran, because the sequence died with its owner although the box
    // lives on.
    EXPECT_NEAR(X(), 10, 1e-3);
}

} // namespace
