/*
 * Turns load requests from the event bus into a chain of coroutines. A handler gets the mode's
 * data and passes it to LoadGameModeAsync, which cancels a load still running and starts
 * LoadUnderLock; that one holds the input lock around RunLoad, where the steps of the switch
 * happen. Errors end in RecoverFromFailedLoad and reach the awaiting caller as a reported failure,
 * while cancellation passes straight through. Inject must come before the first load, since the
 * handlers and steps use the injected services; the loading screen alone is checked for null.
 */
#include "game/modes/GameLoader.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/ReportedFailure.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/config/ResourceConfigs.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/Waits.h"
#include "game/modes/bundles/BundleDownloader.h"
#include "game/modes/bundles/MissingContentFault.h"
#include "game/modes/scenes/SceneActivationAwaiter.h"
#include "game/modes/scenes/SceneManager.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/startup/ILoadingScreen.h"

#include <stdexcept>
#include <string>

namespace Morvik
{

// Defined here and only declared in the header, which therefore does without the definition of
// CInputLock.
class CGameLoader::CLoaderInputLock final
{
public:
    CInputLock Lock{"GameLoader", EInputLockLayer::FullscreenOverlay, true};
};

CGameLoader::CGameLoader(ISceneActivationAwaiter& sceneActivationAwaiter, IMorvikGameBundleDownloader& bundleDownloader,
                         CResourceConfigs& resourceConfigs, IGameModeManager& gameModeManager, CGameModeFactory& gameModeFactory,
                         CSceneManager& sceneManager, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::CEventSystem& eventSystem,
                         OrvaneEngine::IEventBus& eventBus)
    : _sceneActivationAwaiter(sceneActivationAwaiter),
      _bundleDownloader(bundleDownloader),
      _resourceConfigs(resourceConfigs),
      _gameModeManager(gameModeManager),
      _gameModeFactory(gameModeFactory),
      _sceneManager(sceneManager),
      _ctsProvider(ctsProvider),
      _eventSystem(eventSystem),
      _eventBus(eventBus)
{
}

void CGameLoader::Inject(IFirstTimeUserExperienceFlow& firstTimeUserExperienceFlow, CPrivacyPolicyHandler& privacyPolicyHandler,
                         CAnalyticsLoadingFunnel& loadingFunnel, CAppAttHandler& appAttHandler, CMissingContentFault& missingContentFault,
                         ILoadingScreen* loadingScreen)
{
    _missingContentFault = &missingContentFault;
    _loadingScreen = loadingScreen;
    _firstTimeUserExperienceFlow = &firstTimeUserExperienceFlow;
    _privacyPolicyHandler = &privacyPolicyHandler;
    _loadingFunnel = &loadingFunnel;
    _appAttHandler = &appAttHandler;
}

void CGameLoader::Initialize()
{
    _eventBus.AddTaskHandler(this, &CGameLoader::OnLoadMission);
    _eventBus.AddTaskHandler(this, &CGameLoader::OnForceLoadMission);
    _eventBus.AddTaskHandler(this, &CGameLoader::OnLoadMissionById);
    _eventBus.AddTaskHandler(this, &CGameLoader::OnLoadGameMode);
}

void CGameLoader::OnLoadMission(const CLoadMissionTask& task)
{
    // Only this request reports StartGame; the forced and by-id launches below do not.
    _firstTimeUserExperienceFlow->Send(EFirstTimeUserExperience::StartGame);
    // The factory runs before LoadGameModeAsync is entered, so an error it throws leaves this
    // handler without cancelling a load under way.
    LoadGameModeAsync(_gameModeFactory.CreateGamePlayMode(task), true).Forget();
}

void CGameLoader::OnForceLoadMission(const CForceLoadMissionTask& task)
{
    LoadGameModeAsync(_gameModeFactory.CreateGamePlayMode(task), true).Forget();
}

void CGameLoader::OnLoadMissionById(const CLoadMissionByIdTask& task)
{
    LoadGameModeAsync(_gameModeFactory.CreateGamePlayMode(task), true).Forget();
}

void CGameLoader::OnLoadGameMode(const CLoadGameModeTask& task)
{
    LoadGameModeAsync(task.GameModeData, task.ShowLoadingScreen).Forget();
}

Platform::CTask<> CGameLoader::LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen)
{
    // This function is not a coroutine itself: null data throws right at the call, before the
    // running load is touched.
    if (!gameModeData)
    {
        throw std::invalid_argument("a game-mode load needs the mode's data");
    }
    if (!_runningLoad.IsDone())
    {
        // Its clean-up runs before this returns, so the new load starts from a settled game.
        Platform::LogInfo("a load of {} replaces the one under way", Platform::EnumName(gameModeData->Id()));
        _runningLoad.Cancel();
    }
    // The task is kept for the next call to cancel and also returned, so the caller can await the
    // same load or forget it.
    _runningLoad = LoadUnderLock(std::move(gameModeData), showLoadingScreen);
    return _runningLoad;
}

Platform::CTask<> CGameLoader::LoadUnderLock(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen)
{
    // Read once and passed on by value, so the steps of this load share one token even if the
    // provider hands out another later.
    auto token = _ctsProvider.Token();
    // Must be declared before the scope guard: locals are destroyed in reverse order, so the guard
    // takes the lock off the event system while the lock object still exists.
    auto lock = std::make_unique<CLoaderInputLock>();
    _eventSystem.AddInputLocker(lock->Lock);
    // Whatever ends the load, the lock goes with it; a cancelled load is a game reset, which clears every lock anyway.
    Platform::CScopeGuard unlock([this, &lock] { _eventSystem.RemoveInputLocker(lock->Lock); });
    // Holds a copy of the error text, because what() belongs to the exception and may not outlive
    // its catch block, while recovery runs after it.
    std::string cause;
    try
    {
        co_await RunLoad(gameModeData, showLoadingScreen, token);
        // The lock goes after the activated signal (its listeners still run under it), then the funnel hears of it.
        _eventSystem.RemoveInputLocker(lock->Lock);
        // The scope guard still runs at the return below, so after a successful load
        // RemoveInputLocker is called a second time for the same lock.
        _loadingFunnel->Send(ELoadingTechnicalFlow::GameModeLoaded);
        co_return;
    }
    catch (const Platform::CTaskCancelled&)
    {
        // A cancelled load is not a failed one: no failure signal and no fault screen. This
        // handler has to stand before the catch-all, which would turn the cancellation into a
        // failure.
        throw;
    }
    catch (const std::exception& error)
    {
        cause = error.what();
    }
    catch (...)
    {
        cause = "an unknown error";
    }
    // The input lock is still on during recovery; the guard drops it when the throw below leaves
    // the coroutine.
    RecoverFromFailedLoad(gameModeData, cause);
    // The fault screen told the player and the log: a caller that awaits the load learns of the failure, and a menu
    // that started it and went on adds no line of its own.
    throw Platform::CReportedFailure(cause);
}

Platform::CTask<> CGameLoader::RunLoad(std::shared_ptr<IGameModeData> mode, bool showLoadingScreen, Platform::CCancellationToken token)
{
    _eventBus.Send(CGameModeLoadStartedSignal(mode));
    // Taken before the switch and used for the steps that leave the old mode. "No mode yet" is
    // data with the id None, not a null pointer, so the id is read without a check.
    const auto current = _gameModeManager.CurrentGameModeData();
    if (showLoadingScreen && _loadingScreen)
    {
        // With no earlier mode the screen appears at once. Otherwise the load waits for ShowAsync
        // to finish before the old mode is told to go.
        if (current->Id() == EGameMode::None)
        {
            _loadingScreen->ShowInstant(ELoadingScreenMode::LoadGameScreen);
        }
        else
        {
            co_await _loadingScreen->ShowAsync(ELoadingScreenMode::LoadSceneScreen, token);
        }
    }
    // Has to go out while the manager still reports the old mode as current: CGameModeCts compares
    // the two ids and cancels the old mode's tasks only if they match.
    if (current->Id() != EGameMode::None)
    {
        _eventBus.Send(CGameModeDeactivatedSignal(current, mode->Id()));
    }
    const CGameModeConfig* config = _resourceConfigs.GetGameModeConfig(mode->Id());
    // The old mode has been deactivated by now, so this error leads to the fault screen and not
    // back to the old mode.
    if (!config)
    {
        throw std::runtime_error(Platform::Format("Game mode {0} has no game-mode config.", Platform::EnumName(mode->Id())));
    }
    // A false result means another try, with no limit on their number. The downloader is not given
    // the token, so it is checked between tries to let a cancelled load out of the loop.
    while (!co_await _bundleDownloader.DownloadAndLoadRequiredBundles(config->Scenes, mode))
    {
        token.ThrowIfCancellationRequested();
    }
    _eventBus.Send(CGameModeBundlesLoaded());
    // A copy, since the mode's additional scenes are appended and the shared config must stay as
    // it is. Two configured scenes and one additional give a list of three, in that order.
    std::vector<ESceneId> scenes = config->Scenes;
    for (auto scene : mode->AdditionalScenes())
    {
        scenes.push_back(scene);
    }
    // Reset comes before the scenes load and the wait after, so that the wait concerns the
    // activations of this load.
    _sceneActivationAwaiter.Reset();
    co_await _sceneManager.LoadScenesAsync(scenes, ESceneLoadMode::Additive);
    co_await _sceneActivationAwaiter.WaitForActivationAsync(token);
    _eventBus.Send(CLoadingProgressSignal(0.8f, ELoadingStep::Finalizing));
    co_await _eventBus.ProcessTaskAsync(CPlayInterstitialRequest(), token);
    // Not awaited here. The load waits further down in AwaitShowAtt, which runs for every mode and
    // after the privacy policy.
    if (mode->Id() == EGameMode::MainMenu)
    {
        _appAttHandler->TryShowAfterMainMenuLoad(token);
    }
    // Listeners hear this before the prompts and before StartAsync, so they cannot count on a
    // started mode; the activated signal at the end is the one that follows the start.
    _eventBus.Send(CGameModeLoadedSignal(mode));
    co_await _privacyPolicyHandler->ShowWaitPrivacyPolicyAccept();
    co_await _appAttHandler->AwaitShowAtt(token);
    co_await mode->StartAsync(_eventBus, token);
    // The same condition as for showing, so a load without the screen collects no holds. Hiding is
    // not awaited: the activated signal may go out while the screen is still closing.
    if (showLoadingScreen && _loadingScreen)
    {
        co_await WaitForLoadingHolds(token);
        _loadingScreen->HideAsync(token).Forget();
    }
    _eventBus.Send(CGameModeActivatedSignal(mode));
}

Platform::CTask<> CGameLoader::WaitForLoadingHolds(Platform::CCancellationToken token)
{
    // Holds are read right after Send returns, so a listener has to add its hold during the send.
    // The signal lives in the coroutine's frame, which keeps the lambda's reference to it valid
    // across the wait.
    CCollectLoadingHoldsSignal signal;
    _eventBus.Send(signal);
    if (!signal.HasHolds())
    {
        co_return;
    }
    // Real time: the game's clock may stand still behind the loading screen. Holds still running at the end are
    // neither waited for nor cancelled.
    const double end = Platform::CScheduler::Current().UnscaledTime() + MaxLoadingHoldSeconds;
    // Example: at unscaled time 12.0 the end is 15.0. Holds that finish at 12.5 and 13.0 release
    // the load at the first check after 13.0; one that needs five seconds releases it at the first
    // check from 15.0 on.
    co_await Waits::Until(
        [&signal, end]
        {
            for (const auto& hold : signal.Holds())
            {
                // The first unfinished hold settles the answer by the clock alone, so the rest
                // need no look; true without a timeout means that all are done.
                if (!hold.IsDone())
                {
                    return Platform::CScheduler::Current().UnscaledTime() >= end;
                }
            }
            return true;
        },
        token);
}

void CGameLoader::RecoverFromFailedLoad(const std::shared_ptr<IGameModeData>& gameModeData, std::string_view cause)
{
    _eventBus.Send(CGameModeLoadFailedSignal(gameModeData));
    // Whatever file broke, a retry would read the same install again: the player can only quit and reinstall.
    _missingContentFault->Show(cause);
}

} // namespace Morvik
