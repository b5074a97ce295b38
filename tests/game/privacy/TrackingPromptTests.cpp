/*
 * Tests when the tracking permission prompt is shown and how it holds back a loading screen and
 * the start of ads. The fixture wires the handler to a fake remote configuration, analytics and
 * ads, counts the signals it sends, and advances time by stepping a scheduler. One set of tests
 * uses a device without a prompt, the other a device that grants permission when asked. Tests
 * first let the handler decide whether a prompt is due, then await it as a load would, sending the
 * scene and dialog signals it waits for.
 */
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/RootEventBus.h"
#include "data/values/ETutorialType.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/AttHandler.h"
#include "support/FakeAnalytics.h"
#include "support/game/FakeRemoteConfig.h"
#include "support/game/GameUiTest.h"
#include "support/game/NoAds.h"

#include <gtest/gtest.h>

namespace
{

using namespace Morvik;

/// A device with the prompt, whose player answers it at the first ask.
class CPromptingAtt final : public CAttHandler
{
public:
    using CAttHandler::CAttHandler;
    bool HasTrackingPrompt() const override { return true; }
    int Asks = 0;

protected:
    // Counts each request, so tests can see how often the handler polls, and grants permission
    // every time. The co_return makes this a coroutine, which it has to be to yield a task without
    // awaiting anything.
    Platform::CTask<> TryRequestStatus() override
    {
        ++Asks;
        SetStatus(AuthorizationTrackingStatus::Authorized);
        co_return;
    }
};

// The tracking handler is a type parameter, so the same wiring runs with the plain handler and
// with the prompting one.
template <class TAtt>
class CTrackingPromptTest : public testing::Test
{
protected:
    CTrackingPromptTest()
    {
        // The answer compares against the field at the moment of the request, so a test can
        // complete a tutorial midway by assigning CompletedTutorial.
        Bus.AddTaskHandler<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(
            [this](const CGetTutorialCompletedRequest& request)
            { return CGetTutorialCompletedResponse(request.TutorialType == CompletedTutorial); });
        Bus.Subscribe<CLoadingProgressSignal>(
            [this](const CLoadingProgressSignal& signal)
            {
                if (signal.StepId == ELoadingStep::PendingConfirmation)
                {
                    ++Confirmations;
                }
            });
        Bus.Subscribe<CAttPrePromptDialogSignal>([this](const CAttPrePromptDialogSignal&) { ++PrePrompts; });
        Handler.Initialize();
    }

    // Runs frames of a thirtieth of a second: Step(1) is about 30 frames. Rounding in the running
    // sum can add one frame, so tests leave a margin around time limits.
    void Step(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 30)
        {
            Scheduler.Step(1.0 / 30);
        }
    }
    std::vector<std::string> AnalyticsEvents() const
    {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : Analytics.Events)
        {
            names.push_back(name);
        }
        return names;
    }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    MorvikTest::CFakeRemoteConfig Remote;
    TestSupport::CFakeAnalytics Analytics;
    MorvikTest::CNoAds Ads;
    TAtt Att{Analytics};
    // Declared after everything it is given, so it is destroyed before the configuration, tracking
    // handler, ads and bus it works with.
    CAppAttHandler Handler{Remote, Att, Ads, Bus};
    ServerData::ETutorialType CompletedTutorial = ServerData::ETutorialType::None;
    int Confirmations = 0;
    int PrePrompts = 0;
};

using CWithoutPromptTest = CTrackingPromptTest<CAttHandler>;
using CWithPromptTest = CTrackingPromptTest<CPromptingAtt>;

TEST_F(CWithoutPromptTest, AdsStartAtTheBootAndNoLoadEverWaits)
{
    EXPECT_TRUE(Handler.IsSettled());
    // Neither the configuration signal nor a single frame is needed: without a prompt the ads
    // start within this call.
    Handler.TryShowAfterStart({}).Forget();
    EXPECT_EQ(Ads.Starts, 1);
    Handler.TryShowAfterMainMenuLoad({});
    auto load = Handler.AwaitShowAtt({});
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Confirmations, 0);
    EXPECT_EQ(PrePrompts, 0);
    EXPECT_TRUE(Analytics.Events.empty());
}

TEST_F(CWithPromptTest, AtTheStartOfTheGameThePrePromptThenThePromptComeBeforeTheModeStarts)
{
    EXPECT_FALSE(Handler.IsSettled());
    // No variant is overridden here, so the default configuration is what leads to the StartOfGame
    // placement.
    auto boot = Handler.TryShowAfterStart({});
    Step(1);
    EXPECT_FALSE(boot.IsDone()) << "waits for the remote configuration";
    Bus.Send(CRemoteConfigFetchedSignal{});
    Step(0.1);
    ASSERT_TRUE(boot.IsDone());
    EXPECT_TRUE(Handler.IsDue());
    EXPECT_EQ(Handler.Placement(), CAppAttHandler::StartOfGame);
    // The prompt is due but unanswered, and ads are held until the answer is in.
    EXPECT_EQ(Ads.Starts, 0);

    auto load = Handler.AwaitShowAtt({});
    EXPECT_EQ(Confirmations, 1) << "the loading screen is told to wait for a confirmation";
    Step(1);
    EXPECT_EQ(PrePrompts, 0) << "the dialog waits for the base scene";
    // Another scene finishing its load must not release the dialog; only the base scene does.
    Bus.Send(CSceneLoadedSignal(ESceneId::MainMenu));
    Step(0.2);
    EXPECT_EQ(PrePrompts, 0);
    Bus.Send(CSceneLoadedSignal(ESceneId::Base));
    Step(0.2);
    EXPECT_EQ(PrePrompts, 1);
    // The dialog stays open for two seconds without one request to the platform.
    Step(2);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Att.Asks, 0) << "the platform prompt waits for the dialog to close";

    Bus.Send(CAttPrePromptClosedSignal{});
    // Three seconds fall short of the four-second poll, even though the first request was already
    // granted. The next 1.5 bring the total to 4.5, past the end with room for frame rounding.
    Step(3);
    EXPECT_FALSE(load.IsDone()) << "the answer is polled for four seconds";
    Step(1.5);
    ASSERT_TRUE(load.IsDone());
    // One request per second over four seconds, so an early answer does not cut the polling short.
    EXPECT_EQ(Att.Asks, 4);
    EXPECT_EQ(Ads.Starts, 1);
    EXPECT_TRUE(Handler.IsSettled());
    EXPECT_FALSE(Handler.IsDue());
    ASSERT_EQ(AnalyticsEvents(), std::vector<std::string>{"ATTrackingStatus"});
    const auto& parameters = Analytics.Events[0].Parameters;
    EXPECT_EQ(std::get<std::string>(parameters.At("InfoValue")), "Authorized");
    EXPECT_EQ(std::get<std::string>(parameters.At("Placement")), "StartOfGame");

    EXPECT_TRUE(Handler.AwaitShowAtt({}).IsDone()) << "shown once";
}

TEST_F(CWithPromptTest, AfterTheTutorialThePromptIsDueAtTheFirstMainMenuLoadOnceItIsDone)
{
    Remote.Overrides[ERemoteConfigKey::AttShowVariant] = "1";
    Remote.Overrides[ERemoteConfigKey::AttShowPrePrompt] = "false";
    // The tutorial still reads as not completed, so this menu load leaves the prompt undecided,
    // and the later one can make it due.
    Handler.TryShowAfterMainMenuLoad({});
    EXPECT_FALSE(Handler.IsDue());
    CompletedTutorial = ServerData::ETutorialType::TutorialMission;
    Handler.TryShowAfterMainMenuLoad({});
    EXPECT_TRUE(Handler.IsDue());
    EXPECT_EQ(Handler.Placement(), CAppAttHandler::AfterTutorial);
    auto load = Handler.AwaitShowAtt({});
    // With the pre-prompt switched off, no scene or dialog signal is needed: the polling alone
    // fills the wait, and 4.5 seconds cover its four.
    Step(4.5);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(PrePrompts, 0);
    EXPECT_EQ(Ads.Starts, 1);
}

TEST_F(CWithPromptTest, AVariantOutsideTheThreeNeverPromptsAndNeverStartsTheAds)
{
    Remote.Overrides[ERemoteConfigKey::AttShowVariant] = "5";
    // A tutorial reads as completed, the configuration arrives and both entry points are tried,
    // yet the prompt never becomes due. Loads are released at once, while the ads stay off.
    CompletedTutorial = ServerData::ETutorialType::MainMenuPlayMission;
    auto boot = Handler.TryShowAfterStart({});
    Bus.Send(CRemoteConfigFetchedSignal{});
    Step(0.1);
    Handler.TryShowAfterMainMenuLoad({});
    EXPECT_TRUE(boot.IsDone());
    EXPECT_FALSE(Handler.IsDue());
    EXPECT_TRUE(Handler.AwaitShowAtt({}).IsDone());
    EXPECT_EQ(Ads.Starts, 0);
}

TEST_F(CWithPromptTest, AResetDuringThePrePromptReleasesTheLoadAndLeavesThePromptDue)
{
    Platform::CCancellationSource reset;
    Handler.TryShowAfterStart({}).Forget();
    Bus.Send(CRemoteConfigFetchedSignal{});
    Step(0.1);
    // No scene signal follows, so the load is still waiting ahead of the dialog when the token is
    // cancelled.
    auto load = Handler.AwaitShowAtt(reset.Token());
    Step(0.5);
    reset.Cancel();
    Step(0.2);
    // A finished load does not mean an answered prompt: after a cancel it is still due, so a later
    // load can show it, and ads keep waiting.
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(Handler.IsDue());
    EXPECT_FALSE(Handler.IsSettled());
    EXPECT_EQ(Ads.Starts, 0);
}

} // namespace
