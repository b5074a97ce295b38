/*
 * Builds the loading setup as members of a test fixture, then fills it in the constructor with a
 * few tagged scenes, two game modes and the injected parts. Tests start loads through Load or the
 * scene manager and step the frames themselves. Signals about modes and scenes become strings in
 * one Log, so the order of events can be compared as a list. TearDown fails a test whose run left
 * captured log lines.
 */
#pragma once

// The game loader and the scene manager over real scenes, a real framework and bus, and fakes of the loading screen,
// the bundle downloads and analytics.

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/RootEventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/services/PlayerPrefs.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/missions/MissionVariants.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/WaitingScreenProvider.h"
#include "game/modes/bundles/BundleDownloader.h"
#include "game/modes/bundles/MissingContentFault.h"
#include "game/modes/scenes/SceneActivationAwaiter.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/modes/scenes/SceneManager.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/AttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "support/FakeAnalytics.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/HostedLoop.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/game/NoAds.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ModesTests
{

using namespace Morvik;

// Hands back finished tasks, so a load that awaits the screen is not held up by it. The prefix in
// Calls is what tells an instant show from an awaited one.
class CFakeLoadingScreen final : public ILoadingScreen
{
public:
    bool IsActive() const override { return Active; }
    void ShowInstant(ELoadingScreenMode mode) override
    {
        Active = true;
        Calls.push_back("instant " + std::string(Platform::EnumName(mode)));
    }
    Platform::CTask<> ShowAsync(ELoadingScreenMode mode, Platform::CCancellationToken) override
    {
        Active = true;
        Calls.push_back("show " + std::string(Platform::EnumName(mode)));
        return Platform::CompletedTask();
    }
    Platform::CTask<> HideAsync(Platform::CCancellationToken) override
    {
        Active = false;
        Calls.emplace_back("hide");
        return Platform::CompletedTask();
    }
    // Keeps the message alone: the quit callback is dropped and Active does not change.
    void ShowFault(std::string message, std::function<void()>) override { Calls.push_back("fault " + message); }

    bool Active = false;
    std::vector<std::string> Calls;
};

/// Fails a given number of times, then succeeds.
class CFakeDownloader final : public IMorvikGameBundleDownloader
{
public:
    // The count goes up before the comparison, so with Failures at 2 the first two calls answer
    // false and the third answers true. The scenes and the mode play no part.
    Platform::CTask<bool> DownloadAndLoadRequiredBundles(std::vector<ESceneId>, std::shared_ptr<IGameModeData>) override
    {
        ++Attempts;
        co_return Attempts > Failures;
    }

    int Failures = 0;
    int Attempts = 0;
};

// Members are built in the order of their declaration and destroyed in reverse, and many take
// references to earlier ones, so a new member must stand below whatever it is given.
class CModesTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CModesTest() : CFrameSteps(Engine.Loop)
    {
        Frame();
        const auto scene = [this](ESceneId id, ESceneTag tags)
        {
            CSceneConfig config;
            config.Id = id;
            config.Tags = tags;
            config.ScenePath = "scenes/" + std::string(Platform::EnumName(id)) + ".yaml";
            Resources.Scenes.Insert(id, config);
            Builders.Register(std::string(Platform::EnumName(id)),
                              [](Platform::CScene& built) { built.CreateObject("Root").CreateChild("Child"); });
        };
        scene(ESceneId::Base, ESceneTag::DoNotUnload);
        scene(ESceneId::MainMenu, ESceneTag::None);
        scene(ESceneId::Armory, ESceneTag::DisableInsteadOfUnload);
        scene(ESceneId::PlayMode, ESceneTag::Reload);
        // The helper does not fit here: it would give scenes/Blank.yaml, without the underscore,
        // and would register a builder.
        CSceneConfig blank;
        blank.Id = ESceneId::Blank;
        blank.ScenePath = "scenes/_Blank.yaml";
        Resources.Scenes.Insert(ESceneId::Blank, blank);
        Resources.GameModes.Insert(EGameMode::None, {EGameMode::None, {ESceneId::Base}});
        Resources.GameModes.Insert(EGameMode::MainMenu, {EGameMode::MainMenu, {ESceneId::Base, ESceneId::MainMenu}});
        Bus.AddAsyncTaskHandler<CPlayInterstitialRequest>([](const CPlayInterstitialRequest&, Platform::CCancellationToken)
                                                          { return Platform::CompletedTask(); });
        SceneManager.Initialize();
        Manager.Initialize();
        // Fault and Loader are given the same Screen, so faults, shows and hides land in one Calls
        // list in the order they came.
        Fault.Inject(Screen, Exit, Player.Translation);
        Loader.Inject(FirstTimeUserExperience, Privacy, LoadingFunnel, Att, Fault, &Screen);
        Loader.Initialize();
        // A name that matches no branch in Record would subscribe nothing, and Log would lack its
        // entries without any error.
        for (const char* name : {"load started", "deactivated", "bundles loaded", "loaded", "activated"})
        {
            Record(name);
        }
        Bus.Subscribe<CSceneLoadedSignal>([this](const CSceneLoadedSignal& s)
                                          { Log.push_back("scene loaded " + std::string(Platform::EnumName(s.Id))); });
        Bus.Subscribe<CSceneUnloadedSignal>([this](const CSceneUnloadedSignal& s)
                                            { Log.push_back("scene unloaded " + std::string(Platform::EnumName(s.Id))); });
    }

    // Comparing with an empty list makes a failure print the captured lines.
    void TearDown() override { EXPECT_EQ(Errors.Lines(), std::vector<std::string>{}); }

    void Record(const std::string& name)
    {
        // The name is copied because the handlers outlive this call: the constructor passes
        // literals, so the parameter refers to a temporary string that is gone once Record
        // returns.
        const auto add = [this, name] { Log.push_back(name); };
        if (name == "load started")
            Bus.Subscribe<CGameModeLoadStartedSignal>([add](const auto&) { add(); });
        if (name == "deactivated")
            Bus.Subscribe<CGameModeDeactivatedSignal>(
                [this](const CGameModeDeactivatedSignal& s)
                {
                    // Leaving MainMenu for None is logged as "deactivated MainMenu for None".
                    Log.push_back("deactivated " + std::string(Platform::EnumName(s.GameMode->Id())) + " for " +
                                  std::string(Platform::EnumName(s.NextGameMode)));
                });
        if (name == "bundles loaded")
            Bus.Subscribe<CGameModeBundlesLoaded>([add](const auto&) { add(); });
        if (name == "loaded")
            Bus.Subscribe<CGameModeLoadedSignal>([add](const auto&) { add(); });
        // The lock is read as the signal arrives, so the entry tells whether input was still
        // locked when the mode became active.
        if (name == "activated")
            Bus.Subscribe<CGameModeActivatedSignal>([this](const auto&)
                                                    { Log.push_back(Events->IsInputLocked() ? "activated (locked)" : "activated"); });
    }

    /// Runs a load to its end, a frame at a time.
    Platform::CTask<> Load(std::shared_ptr<IGameModeData> mode, bool showLoadingScreen = true)
    {
        // Not a coroutine: it steps the frames itself and hands back the load's task, which may
        // have faulted. After 600 frames it gives up without failing the test, so the task may
        // also still be pending.
        auto load = Loader.LoadGameModeAsync(std::move(mode), showLoadingScreen);
        for (int i = 0; i < 600 && !load.IsDone(); ++i)
        {
            Frame();
        }
        return load;
    }

    /// The funnels keep their steps in the preferences: a folder of the test's own.
    struct SPreferences
    {
        // Folder is built before this body runs and destroyed after the destructor's body, so the
        // preferences open in a folder that exists and close before it goes.
        SPreferences() { OrvaneEngine::CPlayerPrefs::Open(Folder); }
        ~SPreferences() { OrvaneEngine::CPlayerPrefs::Close(); }
        TestSupport::CTempFolder Folder{"prefs"};
    };

    // Stands first so that it is already capturing while the members below are built.
    TestSupport::CLogCapture Errors;
    SPreferences Preferences;
    Platform::CScheduler Scheduler;
    TestSupport::CHostedLoop Engine{Scheduler};
    OrvaneEngine::CEventSystem* Events = &Engine.Scenes.Persistent().CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
    OrvaneEngine::OrvaneFramework::COrvaneFramework* Framework = &OrvaneEngine::OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    OrvaneEngine::CRootEventBus Bus;
    CResourceConfigs Resources;
    CSceneBuilders Builders{Engine.Scenes, {}};
    CWaitingScreenProvider WaitingScreen;
    CSceneManager SceneManager{Builders, WaitingScreen, *Framework, *Events, Resources, Bus};
    CSceneActivationAwaiter Awaiter;
    CFakeDownloader Downloader;
    CGameModeManager Manager{Bus};
    ServerData::CPlayModesConfig PlayModes;
    ServerData::CMissionVariants Variants;
    MorvikTest::CFakeRemoteConfig Remote;
    // A mission's data carries the player's gameplay bonuses, so the factory needs a player that has been set up.
    MorvikTest::CPlayerWorld Player{MorvikTest::CPlayerWorld::StartUnixMs, {}, &Scheduler};
    // Starting the player in an initialiser, not in the constructor body, gets it done before
    // Factory below takes User.
    CUser& User = Player.Start();
    // The player's own connection status, which follows the refreshes sent on the player's bus.
    CConnectionStatusProvider& ConnectionStatus = Player.Get<CConnectionStatusProvider>();
    CGameModeFactory Factory{ConnectionStatus, Variants, Resources, Remote, User};
    // The lambda runs on the spot, so pop-ups are already off when Privacy is built with this
    // config.
    CDebugConfig Debug = []
    {
        CDebugConfig config;
        config.SetShowPopUps(false);
        return config;
    }();
    CUserProvider UserProvider{Bus};
    CPrivacyPolicyHandler Privacy{Bus, UserProvider, Debug};
    MorvikTest::CNoAds Ads;
    TestSupport::CFakeAnalytics Analytics;
    CAttHandler AttPlatform{Analytics};
    CAppAttHandler Att{Remote, AttPlatform, Ads, Bus};
    CAnalyticsLoadingFunnel LoadingFunnel{Analytics};
    CAnalyticsFirstTimeUserExperienceFunnel FirstTimeUserExperience{Analytics};
    CFakeLoadingScreen Screen;
    MorvikTest::CCountedExit Exit;
    CMissingContentFault Fault;
    TestSupport::CFakeCts GameCts;
    CGameLoader Loader{Awaiter, Downloader, Resources, Manager, Factory, SceneManager, GameCts, *Events, Bus};
    std::vector<std::string> Log;
};

} // namespace ModesTests
