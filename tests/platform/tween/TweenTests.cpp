/*
 * Feeds time to tweens and sequences by hand and checks the values they write, the callbacks they
 * fire and when they end. CTweenTest steps the runner directly, so a test picks each time step;
 * COwnerTest runs whole frames, so scenes, object destruction and time scale take part. Setter
 * lambdas write into locals and callbacks append to a log, which lets a test compare both values
 * and order. Two small coroutines cover awaiting a tween, where completion resumes the waiter and
 * a kill cancels it.
 */
#include "platform/app/FrameLoop.h"
#include "platform/core/AllocationCount.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace
{

// Lets a test end an owner's lifetime at a chosen moment, with no scene or object involved.
class CTestOwner final : public CLifetimeOwner
{
public:
    void End() { Lifetime().End(); }
};

// Tweens are created from Owner alone, yet Runner is what advances them. Members are destroyed in
// reverse order, so Owner goes while Runner still exists, and Scheduler outlives both.
class CTweenTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CTweenRunner Runner;
    CTestOwner Owner;
    std::vector<std::string> Log;

    // A negative unscaled time stands for "same as the scaled one": Advance(0.5f) hands 0.5 to
    // both clocks.
    void Advance(float seconds, float unscaled = -1) { Runner.Update(seconds, unscaled < 0 ? seconds : unscaled); }
    // The text is captured by value, so the callback may run long after the caller's string is
    // gone; it also holds the fixture, whose Log it fills.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { Log.push_back(what); };
    }
};

TEST_F(CTweenTest, FloatTweenUsesDefaultEaseAndCompletesOnce)
{
    float value = -1;
    int completed = 0;
    CTween tween = TweenFloat(Owner, 0, 10, 1, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    // A step of zero length is enough to start the tween: it replaces the -1 with the start value.
    Advance(0);
    EXPECT_FLOAT_EQ(value, 0);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f); // out-quad at one half
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // More time after the end must not fire OnComplete a second time.
    Advance(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(CTweenTest, GetterIsReadWhenTheTweenStartsAfterItsDelay)
{
    float value = 2;
    TweenValue<float>(Owner, [&] { return value; }, [&](float v) { value = v; }, 4.0f, 1).SetEase(EEase::Linear).SetDelay(0.5f);
    Advance(0.25f);
    value = 3; // changed during the delay: the tween starts from here
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 3);
    Advance(0.5f);
    // Half of the one-second run from 3 to 4 gives 3.5. A start value read at creation would give
    // 2 + 0.5 * 2 = 3 instead.
    EXPECT_FLOAT_EQ(value, 3.5f);
}

TEST_F(CTweenTest, LoopTypes)
{
    struct SCase
    {
        ELoopType Type;
        float Time;
        float Expected;
    };
    // Loops last one second, so Time also counts loops. At 1.25 the second loop is a quarter done:
    // Restart gives 0.25, Yoyo comes back from 1 to 0.75, and Incremental adds the finished loop
    // for 1.25. Restart at 3.0 has played all its loops, so it holds the end value 1 and does not
    // wrap to 0.
    const SCase cases[] = {
        {ELoopType::Restart, 1.25f, 0.25f},   {ELoopType::Restart, 3.0f, 1.0f}, {ELoopType::Yoyo, 1.25f, 0.75f},
        {ELoopType::Yoyo, 2.0f, 0.0f},        {ELoopType::Yoyo, 2.5f, 0.5f},    {ELoopType::Incremental, 1.25f, 1.25f},
        {ELoopType::Incremental, 3.0f, 3.0f},
    };
    for (const auto& c : cases)
    {
        float value = -1;
        int steps = 0;
        TweenFloat(Owner, 0, 1, 1, [&](float v) { value = v; }).SetEase(EEase::Linear).SetLoops(3, c.Type).OnStepComplete([&] { ++steps; });
        // One large step and the same time in small ones give the same value.
        Advance(c.Time);
        EXPECT_NEAR(value, c.Expected, 1e-5f) << EnumName(c.Type) << " at " << c.Time;
        // A single step across several loop ends must report each of them: 1.25 gives 1 and 3.0
        // gives 3, the final loop included.
        EXPECT_EQ(steps, static_cast<int>(c.Time)) << EnumName(c.Type) << " at " << c.Time;
        // The lambdas refer to this pass's value and steps. A tween left running would write to
        // them in the next pass, after they are gone.
        Runner.KillAll();
    }
}

TEST_F(CTweenTest, EndlessYoyoRunsUntilKilledAndKeepsItsPhase)
{
    float value = -1;
    CTween tween = TweenFloat(Owner, 0, 1, 0.5f, [&](float v) { value = v; }).SetEase(EEase::Linear).SetLoops(-1, ELoopType::Yoyo);
    for (int i = 0; i < 1000; ++i)
    {
        // An eighth is exact in binary, so the thousand steps add up to 125 with no rounding of
        // their own.
        Advance(0.125f);
    }
    // 125 s is 250 half-second loops: an even count, so the tween stands at its start going up.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0, 1e-4f);
    Advance(0.125f);
    // A quarter of a half-second loop going up. With the phase off by one loop the value would be
    // 0.75, coming down.
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(CTweenTest, SequenceLaysOutAppendJoinInsertIntervalAndCallbacks)
{
    // -1 marks a value that no setter has written yet, which the check on inner relies on.
    float a = -1, b = -1, c = -1, inner = -1;
    CSequence nested = MakeSequence(Owner);
    nested.Append(TweenFloat(Owner, 0, 1, 0.5f, [&](float v) { inner = v; }).SetEase(EEase::Linear));
    nested.AppendCallback(Note("nested end"));

    CSequence sequence = MakeSequence(Owner);
    // Append puts a tween at the end of the timeline, Join starts it together with the one
    // appended before, and Insert takes a time of its own. The inserted tween ends at 0.75, before
    // the current end, so the nested sequence still starts at 1.5. The callback at 0 is added last
    // but runs first.
    sequence
        .Append(TweenFloat(Owner, 0, 1, 1, [&](float v) { a = v; }).SetEase(EEase::Linear))           // 0..1
        .Join(TweenFloat(Owner, 0, 1, 0.5f, [&](float v) { b = v; }).SetEase(EEase::Linear))          // 0..0.5
        .AppendInterval(0.5f)                                                                         // 1..1.5
        .AppendCallback(Note("after interval"))                                                       // 1.5
        .Insert(0.25f, TweenFloat(Owner, 0, 1, 0.5f, [&](float v) { c = v; }).SetEase(EEase::Linear)) // 0.25..0.75
        .Append(nested)                                                                               // 1.5..2
        .InsertCallback(0, Note("start"));
    sequence.OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // This one started at 0.25, so at 0.5 it is half-way through its half second.
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FLOAT_EQ(inner, -1); // not reached yet
    EXPECT_EQ(Log, (std::vector<std::string>{"start"}));

    // One step over the interval, the callback and into the nested sequence.
    Advance(1.25f);
    // The step jumped over the ends of both tweens, and each must still receive its final value.
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1);
    // The sequence stands at 1.75, a quarter of a second into the nested one.
    EXPECT_FLOAT_EQ(inner, 0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(inner, 1);
    // The nested callback and the outer completion both fall at 2 s; the inner one must come
    // first.
    EXPECT_EQ(Log, (std::vector<std::string>{"start", "after interval", "nested end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Runner.ActiveCount(), 0u);
}

TEST_F(CTweenTest, RestartingSequenceStartsEachTweenFromWhereThePreviousLeftAndRewindsEveryLoop)
{
    // Up to 2 and back to the rest value, as a double pulse does; the second tween reads its start when reached.
    float scale = 1;
    auto get = [&] { return scale; };
    auto set = [&](float v) { scale = v; };
    CSequence sequence = MakeSequence(Owner);
    sequence.AppendInterval(0.5f)
        .Append(TweenValue<float>(Owner, get, set, 2.0f, 0.5f).SetEase(EEase::Linear))
        .Append(TweenValue<float>(Owner, get, set, 1.0f, 0.5f).SetEase(EEase::Linear));
    sequence.SetLoops(-1);
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i)
    {
        Advance(0.25f);
        seen.push_back(scale);
    }
    // A loop takes 1.5 s, which is six steps: two at rest, then 1.5, 2, 1.5 and 1. The second
    // tween can only pass through 1.5 on its way down if it reads 2 as its start. The second six
    // values must match the first. The comparison is exact because these quarters and halves are
    // exact in binary.
    EXPECT_EQ(seen, (std::vector<float>{1, 1, 1.5f, 2, 1.5f, 1, 1, 1, 1.5f, 2, 1.5f, 1}));
}

TEST_F(CTweenTest, YoyoSequencePlaysItsChildrenBackwards)
{
    float a = 0, b = 0;
    std::vector<std::string> calls;
    CSequence sequence = MakeSequence(Owner);
    sequence.Append(TweenFloat(Owner, 0, 1, 1, [&](float v) { a = v; }).SetEase(EEase::Linear))
        .Append(TweenFloat(Owner, 0, 1, 1, [&](float v) { b = v; }).SetEase(EEase::Linear))
        .InsertCallback(1, [&] { calls.push_back("middle"); });
    sequence.SetLoops(2, ELoopType::Yoyo);
    // One pass lasts 2 s, so 2.5 s is half a second into the way back and the sequence stands at
    // 1.5: the first tween is at its end, the second half-way.
    Advance(2.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // Now at 0.5 on the way back. The callback at 1 has been crossed once in each direction, hence
    // two entries.
    Advance(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "middle"}));
    // This runs past the end at 4 s, and a yoyo of two loops finishes at its start value.
    Advance(1);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(CTweenTest, GotoSeeksWithoutCallbacksAndRewindRestoresTheStart)
{
    float value = 5;
    int updates = 0;
    CTween tween = TweenValue<float>(
                       Owner, [&] { return value; }, [&](float v) { value = v; }, 9.0f, 2)
                       .SetEase(EEase::Linear)
                       .SetLoops(-1, ELoopType::Restart)
                       .OnUpdate([&] { ++updates; });
    // Loops last 2 s, so 3 s is the middle of the second one: 5 + 0.5 * (9 - 5) = 7. The seek
    // writes the value but leaves the tween paused and fires no OnUpdate.
    tween.Goto(3.0f);
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(updates, 0);
    Advance(1);
    EXPECT_FLOAT_EQ(value, 7); // paused
    tween.Play();
    // Play goes on from the sought position: 3.5 s is three quarters of the loop, which gives 8.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 8);
    // The start was read from the getter when value was 5, and that is what comes back, not the
    // current 8.
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(CTweenTest, KillAndCompleteByTargetAndId)
{
    // Only the addresses matter, as keys that tell the targets apart.
    int target = 0, other = 0;
    float x = 0, y = 0, z = 0;
    std::vector<std::string> kills;
    TweenFloat(Owner, 0, 1, 1, [&](float v) { x = v; }).SetTarget(&target).OnKill([&] { kills.push_back("x"); });
    TweenFloat(Owner, 0, 1, 1, [&](float v) { y = v; }).SetTarget(&target).OnKill([&] { kills.push_back("y"); });
    CTween third = TweenFloat(Owner, 0, 1, 1, [&](float v) { z = v; }).SetTarget(&other).SetId("fade");
    Advance(0.5f);
    EXPECT_TRUE(Runner.HasTweensOf(&target));
    // The returned count covers the tweens of this target only; the one tied to the other target
    // plays on.
    EXPECT_EQ(Runner.CompleteTweensOf(&target), 2);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(kills, (std::vector<std::string>{"x", "y"})); // completing auto-kills
    EXPECT_FALSE(Runner.HasTweensOf(&target));
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(Runner.KillTweensWithId("fade"), 1);
    EXPECT_FLOAT_EQ(z, 0.75f); // killed where it stood
    EXPECT_FALSE(third.IsComplete());
    EXPECT_EQ(Runner.KillTweensOf(&target), 0);
}

// Tweens tied to a token stop where they stand when it is cancelled, however many, while the registration is kept.
TEST_F(CTweenTest, TweensKilledOnCancelStopWhereTheyStandWhileTheRegistrationIsKept)
{
    float x = 0, y = 0;
    CCancellationSource source;
    CTween fade = TweenFloat(Owner, 0, 1, 1, [&](float v) { x = v; });
    CTween move = TweenFloat(Owner, 0, 1, 2, [&](float v) { y = v; });
    // The registration has to be held in a variable: letting go of it undoes the tie, as the
    // second half shows.
    auto registration = KillTweensOnCancel(source.Token(), {fade, move});
    Advance(0.5f);
    source.Cancel();
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsComplete()) << "killed, not completed";
    Advance(1);
    EXPECT_FLOAT_EQ(x, 0.75f);
    // The second tween was a quarter through its 2 s when cancelled, so out-quad gives 1 - 0.75^2
    // = 0.4375. The first was half-way, at 1 - 0.5^2 = 0.75. The further second must change
    // neither.
    EXPECT_FLOAT_EQ(y, 1 - 0.75f * 0.75f);

    CCancellationSource later;
    CTween kept = TweenFloat(Owner, 0, 1, 1, [](float) {});
    // Let go before the cancellation, so the token no longer reaches the tween.
    KillTweensOnCancel(later.Token(), {kept}).Reset();
    later.Cancel();
    EXPECT_TRUE(kept.IsActive()) << "a registration let go kills nothing";
}

TEST_F(CTweenTest, CallsOnADeadTweenDoNothingEvenWhenItsSlotIsReused)
{
    float old = 0, fresh = 0;
    CTween dead = TweenFloat(Owner, 0, 1, 1, [&](float v) { old = v; });
    dead.Kill();
    Advance(0.1f); // the slot goes back to the pool
    CTween alive = TweenFloat(Owner, 0, 1, 1, [&](float v) { fresh = v; }).SetEase(EEase::Linear);
    // The old handle may name a slot that now holds the new tween. If one of these calls got
    // through, it would show: Pause would hold the new tween at 0 and Complete would push it to 1,
    // not the 0.5 expected below.
    dead.SetLoops(5).SetEase(EEase::InBack).Pause().Goto(0.5f);
    dead.Complete();
    dead.Kill();
    EXPECT_FALSE(dead.IsActive());
    EXPECT_TRUE(alive.IsActive());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(fresh, 0.5f);
    EXPECT_FLOAT_EQ(old, 0);
}

TEST_F(CTweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop)
{
    float value = 0;
    int completed = 0;
    CTween tween = TweenFloat(Owner, 0, 1, 1, [&](float v) { value = v; }).SetEase(EEase::Linear).SetLoops(-1, ELoopType::Incremental);
    tween.OnComplete([&] { ++completed; });
    Advance(2.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // An endless tween has no last loop to jump to, so completing it finishes the loop it is in.
    // At 2.5 that is the third, and with Incremental its end value is 3.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(CTweenTest, TimeScaleAndManualClock)
{
    float fast = 0, manual = 0;
    // Twice the speed: 0.25 s of runner time counts as 0.5 s here.
    TweenFloat(Owner, 0, 1, 1, [&](float v) { fast = v; }).SetEase(EEase::Linear).SetTimeScale(2);
    CTween stepped = TweenFloat(Owner, 0, 1, 1, [&](float v) { manual = v; }).SetEase(EEase::Linear).SetClock(ETweenClock::Manual);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
    EXPECT_FLOAT_EQ(manual, 0);
    // A tween on the manual clock ignores the runner's updates and moves only by what Step is
    // given.
    stepped.Step(0.75f);
    EXPECT_FLOAT_EQ(manual, 0.75f);
}

TEST_F(CTweenTest, CallbackThatKillsItsOwnTweenStopsIt)
{
    float value = 0;
    int updates = 0;
    // Declared before it is assigned so that the callback, which captures it by reference, can
    // kill the tween through the handle the chain returns.
    CTween tween;
    tween = TweenFloat(Owner, 0, 1, 1, [&](float v) { value = v; })
                .SetEase(EEase::Linear)
                .OnUpdate(
                    [&]
                    {
                        if (++updates == 2)
                        {
                            tween.Kill();
                        }
                    });
    Advance(0.25f);
    Advance(0.25f);
    Advance(0.25f);
    // The third step must reach neither the callback nor the setter; the value stays as the second
    // step wrote it.
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// Awaiting.

CTask<> AwaitTween(CTween tween, std::vector<std::string>& log)
{
    // Runs whenever the coroutine's body is left, by a normal end or by a cancellation, so it logs
    // after "after". The log is held by reference and must outlive the task.
    CScopeGuard guard([&log] { log.push_back("clean-up"); });
    co_await tween;
    log.push_back("after");
}

CTask<> AwaitTweenAndReport(CTween tween, std::vector<std::string>& log)
{
    try
    {
        co_await tween.Wait();
        log.push_back("completed");
    }
    catch (const CTaskCancelled&)
    {
        log.push_back("cancelled");
        // Passed on so that the task itself ends as cancelled. Swallowed here, the coroutine would
        // run on to a normal end.
        throw;
    }
}

TEST_F(CTweenTest, AwaitingATweenResumesWhenItCompletes)
{
    CTween tween = TweenFloat(Owner, 0, 1, 0.5f, [](float) {});
    CTask<> task = AwaitTween(tween, Log);
    Advance(0.25f);
    EXPECT_FALSE(task.IsDone());
    // No test step drives Scheduler, so the waiter has to resume within the runner update that
    // completes the tween.
    Advance(0.25f);
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(task.IsCancelled());
    EXPECT_EQ(Log, (std::vector<std::string>{"after", "clean-up"}));
    // A finished tween is awaited at once.
    CTask<> late = AwaitTween(tween, Log);
    EXPECT_TRUE(late.IsDone());
    EXPECT_FALSE(late.IsCancelled());
}

TEST_F(CTweenTest, KillingAnAwaitedTweenCancelsTheWaitAndCancellingTheTaskKillsTheTween)
{
    CTween killed = TweenFloat(Owner, 0, 1, 1, [](float) {});
    CTask<> first = AwaitTweenAndReport(killed, Log);
    // The kill reaches the waiting task at once, with no update in between.
    killed.Kill();
    EXPECT_TRUE(first.IsCancelled());

    int kills = 0;
    CTween awaited = TweenFloat(Owner, 0, 1, 1, [](float) {}).OnKill([&] { ++kills; });
    CTask<> second = AwaitTweenAndReport(awaited, Log);
    // The other direction: cancelling the waiter kills the tween it waits for, and OnKill runs
    // exactly once.
    second.Cancel();
    EXPECT_TRUE(second.IsCancelled());
    EXPECT_FALSE(awaited.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Log, (std::vector<std::string>{"cancelled", "cancelled"}));

    // Completing on purpose is not a cancellation.
    CTween completed = TweenFloat(Owner, 0, 1, 1, [](float) {});
    CTask<> third = AwaitTweenAndReport(completed, Log);
    // With true, the tween is completed as it is killed, so the waiter carries on normally.
    completed.Kill(true);
    EXPECT_TRUE(third.IsDone());
    EXPECT_FALSE(third.IsCancelled());
    EXPECT_EQ(Log.back(), "completed");
}

TEST_F(CTweenTest, EndlessTweenAwaitedByTwoTasksEndsBothOnKill)
{
    CTween tween = TweenFloat(Owner, 0, 1, 1, [](float) {}).SetLoops(-1);
    CTask<> a = AwaitTweenAndReport(tween, Log);
    CTask<> b = AwaitTweenAndReport(tween, Log);
    // Loop ends do not release a waiter of an endless tween; five of them pass here.
    Advance(5);
    EXPECT_FALSE(a.IsDone());
    Runner.KillAll();
    EXPECT_TRUE(a.IsCancelled());
    EXPECT_TRUE(b.IsCancelled());
}

// Owners.

class COwnerTest : public testing::Test
{
protected:
    // The order matters: Loop is built from Scheduler and Scenes, and Runner from Loop, so each
    // must be declared after what it uses.
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};

    /// Frames of 1/20 s, as the scheduler caps a frame's delta.
    void Run(float seconds)
    {
        // Rounded rather than cut off, so a product just below a whole number does not lose a
        // frame. Run(0.75f) gives 15 frames.
        for (int frames = static_cast<int>(std::lround(seconds * 20)); frames > 0; --frames)
        {
            Loop.RunFrame(0.05f);
        }
    }
};

class CFader final : public CComponent
{
public:
    float Alpha = 1;
    int Kills = 0;
    // The component owns the tween whose setter writes to it. When the component ends, the tween
    // is killed and the wait cancelled, so the guard logs but "faded" is not reached.
    CTask<> FadeOut(std::vector<std::string>& log)
    {
        CScopeGuard guard([&log] { log.push_back("fade clean-up"); });
        co_await TweenFloat(*this, Alpha, 0, 1, [this](float v) { Alpha = v; }).OnKill([this] { ++Kills; });
        log.push_back("faded");
    }
};

TEST_F(COwnerTest, OwnerEndingMidTweenEndsItOnceAndNothingTouchesTheOwnerAfterwards)
{
    auto& scene = Scenes.Create("Level");
    auto& object = scene.CreateObject("Panel");
    auto& fader = object.AddComponent<CFader>();
    std::vector<std::string> log;
    CTask<> task = fader.FadeOut(log);
    CTween scale = TweenScale(object.Transform(), 2.0f, 1);
    Loop.RunFrame(0.25f);
    EXPECT_LT(fader.Alpha, 1);
    // Read right after Destroy() and before another frame runs, while the component's memory still
    // stands.
    int* kills = &fader.Kills;
    object.Destroy();
    EXPECT_EQ(*kills, 1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(log, (std::vector<std::string>{"fade clean-up"}));
    EXPECT_FALSE(scale.IsActive());
    // The object's memory goes at the end of this frame; the tweens must not run into it.
    for (int i = 0; i < 10; ++i)
    {
        Loop.RunFrame(0.1f);
    }
    EXPECT_EQ(Runner.ActiveCount(), 0u);
    // An owner that has ended already gets no tween at all.
    CTestOwner ended;
    ended.End();
    // Not even the start value may be written, so a single call of the setter fails the test.
    CTween none = TweenFloat(ended, 0, 1, 1, [](float) { FAIL(); });
    EXPECT_FALSE(none.IsActive());
    Loop.RunFrame(0.5f);
}

TEST_F(COwnerTest, UnscaledTweensRunAtTimeScaleZero)
{
    CTestOwner owner;
    float scaled = 0, unscaled = 0;
    TweenFloat(owner, 0, 1, 1, [&](float v) { scaled = v; }).SetEase(EEase::Linear);
    TweenFloat(owner, 0, 1, 1, [&](float v) { unscaled = v; }).SetEase(EEase::Linear).SetUnscaled();
    // Frames still pass with their full length, but scaled time stands still: five frames move the
    // unscaled tween to 0.5 and leave the other at 0.
    Scheduler.SetTimeScale(0);
    for (int i = 0; i < 5; ++i)
    {
        Loop.RunFrame(0.1f);
    }
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    Scheduler.SetTimeScale(1);
    // The scaled tween goes on from where it stood, with no catching up for the frozen frames.
    Loop.RunFrame(0.1f);
    EXPECT_NEAR(scaled, 0.1f, 1e-5f);
}

TEST_F(COwnerTest, TransformShortcutsPunchShakeJumpAndTurnsBeyond360)
{
    auto& scene = Scenes.Create("Level");
    auto& transform = scene.CreateObject("Icon").Transform();
    transform.SetLocalPosition(vec3(1, 2, 3));
    transform.SetLocalScale(vec3(2));

    // With no vibration and no elasticity the punch is one push out and back. Its top is half-way
    // through the 0.1 s, at 2 + 0.3 = 2.3.
    CTween punch = TweenPunchScale(transform, vec3(0.3f, 0.3f, 0), 0.1f, {.Vibrato = 0, .Elasticity = 0});
    Loop.RunFrame(0.05f);
    EXPECT_NEAR(transform.LocalScale().x, 2.3f, 1e-4f); // the top of the push, half-way
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 2);
    Loop.RunFrame(0.05f);
    EXPECT_FALSE(punch.IsActive());
    // Exact on purpose: a remainder left by each punch would add up over repeated ones.
    EXPECT_EQ(transform.LocalScale(), vec3(2));

    TweenShakePosition(transform, 1, vec3(5, 5, 0), {.Vibrato = 20});
    float furthest = 0;
    for (int i = 0; i < 9; ++i)
    {
        Loop.RunFrame(0.1f);
        vec3 offset = transform.LocalPosition() - vec3(1, 2, 3);
        EXPECT_FLOAT_EQ(offset.z, 0);
        furthest = std::max(furthest, glm::length(offset));
    }
    EXPECT_GT(furthest, 0.1f);
    // Each of the two axes may reach 5, so the offset is at most 5 * sqrt(2) long. The z strength
    // is 0, which is why z must not move at all.
    EXPECT_LE(furthest, 5 * 1.4143f);
    Loop.RunFrame(0.1f);
    EXPECT_EQ(transform.LocalPosition(), vec3(1, 2, 3));

    // Two jumps of height 4 in one second. At 0.25 s the first is at its top, y = 2 + 4 = 6, while
    // z has covered a quarter of the way, 3 + 0.25 * 10 = 5.5.
    TweenJumpLocal(transform, vec3(1, 2, 13), 4, 2, 1).SetEase(EEase::Linear);
    Run(0.25f);
    EXPECT_NEAR(transform.LocalPosition().y, 6, 1e-4f);
    EXPECT_NEAR(transform.LocalPosition().z, 5.5f, 1e-4f);
    Run(0.75f);
    EXPECT_NEAR(glm::length(transform.LocalPosition() - vec3(1, 2, 13)), 0, 1e-4f);

    // A full turn ends on the rotation it began with, so a shortest-path tween would not move.
    // Half-way the angle is -180, read back as 180; at three quarters it is -270, read back as 90.
    TweenRotateEuler(transform, vec3(0, 0, -360), 1, ERotateMode::FastBeyond360).SetEase(EEase::Linear).SetRelative();
    Run(0.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 180, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 90, 1e-3f);
}

#if !defined(MORVIK_NO_ALLOCATION_COUNT)
TEST_F(CTweenTest, RunningTweensAllocateNothingFromFrameToFrame)
{
    auto& scheduler = Scheduler;
    (void)scheduler;
    std::vector<float> values(64);
    for (std::size_t i = 0; i < 32; ++i)
    {
        TweenFloat(Owner, 0, 1, 0.7f, [&values, i](float v) { values[i] = v; }).SetLoops(-1, ELoopType::Yoyo);
    }
    // Each sequence writes three neighbouring values, so steps of four keep the sequences from
    // sharing a slot.
    for (std::size_t i = 32; i < 64; i += 4)
    {
        CSequence sequence = MakeSequence(Owner);
        sequence.Append(TweenFloat(Owner, 0, 1, 0.3f, [&values, i](float v) { values[i] = v; }))
            .Join(TweenFloat(Owner, 0, 1, 0.2f, [&values, i](float v) { values[i + 1] = v; }))
            .AppendInterval(0.1f)
            .AppendCallback([] {})
            .Append(TweenFloat(Owner, 1, 0, 0.3f, [&values, i](float v) { values[i + 2] = v; }));
        sequence.SetLoops(-1);
    }
    // The first frame starts the tweens and may allocate, so it runs before the count is taken.
    Advance(1.0f / 60.0f);
    const auto before = Platform::AllocationCount();
    // Ten seconds of frames, against sequences of 0.7 s, so loop ends and rewinds fall within the
    // measured stretch as well.
    for (int frame = 0; frame < 600; ++frame)
    {
        Advance(1.0f / 60.0f);
    }
    EXPECT_EQ(Platform::AllocationCount(), before);
}
#endif

} // namespace
