/*
 * Exercises the shell's small helpers (curve, fixed-capacity list, timer, billboard, log
 * decorator) and the provider that reports the connection status. Time and rendering are driven by
 * hand: the timer moves only when the scheduler is stepped, and the billboard turns when the
 * camera's before-render callback is invoked. The provider tests run in a boot world and feed it
 * status signals, either sent straight onto the bus or raised through the connection status
 * object. Every test builds its own objects, so none depends on another having run.
 */
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "game/messages/account/ServerSignals.h"
#include "game/shell/LoggerDecorator.h"
#include "game/shell/utils/BezierCurve.h"
#include "game/shell/utils/NonAllocList.h"
#include "game/shell/utils/SpriteBillboard.h"
#include "game/shell/utils/TimerAsync.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "support/LogCapture.h"
#include "BootWorld.h"

using namespace Morvik;
using namespace MorvikTest;

namespace
{

TEST(CBezierCurveTest, RunsFromSourceToTargetThroughTheAbsoluteOffsets)
{
    const Platform::vec3 source(0, 0, 0);
    const Platform::vec3 sourceOffset(0, 10, 0);
    const Platform::vec3 target(10, 0, 0);
    const Platform::vec3 targetOffset(10, 10, 0);
    EXPECT_EQ(CBezierCurve::EvaluatePosition(source, sourceOffset, target, targetOffset, 0), source);
    // The offsets are absolute control points, not distances from their ends. x is 0.375 * 10 +
    // 0.125 * 10 = 5 and y is 0.375 * 10 + 0.375 * 10 = 7.5. Were targetOffset added to target, x
    // would come out as 8.75. The weights are exact in binary, so plain equality works.
    EXPECT_EQ(CBezierCurve::EvaluatePosition(source, sourceOffset, target, targetOffset, 1), target);
    // Halfway: 0.125 s + 0.375 so + 0.375 to + 0.125 t.
    EXPECT_EQ(CBezierCurve::EvaluatePosition(source, sourceOffset, target, targetOffset, 0.5f), Platform::vec3(5, 7.5f, 0));
}

TEST(CNonAllocListTest, KeepsTheFirstItemsUpToItsCapacityAndClearForgetsOnlyTheCount)
{
    CNonAllocList<int> list(4);
    for (int i = 1; i <= 6; ++i)
    {
        // Adds 5 and 6 arrive when the four slots are taken and are dropped without an error; they
        // neither grow the list nor overwrite older items.
        list.Add(i);
    }
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3, 4}));
    list.Clear();
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.Capacity(), 4u);
    // Index 2 lies beyond the count of 0 by now, so indexing is not limited by Count. Code that
    // reads by index after Clear gets old items, while iteration sees none.
    EXPECT_EQ(list[2], 3) << "the slot keeps what it held";
}

TEST(CTimerAsyncTest, CompletesOnScaledTimeOrCallsOnlyTheCancelAction)
{
    Platform::CScheduler scheduler;
    int completed = 0;
    int cancelled = 0;
    Platform::CCancellationSource source;
    auto timer = CTimerAsync::Timer(1.0f, source.Token(), [&] { ++completed; }, [&] { ++cancelled; });
    // The scale is set after the timer has started, so the timer has to follow the scale of each
    // step and not one captured at its start.
    scheduler.SetTimeScale(0);
    for (int i = 0; i < 120; ++i)
    {
        scheduler.Step();
    }
    EXPECT_FALSE(timer.IsDone()) << "a stopped game clock holds it";
    scheduler.SetTimeScale(1);
    // The 120 steps at scale 0 must have counted for nothing, and the full second has to pass
    // within these 61 steps. The bound also ends the loop if the timer never completes.
    for (int i = 0; i < 61 && !timer.IsDone(); ++i)
    {
        scheduler.Step();
    }
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(completed, 1);

    auto second = CTimerAsync::Timer(1.0f, source.Token(), [&] { ++completed; }, [&] { ++cancelled; });
    scheduler.Step();
    source.Cancel();
    // No step follows Cancel, so the cancellation has to finish the timer and run its action
    // within the call itself.
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsCancelled()) << "a cancelled timer completes normally";
    EXPECT_EQ(completed, 1);
    // The first timer shares this token but had already completed. A count of 1 shows that only
    // the pending timer's cancel action ran.
    EXPECT_EQ(cancelled, 1);
}

TEST(CSpriteBillboardTest, FacesEachCameraThatDrawsItOnlyWhileEnabled)
{
    Platform::CScheduler scheduler;
    Platform::CSceneManager scenes;
    Platform::CScene& scene = scenes.Create("World");
    auto& first = scene.CreateObject("First").AddComponent<Platform::CCamera>();
    first.Transform().SetEulerAngles(Platform::vec3(0, 90, 0));
    auto& second = scene.CreateObject("Second").AddComponent<Platform::CCamera>();
    second.Transform().SetEulerAngles(Platform::vec3(30, 0, 0));
    auto& sprite = scene.CreateObject("Sprite").AddComponent<CSpriteBillboard>();
    auto facing = [&](const Platform::CCamera& camera)
    { return std::abs(glm::dot(sprite.Transform().Rotation(), camera.Transform().Rotation())) > 0.9999f; };

    Platform::CCamera::BeforeRender()(first);
    EXPECT_TRUE(facing(first));
    Platform::CCamera::BeforeRender()(second);
    EXPECT_TRUE(facing(second));

    sprite.SetEnabled(false);
    Platform::CCamera::BeforeRender()(first);
    // The first camera has just been announced again, so still facing the second proves that the
    // disabled sprite ignored the callback.
    EXPECT_TRUE(facing(second)) << "a disabled billboard keeps its turn";
    scenes.Unload(scene);
}

TEST(CConnectionStatusProviderTest, EstablishedNeedsTheConnectionAPlayerWithASessionAndTheServerClock)
{
    CBootWorld boot;
    auto& provider = boot.Get<CConnectionStatusProvider>();
    provider.Initialize();
    EXPECT_EQ(provider.Status(), EConnectionStatus::None);
    EXPECT_FALSE(provider.IsOnline());
    EXPECT_FALSE(provider.ServerConnectionEstablished());

    // The conditions are met one at a time from here, each checked while the later ones are still
    // missing, so a failing line points at the condition that was not required.
    boot.World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    EXPECT_TRUE(provider.IsOnline());
    EXPECT_FALSE(provider.ServerConnectionEstablished()) << "no player yet";
    boot.World.Start();
    EXPECT_FALSE(provider.ServerConnectionEstablished()) << "no session token";
    boot.Get<CUserAuth>().UpdateToken("session");
    EXPECT_FALSE(provider.ServerConnectionEstablished()) << "server clock unknown";
    boot.Get<CServerTime>().Init(CPlayerWorld::StartUnixMs);
    EXPECT_TRUE(provider.ServerConnectionEstablished());
    // The player, the token and the clock all remain in place, so the status alone has to take the
    // established state away.
    boot.World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerReachable));
    EXPECT_FALSE(provider.ServerConnectionEstablished());
}

TEST(CConnectionStatusProviderTest, ReportsTheNewStatusToEveryoneWhoHearsOfTheChange)
{
    // The listener subscribes before the provider does, so a provider that only followed the signals would still
    // report the old status while the change is being delivered.
    CBootWorld boot;
    CTestScope scope;
    auto& provider = boot.Get<CConnectionStatusProvider>();
    std::vector<std::pair<EConnectionStatus, EConnectionStatus>> heard;
    // Each entry pairs the status the signal carries with what the provider answers during that
    // same delivery; reading the provider after SetStatus returned would hide a lag.
    boot.World.Bus.Subscribe<CConnectionStatusChangedSignal>(scope, [&](const CConnectionStatusChangedSignal& signal)
                                                             { heard.emplace_back(signal.Status, provider.Status()); });
    provider.Initialize();
    auto& status = boot.Get<CConnectionStatus>();
    for (const EConnectionStatus next : {EConnectionStatus::Online, EConnectionStatus::ServerReachable, EConnectionStatus::Offline})
    {
        status.SetStatus(next);
    }
    // Without this count the loop below would pass on an empty list. Each status set differs from
    // the one before it, so three changes are expected.
    ASSERT_EQ(heard.size(), 3u);
    for (const auto& [sent, read] : heard)
    {
        EXPECT_EQ(read, sent) << "the provider lags behind the change signal";
    }
    EXPECT_EQ(provider.Status(), EConnectionStatus::Offline);
}

TEST(CLoggerDecoratorTest, DebugStaysOutOfABuiltGameAndTheOtherLevelsPassThrough)
{
    TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
    CLoggerDecorator logger;
    logger.LogLevel(OrvaneEngine::ELogLevel::Debug, "debug detail");
    logger.LogLevel(OrvaneEngine::ELogLevel::Warning, "a warning");
    // Debug text is looked for under Info, and the capture takes every severity, so a count of 0
    // means the decorator held it back and not that the capture filtered it.
    EXPECT_EQ(log.Count(Platform::ELogSeverity::Info, "debug detail"), 0);
    EXPECT_EQ(log.Count(Platform::ELogSeverity::Warning, "a warning"), 1);
}

} // namespace
