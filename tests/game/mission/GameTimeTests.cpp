/*
 * Feeds the game clock explicit times and checks the signals it sends: fixed game-time steps,
 * real-time ticks and scale changes. The fixture collects each kind in its own vector, then sets
 * the clock up at time zero, so a test can work out the expected steps from the times it passes
 * in.
 */
#include "game/mission/GameTime.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

class CGameTimeTest : public testing::Test
{
protected:
    CGameTimeTest()
    {
        Bus.Subscribe<CGameTimeTickSignal>([this](const CGameTimeTickSignal& tick) { Steps.push_back(tick); });
        Bus.Subscribe<CTimeTickSignal>([this](const CTimeTickSignal& tick) { RealTicks.push_back(tick.DeltaTime); });
        Bus.Subscribe<CGameTimeScaleChangedSignal>([this](const CGameTimeScaleChangedSignal& s) { Scales.push_back(s.NewTimeScale); });
        Clock.Inject(Bus);
        // Set up at scene time 0: the scheduler has not moved yet.
        Clock.Setup();
    }
    // Destroys the clock while the vectors its signals write to still exist; as later members they
    // would otherwise go before Scene.
    ~CGameTimeTest() override { Scene.DestroyAll(); }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    Platform::CScene Scene{"Clock"};
    CGameTime& Clock = Scene.CreateObject("Clock").AddComponent<CGameTime>();
    std::vector<CGameTimeTickSignal> Steps;
    std::vector<float> RealTicks;
    std::vector<float> Scales;
};

TEST_F(CGameTimeTest, AFrameExactlyAtTheMarkIssuesNoStepAndALateFrameCatchesUpStepByStep)
{
    Clock.UpdateAt(0.0f);
    EXPECT_TRUE(Steps.empty());

    // A hitch of half a second: every step of it, in order, each a 60th of game time.
    Clock.UpdateAt(0.5f);
    // Half a second at 60 steps per second is 30 steps, all issued by a single update.
    ASSERT_EQ(Steps.size(), 30u);
    float expected = 0.0f;
    for (const CGameTimeTickSignal& step : Steps)
    {
        EXPECT_FLOAT_EQ(step.DeltaTime, 0.016666668f);
        expected += 0.016666668f;
        EXPECT_FLOAT_EQ(step.GameTime, expected);
    }
    EXPECT_FLOAT_EQ(Clock.GameTime(), expected);
}

TEST_F(CGameTimeTest, ALowerScaleKeepsTheStepGridAndShrinksEachStep)
{
    Clock.SetTimeScale(0.25f);
    Clock.UpdateAt(0.5f);
    ASSERT_EQ(Steps.size(), 30u);
    EXPECT_FLOAT_EQ(Steps.front().DeltaTime, 0.004166667f);
    // The 30 steps still follow real time, but each is worth 0.25 / 60 s, so game time gains 0.125
    // s. The tolerance absorbs the rounding of 30 additions.
    EXPECT_NEAR(Clock.GameTime(), 0.125f, 1e-5f);
}

TEST_F(CGameTimeTest, AStoppedClockNeverReplaysItsPause)
{
    for (const float stopped : {0.0f, -1.0f})
    {
        Steps.clear();
        Clock.SetTimeScale(1.0f);
        // The second pass starts again at 0.1 s after the first went beyond 2 s, so the clock's
        // mark has to be reset.
        Clock.Setup();
        Clock.UpdateAt(0.1f);
        const std::size_t before = Steps.size();
        const float gameTime = Clock.GameTime();

        Clock.SetTimeScale(stopped);
        Clock.UpdateAt(2.0f);
        EXPECT_EQ(Steps.size(), before) << stopped;
        EXPECT_FLOAT_EQ(Clock.GameTime(), gameTime) << stopped;

        // Resuming goes on from now: one frame's worth of steps, not two seconds' burst.
        Clock.SetTimeScale(1.0f);
        Clock.UpdateAt(2.0f + 1.0f / 60.0f);
        // Replaying the stop would add about 114 steps for 1.9 s. Two are allowed because rounding
        // can put a step boundary on either side of the frame.
        EXPECT_LE(Steps.size() - before, 2u) << stopped;
    }
}

TEST_F(CGameTimeTest, RealTimeTicksAreSpacedAndTheScaleSignalGoesOutEveryTime)
{
    Clock.UpdateAt(0.0005f);
    EXPECT_TRUE(RealTicks.empty());
    Clock.UpdateAt(0.002f);
    Clock.PhysicsStepAt(0.002f);
    // The frame update and the physics step at the same moment give one tick between them. Its
    // delta is the full 0.002 s, so the time of the earlier, too-short update is carried over.
    ASSERT_EQ(RealTicks.size(), 1u);
    EXPECT_FLOAT_EQ(RealTicks[0], 0.002f);

    Clock.SetTimeScale(1.0f);
    Clock.SetTimeScale(1.0f);
    EXPECT_EQ(Scales, (std::vector<float>{1.0f, 1.0f}));
}

} // namespace
