/*
 * The fixture binds fakes and a real tutorial manager into the player's container, starts the
 * player, and then records chosen bus signals into vectors that tests read by index or size. The
 * manager is initialised only on the first call to Manager(), which leaves a test room to complete
 * tutorials, set overrides or register rectangles beforehand. Tests then set the current mode,
 * send signals with SendAndStep and compare what was recorded.
 */
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/IMenuManager.h"
#include "data/values/ETutorialType.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/UserProvider.h"
#include "game/player/progress/UserProgress.h"
#include "game/tutorial/TutorialsManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/tutorial/TutorialRectsProvider.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TutorialTests
{

/// A new player in a world with the tutorial manager and everything its tutorials ask for; the bus's signals of
/// interest are counted as they go by.
class CTutorialTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is built before Player exists, so the callback captures this and touches Player
    // only when a frame is run later.
    CTutorialTest() : CFrameSteps([this](float seconds) { Player.Scheduler.Step(seconds); })
    {
        Events = &Scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
        auto& container = Player.Container;
        // The bindings come before Player.Start(), so whatever is resolved from then on gets these
        // instances, which the fixture itself owns.
        container.Bind<OrvaneEngine::ICtsProvider>().FromInstance(Cts);
        container.Bind<Morvik::IGameModeManager>().FromInstance(Modes);
        container.Bind<OrvaneEngine::CEventSystem>().FromInstance(*Events);
        container.Bind<Morvik::ITutorialRectsProvider>().FromInstance(Rects);
        // One single instance stands behind both the interface and the class, so Manager() returns
        // the same object that others receive as ITutorialManager.
        container.Bind<Morvik::ITutorialManager, Morvik::CTutorialsManager>().To<Morvik::CTutorialsManager>().AsSingle();
        Player.Start();
        // The mission HUD answers for its enemy markers; here none is on screen.
        Player.Bus.AddTaskHandler<Morvik::CGetActiveUiEnemyCollectionRequest, Morvik::CGetActiveUiEnemyCollectionResponse>(
            [this](const Morvik::CGetActiveUiEnemyCollectionRequest&)
            {
                Morvik::CGetActiveUiEnemyCollectionResponse response;
                // The response points at the fixture's own list, so a marker added to Markers
                // later shows up without a new handler.
                response.ActiveEnemies = &Markers;
                return response;
            });
        // Recording begins after Player.Start() and before the manager is initialised, so signals
        // sent by the start are not in the vectors, while those sent during initialisation are.
        Record<Morvik::CTutorialStartedSignal>(Started);
        Record<Morvik::CTutorialCompletedSignal>(Completed);
        Record<Morvik::CTutorialCanceledSignal>(Canceled);
        Record<Morvik::CSetTutorialCommentatorSignal>(Commentators);
        Record<Morvik::CSetTutorialShootHelperSignal>(Helpers);
        Record<Morvik::CCloseMenuSignal>(Closed);
        Record<Morvik::CSetFreezeStateSignal>(Freezes);
        Record<Morvik::CHideTutorialHandSignal>(HandsHidden);
        Record<Morvik::CShowTutorialArrowSignal>(ArrowsShown);
        Record<Morvik::CHideTutorialArrowSignal>(ArrowsHidden);
        Record<Morvik::CTutorialFunnelAnalyticsSignal>(Funnel);
    }

    // Initialises the manager once, on first use; later calls only return it. A test that needs
    // the tutorials to listen has to call this before it sends their signals.
    Morvik::CTutorialsManager& Manager()
    {
        auto& manager = Player.Container.Resolve<Morvik::CTutorialsManager>();
        if (!_initialized)
        {
            // Set before Initialize() runs, so a call back into Manager() from there would not
            // initialise it a second time.
            _initialized = true;
            manager.Initialize();
        }
        return manager;
    }

    // Changes only what the fake reports as the current mode. No signal goes out, so a test sends
    // the load, activation or start signal itself.
    void EnterMission() { Modes.Current = std::make_shared<Morvik::CGamePlayMode>(Morvik::CGamePlayMode::SData{}); }

    /// Sends the signal and lets the next frame run, where tutorial steps act.
    template <class T>
    void SendAndStep(const T& signal)
    {
        Player.Bus.Send(signal);
        Frame();
    }

    /// The funnel's step names for one tutorial, in the order they were reported.
    std::vector<std::string> Steps(ServerData::ETutorialType type) const
    {
        // Repeats are kept: a tutorial cancelled and started again reports "StartTutorial" twice.
        std::vector<std::string> steps;
        for (const auto& step : Funnel)
        {
            if (step.TutorialType == type)
            {
                steps.push_back(step.StepName);
            }
        }
        return steps;
    }

    bool TutorialDone() { return Player.Get<Morvik::CUser>().Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission); }

    // Appends a copy of every T sent from now on. The vector is captured by reference, so it must
    // outlive the last T that is sent.
    template <class T>
    void Record(std::vector<T>& into)
    {
        Player.Bus.Subscribe<T>([&into](const T& signal) { into.push_back(signal); });
    }

    // Declared first, so it is built before the other members here and destroyed after them.
    MorvikTest::CPlayerWorld Player;
    Platform::CScene Scene{"Base"};
    // Owned by Scene; the constructor fills it in before it is bound.
    OrvaneEngine::CEventSystem* Events = nullptr;
    TestSupport::CFakeCts Cts;
    MorvikTest::CFakeGameModes Modes;
    Morvik::CTutorialRectsProvider Rects;
    std::vector<Platform::CRef<Morvik::CUiAgent>> Markers;
    std::vector<Morvik::CTutorialStartedSignal> Started;
    std::vector<Morvik::CTutorialCompletedSignal> Completed;
    std::vector<Morvik::CTutorialCanceledSignal> Canceled;
    std::vector<Morvik::CSetTutorialCommentatorSignal> Commentators;
    std::vector<Morvik::CSetTutorialShootHelperSignal> Helpers;
    std::vector<Morvik::CCloseMenuSignal> Closed;
    std::vector<Morvik::CSetFreezeStateSignal> Freezes;
    std::vector<Morvik::CHideTutorialHandSignal> HandsHidden;
    std::vector<Morvik::CShowTutorialArrowSignal> ArrowsShown;
    std::vector<Morvik::CHideTutorialArrowSignal> ArrowsHidden;
    std::vector<Morvik::CTutorialFunnelAnalyticsSignal> Funnel;

private:
    bool _initialized = false;
};

} // namespace TutorialTests
