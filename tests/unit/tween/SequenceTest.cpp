/*
 * Plays sequences of tweens, intervals and callbacks with chosen frame times and checks what has
 * happened after each step. A sequence is built by chained calls and begins to run with the next
 * Frame; from then on it takes no more items. Expected values come from adding up the Frame
 * arguments and finding that time on the timeline. Callbacks write to locals captured by
 * reference, which the assertions then read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

using SequenceTest = TweenFixture;

// The tween reads and writes v by reference, so v has to outlive it. The start value comes from
// the getter, not from an argument, which lets a later tween on the same float continue from
// wherever the earlier one left it.
Tween Linear(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
}

TEST_F(SequenceTest, IntervalsAddUp) {
    // Cat i shows after 0.5 * i(i+1)/2 seconds.
    Sequence s = Tweens::NewSequence();
    std::vector<float> firedAt;
    for (int i = 0; i < 5; ++i)
        s.AppendInterval(i * 0.5f).AppendCallback([&] { firedAt.push_back(s.Elapsed()); });
    EXPECT_FLOAT_EQ(s.Duration(), 5.0f);
    // Intervals of 0, 0.5, 1, 1.5 and 2 s end exactly at the 5 s played here. Steps of 0.25 are
    // exact in binary, so the recorded times can be compared without a tolerance.
    Frames(20, 0.25f);
    EXPECT_EQ(firedAt, (std::vector<float>{0.25f, 0.5f, 1.5f, 3.0f, 5.0f}))
        << "the callback at 0 fires in the first update, the others as their time is reached";
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireOnTimeWithInexactFrameTimes) {
    std::vector<int> frames;
    int frame = 0;
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .AppendCallback([&] { frames.push_back(frame); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { frames.push_back(frame); });
    // The callbacks read frame when they fire. 0.1 has no exact float form, so a running sum can
    // land just beside 0.5 or 1.5; the callbacks must still not slip to frame 6 or 16.
    for (frame = 1; frame <= 20; ++frame)
        Frame(0.1f);
    EXPECT_EQ(frames, (std::vector<int>{5, 15}));
}

TEST_F(SequenceTest, AppendJoinInsertPrepend) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(a, 1.0f, 1.0f))       // 0..1
                     .Join(Linear(b, 1.0f, 0.5f))         // 0..0.5
                     .Insert(2.0f, Linear(c, 1.0f, 1.0f)) // 2..3
                     .Prepend(Linear(d, 1.0f, 1.0f));     // everything else 1 s later
    // Join starts b together with a, and Insert leaves a gap between 1 and 2 s. Prepend then moves
    // all three by 1 s: a runs 1..2, b 1..1.5, c 3..4, and d fills 0..1.
    EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(a, 0.0f);
    Frame(1.0f); // 1.5
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Frame(2.0f); // 3.5
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChainedMovesOnOneValueStartWhereThePreviousEnded) {
    float y = 0.0f;
    Tweens::NewSequence().Append(Linear(y, 5.0f, 0.4f)).Append(Linear(y, 3.0f, 0.4f));
    Frame(0.3f);
    EXPECT_FLOAT_EQ(y, 3.75f);
    Frame(0.3f); // 0.6: second half-way
    // The second tween goes from 5 to 3, so half-way is 4. Had it read its start when the sequence
    // was built, it would run from 0 and show 1.5 here.
    EXPECT_FLOAT_EQ(y, 4.0f);
    Frame(0.3f);
    EXPECT_FLOAT_EQ(y, 3.0f);
}

TEST_F(SequenceTest, ABigStepRunsEveryItemAndCallbackInOrder) {
    std::vector<std::string> log;
    float v = 0.0f;
    Tweens::NewSequence()
        .AppendCallback([&] { log.push_back("cb0"); })
        .Append(Linear(v, 1.0f, 0.5f).OnComplete([&] { log.push_back("tween done"); }))
        .AppendCallback([&] { log.push_back("cb1"); })
        .OnComplete([&] { log.push_back("sequence done"); })
        .OnKill([&] { log.push_back("sequence kill"); });
    // One frame ten times as long as the sequence: nothing may be skipped, timeline order holds,
    // and completion comes before the kill.
    Frame(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb0", "tween done", "cb1", "sequence done", "sequence kill"}));
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindItemsAndRepeatCallbacks) {
    float scale = 1.0f;
    int pulses = 0;
    Tweens::NewSequence()
        .AppendCallback([&] { ++pulses; })
        .Append(Linear(scale, 1.2f, 2.0f))
        .Append(Linear(scale, 1.0f, 2.0f))
        .SetLoops(-1);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(scale, 1.1f);
    Frame(2.0f); // 3 s: back half
    EXPECT_NEAR(scale, 1.1f, 1e-5f);
    // One loop lasts 4 s, so this frame finishes the first and enters the second. The scale has to
    // rewind to 1 and climb half-way to 1.2 again, and the callback at 0 fires once more.
    Frame(2.0f); // 5 s: second loop, 1 s in
    EXPECT_NEAR(scale, 1.1f, 1e-5f);
    EXPECT_EQ(pulses, 2);
}

TEST_F(SequenceTest, YoyoAndIncrementalLoops) {
    float yo = 0.0f, inc = 0.0f;
    Tweens::NewSequence().Append(Linear(yo, 1.0f, 1.0f)).AppendInterval(1.0f).SetLoops(2, LoopType::Yoyo);
    Tweens::NewSequence().Append(Linear(inc, 1.0f, 1.0f).SetRelative()).SetLoops(3, LoopType::Incremental);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(yo, 0.5f);
    EXPECT_FLOAT_EQ(inc, 0.5f);
    // A yoyo pass lasts 2 s, so 2.5 s means position 1.5 on the way back, where the move is still
    // at its end. The incremental one is in its third 1 s loop and adds 0.5 to the 2 already
    // gained.
    Frame(2.0f); // 2.5: yoyo going back, half a second into the interval
    EXPECT_FLOAT_EQ(yo, 1.0f);
    EXPECT_FLOAT_EQ(inc, 2.5f);
    Frame(1.0f); // 3.5
    EXPECT_FLOAT_EQ(yo, 0.5f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(yo, 0.0f);
    EXPECT_FLOAT_EQ(inc, 3.0f);
}

TEST_F(SequenceTest, NestedSequencesAndDelays) {
    float a = 0.0f, b = 0.0f;
    std::vector<float> at;
    Sequence inner = Tweens::NewSequence().AppendInterval(0.5f).Append(Linear(a, 1.0f, 1.0f));
    Sequence outer = Tweens::NewSequence()
                         .Append(inner)
                         .Append(Linear(b, 1.0f, 1.0f).SetDelay(0.5f))
                         .AppendCallback([&] { at.push_back(outer.Elapsed()); })
                         .SetDelay(1.0f);
    // The inner sequence takes 1.5 s and the second item 0.5 s of delay plus 1 s. The sequence's
    // own delay of 1 s counts neither here nor in Elapsed, which is 3 after 4 s of frames.
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    Frame(1.5f); // 0.5 into the outer timeline
    EXPECT_EQ(a, 0.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Frame(1.0f); // 2.5: b half-way after its delay
    EXPECT_FLOAT_EQ(b, 0.5f);
    Frame(0.5f);
    EXPECT_EQ(at, std::vector<float>{3.0f});
}

TEST_F(SequenceTest, KillingTheSequenceFromItsCallbackStopsTheRest) {
    std::vector<int> fired;
    float v = 0.0f;
    bool childKilled = false;
    // Declared before it is assigned, so that the second callback can capture it and call Kill.
    Sequence s;
    s = Tweens::NewSequence()
            .AppendCallback([&] { fired.push_back(1); })
            .AppendCallback([&] {
                fired.push_back(2);
                s.Kill();
            })
            .AppendCallback([&] { fired.push_back(3); })
            .Append(Linear(v, 1.0f, 1.0f).OnKill([&] { childKilled = true; }));
    // All three callbacks are due in the first frame, so the kill has to take effect in the middle
    // of an update. The later frames show that nothing resumes.
    Frames(3, 0.5f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(childKilled) << "items die with their sequence";
}

TEST_F(SequenceTest, ItemsCannotJoinTwiceOrAfterTheStart) {
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view l) { lines.emplace_back(l); });
    float v = 0.0f, w = 0.0f;
    Tween t = Linear(v, 1.0f, 1.0f);
    Sequence a = Tweens::NewSequence().Append(t);
    Sequence b = Tweens::NewSequence().Append(t); // already in a
    a.Append(a);
    Frame(0.5f);
    a.Append(Linear(w, 1.0f, 1.0f)); // started: refused, the tween runs alone
    // The sink captures the local lines, so it is removed before the test ends. The three lines
    // are the second home for t, a appended to itself, and the append after the start.
    Log::SetSink(nullptr);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
    t.Pause(); // inside a sequence: no effect
    Frame(0.5f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // The refused tween was created after the first frame and played only the last 0.5 s.
    EXPECT_FLOAT_EQ(w, 0.5f);
}

TEST_F(SequenceTest, PausedSequenceFreezesItsItems) {
    float v = 0.0f;
    int cbs = 0;
    Sequence s = Tweens::NewSequence().Append(Linear(v, 1.0f, 1.0f)).AppendCallback([&] { ++cbs; });
    Frame(0.25f);
    Tweens::PauseAll();
    // 2.5 s of frames pass, more than the whole sequence needs, yet the value stays at a quarter.
    // After PlayAll the remaining 0.75 s bring it to the callback at the end.
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_FALSE(s.IsPlaying());
    Tweens::PlayAll();
    Frames(3, 0.25f);
    EXPECT_EQ(cbs, 1);
}

TEST_F(SequenceTest, DelayedCall) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetId("later");
    Frame(0.25f);
    EXPECT_EQ(calls, 0);
    // The id given to SetId can be looked up like a target while the call is pending.
    EXPECT_TRUE(Tweens::IsTweening("later"));
    Frame(0.25f);
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimelineAndEndCallbacksFireOnce) {
    float a = 0.0f;
    int ends = 0;
    Tweens::NewSequence()
        .Append(Linear(a, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++ends; })
        .SetEase(Ease::OutBack);
    // OutBack(0.2) is about 0.71, and the move ends at 0.5. The curve passes 1 near 0.37,
    // overshoots and settles back, so the callback at the end is reached early and must not fire
    // again on the return.
    Frame(0.2f); // OutBack(0.2) is past 0.5 of the timeline: the move is done
    EXPECT_FLOAT_EQ(a, 1.0f);
    Frames(10, 0.1f);
    EXPECT_EQ(ends, 1);
}

} // namespace
