/*
 * Checks the life of a tween from creation to its end: timing, loops, pausing, ids and targets,
 * callbacks, and what a handle does once its tween is gone. Most tests animate a plain float
 * through a getter and a setter, step frames of known length and compare the float with a
 * hand-worked value. Creation only registers the tween; values move when a frame reaches the
 * Tweens phase. The later tests kill, complete or create tweens from inside callbacks, where the
 * system is in the middle of its own pass. The last one runs the same machinery through the app's
 * frame instead of the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

using TweenTest = TweenFixture;

// The lambdas hold v by reference, so v must outlive the tween or the tween must be finished
// first. The start value is not passed in: the tween reads it through the getter.
Tween FloatTween(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
}

TEST_F(TweenTest, RunsFromTheNextTweensPhaseAndEndsOnTheEndValue) {
    float v = 0.0f;
    std::vector<std::string> log;
    Tween t = FloatTween(v, 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnStart([&] { log.push_back("start"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    EXPECT_EQ(v, 0.0f) << "nothing moves before the first Tweens phase";
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(Tweens::Count(), 1);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(v, 7.5f);
    // 0.75 s plus 0.5 s overshoots the 1 s duration, and the value must stop at 10 instead of
    // running on to 12.5.
    Frame(0.5f); // past the end
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"})) << "OnKill follows OnComplete";
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
    t.Kill(true); // a stale handle is harmless
    t.SetEase(Ease::InBack).Pause();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
    float a = 0.0f, b = 0.0f;
    FloatTween(a, 1.0f, 1.0f);
    // The default is taken when a tween is made, so the first one keeps OutQuad: 1 - (1 - 0.5)² =
    // 0.75 at half time.
    Tweens::defaultEase = Ease::Linear;
    FloatTween(b, 1.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtFirstUpdate) {
    float v = 0.0f;
    int completes = 0;
    FloatTween(v, 3.0f, 0.0f).OnComplete([&] { ++completes; });
    // Game time stands still, yet a tween without duration must still finish, as it needs no time
    // to pass.
    Time::timeScale = 0.0f;
    Frame(0.1f);
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayComesBeforeStartValuesAreRead) {
    float v = 0.0f;
    FloatTween(v, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(0.25f);
    v = 5.0f; // changed during the delay: the tween starts from here
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    // The start value was read as 5 when the delay ended, so half of the way to 10 adds 2.5. Read
    // at creation, it would have been 0 and given 5.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(v, 7.5f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    float a = 2.0f, b = 2.0f, c = 2.0f;
    // Relative adds the end value to the start: 2 to 5, with 3.5 halfway.
    FloatTween(a, 3.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    // From runs the other way, from 10 back to the current 2, with 6 halfway.
    FloatTween(b, 10.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(b, 10.0f) << "From jumps to the from value at once";
    // A relative From starts at 2 + 1 = 3 and returns to 2.
    FloatTween(c, 1.0f, 1.0f).SetEase(Ease::Linear).From(true);
    EXPECT_FLOAT_EQ(c, 3.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 3.5f);
    EXPECT_FLOAT_EQ(b, 6.0f);
    EXPECT_FLOAT_EQ(c, 2.5f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 2.0f);
}

struct LoopCase {
    LoopType type;
    int loops;
    std::vector<float> expected; // value after each 0.5 s frame of a 0->1 linear tween of 1 s
    int stepCompletes;
};

// The last expected value of a case repeats the one before it: that extra frame runs after the
// tween has ended and must change nothing. A frame that lands exactly on a loop's end shows that
// loop's end value, so Restart gives 1 there and not 0. An even number of Yoyo loops ends at the
// start value, an odd number at the end value. The step callback also fires for the last loop, so
// its count equals the number of loops.
TEST_F(TweenTest, LoopTypes) {
    const LoopCase cases[] = {
        {LoopType::Restart, 2, {0.5f, 1.0f, 0.5f, 1.0f, 1.0f}, 2},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 2},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 3},
        {LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}, 3},
    };
    for (const LoopCase& c : cases) {
        // Lives for one case only. The tween refers to it, so the check that the tween is no
        // longer active also shows that nothing writes to it later.
        float v = 0.0f;
        int steps = 0;
        Tween t =
            FloatTween(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
                ++steps;
            });
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Frame(0.5f);
            EXPECT_NEAR(v, c.expected[i], 1e-5f) << "type " << static_cast<int>(c.type) << " frame " << i;
        }
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    float v = 0.0f;
    Tween t = FloatTween(v, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // 40 frames of 0.25 s are 10 s, or 20 loops of 0.5 s, and each loop adds 1.
    Frames(40, 0.25f);
    EXPECT_NEAR(v, 20.0f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(std::isinf(t.Duration()));
    // A plain kill leaves the value where it is, so the frame after it must not change it.
    t.Kill();
    Frame(0.25f);
    EXPECT_NEAR(v, 20.0f, 1e-4f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeButNotUnscaledTweens) {
    float game = 0.0f, real = 0.0f;
    FloatTween(game, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTween(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Frame(0.25f);
    Time::timeScale = 0.0f;
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.75f);
    Time::timeScale = 0.5f;
    // The scaled tween gets 0.5 × 0.5 = 0.25 s and goes from 0.25 to 0.5. The unscaled one gets
    // the full 0.5 s from 0.75 and stops at its end value of 1.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, PauseAllPausesOnlyExistingTweensAndPlayAllResumesThem) {
    float before = 0.0f, after = 0.0f, finished = 0.0f;
    FloatTween(finished, 1.0f, 0.1f);
    // The tween lasts 0.1 s, so one frame is more than enough.
    Frame(0.25f); // finished is done and gone
    FloatTween(before, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    // Marks the tweens that exist now and is no lasting state, so one made on the next line is not
    // held back.
    Tweens::PauseAll();
    FloatTween(after, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(before, 0.25f) << "paused";
    EXPECT_FLOAT_EQ(after, 0.5f) << "made while paused, so it runs";
    Tweens::PlayAll();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(before, 0.5f);
    EXPECT_FLOAT_EQ(after, 0.75f);
    EXPECT_EQ(Tweens::Count(), 2) << "PlayAll revives nothing that had finished";
}

TEST_F(TweenTest, PauseAllFromACallbackLetsTweensMadeThereRun) {
    float other = 0.0f, popup = 0.0f;
    FloatTween(other, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The callback pauses first and creates second. In that order the new tween escapes the pause,
    // as a popup opened over a paused game would need.
    Tweens::NewSequence().AppendInterval(0.25f).AppendCallback([&] {
        Tweens::PauseAll();
        FloatTween(popup, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Frame(0.25f); // the callback fires; `other` already moved this frame
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.25f);
    EXPECT_FLOAT_EQ(popup, 0.5f);
}

TEST_F(TweenTest, PauseAndPlayOneTween) {
    float v = 0.0f;
    Tween t = FloatTween(v, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time spent paused does not count: two played frames of 0.25 s give 0.5, both as value and as
    // elapsed time.
    Frame(0.25f);
    t.Play();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    // Goes back to 0 and keeps playing, so one more frame gives 0.25 again.
    t.Restart();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(TweenTest, KillByTargetRunsNoCompletionUnlessAsked) {
    auto* a = scene->CreateGameObject("a");
    auto* b = scene->CreateGameObject("b");
    float va = 0.0f, vb = 0.0f;
    std::vector<std::string> log;
    FloatTween(va, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(a)
        .OnComplete([&] { log.push_back("a complete"); })
        .OnKill([&] { log.push_back("a kill"); });
    FloatTween(vb, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(b)
        .OnComplete([&] { log.push_back("b complete"); })
        .OnKill([&] { log.push_back("b kill"); });
    Frame(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Without the second argument the value stays at 0.5 and only OnKill runs. With true, as for b
    // below, the value jumps to its end and OnComplete runs before OnKill.
    Tweens::KillByTarget(a);
    EXPECT_EQ(log, std::vector<std::string>{"a kill"});
    EXPECT_FALSE(Tweens::IsTweening(a));
    Tweens::KillByTarget(b, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FLOAT_EQ(va, 0.5f);
    EXPECT_FLOAT_EQ(vb, 1.0f);
}

// Both the tween and the sequence have callbacks that set the flag, so the flag staying false
// shows that neither completion nor kill is reported for a destroyed object.
TEST_F(TweenTest, TweenOnADestroyedObjectEndsSilently) {
    auto* obj = scene->CreateGameObject("mover");
    bool called = false;
    Tween t = DOMove(obj->transform(), {10, 0, 0}, 1.0f).OnComplete([&] { called = true; }).OnKill([&] {
        called = true;
    });
    Sequence s =
        Tweens::NewSequence().Append(DOScale(obj->transform(), 2.0f, 1.0f)).SetTarget(obj).OnKill([&] {
            called = true;
        });
    Frame(0.25f);
    // Destruction waits for the end of the frame, after the Tweens phase. The tween is therefore
    // still active after the next frame and is dropped in the one after that.
    scene->Destroy(obj);
    Frame(0.25f); // destroyed at the end of this frame
    EXPECT_TRUE(t.IsActive());
    Frame(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::Count(), 0);
    // Asks for completion, so a tween still left over would fire its callback here.
    Tweens::KillAll(true); // nothing left to run
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, IdsOfBothKinds) {
    float s = 0.0f, i = 0.0f, other = 0.0f;
    FloatTween(s, 1.0f, 1.0f).SetId("fade");
    FloatTween(i, 1.0f, 1.0f).SetId(7);
    FloatTween(other, 1.0f, 1.0f).SetId(std::string("7"));
    EXPECT_TRUE(Tweens::IsTweening("fade"));
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_FALSE(Tweens::IsTweening(8));
    Tweens::PauseById(7);
    Frame(0.5f);
    EXPECT_EQ(i, 0.0f);
    EXPECT_GT(other, 0.0f) << "the string \"7\" is another id than the integer 7";
    Tweens::PlayById(7);
    Tweens::KillById("fade");
    EXPECT_FALSE(Tweens::IsTweening("fade"));
    EXPECT_TRUE(Tweens::IsTweening(7));
    // Killing with completion takes i to its end value. The paused time before it does not matter.
    // Only the tween with the string id is left.
    Tweens::KillById(7, true);
    EXPECT_FLOAT_EQ(i, 1.0f);
    EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    float a = 0.0f, b = 0.0f, c = 0.0f, made = 0.0f;
    // Declared ahead of the first tween because its callback captures them by reference. They are
    // assigned before the first frame runs, and so before that callback can use them.
    Tween tb, tc;
    int aUpdates = 0, cCompletes = 0;
    // The first tween made updates first, and its callback runs a chain: it kills itself,
    // completes b, and b's completion kills c before c has moved at all. KillAll then clears what
    // is left, and the tween made after it survives as the only one.
    Tween ta = FloatTween(a, 1.0f, 1.0f).OnUpdate([&] {
        ++aUpdates;
        ta.Kill(); // itself, mid-update
        tb.Kill(true);
        Tweens::KillAll();
        FloatTween(made, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    tb = FloatTween(b, 1.0f, 1.0f).OnComplete([&] { tc.Kill(); });
    tc = FloatTween(c, 1.0f, 1.0f).OnComplete([&] { ++cCompletes; });
    Frame(0.25f);
    EXPECT_EQ(aUpdates, 1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(cCompletes, 0);
    EXPECT_EQ(made, 0.0f) << "made during the Tweens phase: runs from the next one";
    EXPECT_EQ(Tweens::Count(), 1);
    Frame(0.25f);
    // One frame of 0.25 s is half of its 0.5 s duration.
    EXPECT_FLOAT_EQ(made, 0.5f);
}

TEST_F(TweenTest, ATweenKilledByALaterOneInTheSamePassNeverRunsAgainAndIsLetGo) {
    float a = 0.0f, b = 0.0f;
    auto held = std::make_shared<int>(0);
    // The callback holds a copy of the shared pointer. Once the local one is reset, only the
    // tween's callback keeps the int alive, and the weak pointer shows when that is released.
    Tween ta = FloatTween(a, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([held] { ++*held; });
    // Made second, so it runs after a has already moved to 0.25 in the same pass. The kill comes
    // too late for that step but must stop the following ones.
    FloatTween(b, 1.0f, 1.0f).OnUpdate([&ta] { ta.Kill(); });
    const std::weak_ptr<int> watch = held;
    held.reset();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(Tweens::Count(), 1);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f) << "killed: it does not move again";
    EXPECT_TRUE(watch.expired()) << "what its callbacks held is let go once the tween is swept";
}

TEST_F(TweenTest, CompleteFromItsOwnCallbackStopsTheUpdate) {
    float v = 0.0f;
    int updates = 0, completes = 0, kills = 0;
    // Declared on its own line first, because the callback below uses the handle by reference.
    Tween t;
    t = FloatTween(v, 4.0f, 1.0f)
            .OnUpdate([&] {
                ++updates;
                // Complete updates once more, so this callback is entered a second time and calls
                // Complete again. That inner call must not complete the tween twice: one
                // completion and one kill are expected.
                t.Complete();
            })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
    Frame(0.1f);
    EXPECT_FLOAT_EQ(v, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(updates, 2) << "the nested completion updates once more, the outer update stops";
}

// Finished tweens give their memory to the next ones made: a stale handle must never reach the
// tween that took its place, and handles may outlive the scene that ran them.
TEST_F(TweenTest, StaleHandlesStayDeadWhileTheirMemoryIsReused) {
    // Sized up front: the tweens keep references to the elements, and a vector that grew would
    // move them.
    std::vector<float> values(64, 0.0f);
    std::vector<Tween> finished;
    // With no duration, one frame finishes all of them and frees their places.
    for (size_t i = 0; i < values.size(); ++i)
        finished.push_back(FloatTween(values[i], 1.0f, 0.0f));
    Frame(0.1f);
    for (const Tween& t : finished) ASSERT_FALSE(t.IsActive());

    std::vector<float> next(values.size(), 0.0f);
    std::vector<Tween> running;
    for (size_t i = 0; i < next.size(); ++i)
        running.push_back(FloatTween(next[i], 10.0f, 1.0f).SetEase(Ease::Linear).SetId(static_cast<int>(i)));
    // If an old handle reached the new tween in its place, Kill(true) would jump that value to 10
    // or Pause would hold it at 0. The loop below expects 5 for each of them.
    for (Tween& t : finished) {
        t.Kill(true);
        t.Pause();
    }
    Frame(0.5f);
    for (size_t i = 0; i < next.size(); ++i) {
        EXPECT_TRUE(running[i].IsActive());
        EXPECT_FLOAT_EQ(next[i], 5.0f) << i;
    }
    EXPECT_EQ(Tweens::Count(), static_cast<int>(next.size()));

    // A sequence and its items made in another scene, which then goes away with them unfinished.
    Tween outlived;
    float v = 0.0f;
    {
        ScopedScene other("other");
        // It loops without end, so it cannot have finished by itself. Only the scene's end can
        // make the handle inactive.
        outlived = Tweens::NewSequence().Append(FloatTween(v, 1.0f, 1.0f)).SetLoops(-1);
        ASSERT_TRUE(outlived.IsActive());
    }
    // Makes the fixture's scene the current one again for the rest of the test.
    Scene::SetCurrent(scene.get());
    EXPECT_FALSE(outlived.IsActive());
    outlived.Kill();
    Frame(0.5f);
    // Another 0.5 s brings the first scene's tweens to their full second, so the other scene's end
    // did not disturb them.
    EXPECT_FLOAT_EQ(next[0], 10.0f);
}

TEST_F(TweenTest, RunsInsideTheAppFrame) {
    // A static can be used by lambdas without a capture and outlives the registered scene setup.
    // It is reset below because a static keeps its value if the test is repeated in one process.
    static float s_value = 0.0f;
    s_value = 0.0f;
    SceneManager::Register(
        "TweenAppFrame",
        [](Scene&) {
            Tweens::To([] { return s_value; }, [](float v) { s_value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        },
        false);
    HeadlessHost appHost("TweenAppFrame", 0.25f);
    // Two frames of 0.25 s make half of the 1 s tween, run by the app's own loop without the
    // fixture's Frame.
    appHost.Step(2);
    EXPECT_FLOAT_EQ(s_value, 0.5f);
    EXPECT_NE(appHost.scene().FindSystem<TweenSystem>(), nullptr);
    Scene::SetCurrent(scene.get());
}

} // namespace
