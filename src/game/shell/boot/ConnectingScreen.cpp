/*
 * Runs the game's boot from the connecting scene as one coroutine: services, app update, remote
 * config, saved data, base bundles, base scene, privacy policy and server connection, in that
 * order. Each stage is called in turn and most are followed by a loading funnel step, so the last
 * step sent shows how far a boot got. Awake prepares the engine's framework and project context,
 * and Initialize starts the coroutine with the injected services. The connecting picture follows
 * its own path: it is hidden by an event, not by the end of the boot.
 */
#include "game/shell/boot/ConnectingScreen.h"

#include "platform/content/Template.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "services/platform/InAppUpdate.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/bundles/BundleIds.h"
#include "game/modes/scenes/SceneManager.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/FetchSavedDataHandler.h"
#include "game/shell/boot/InternetReachabilityThread.h"
#include "game/shell/boot/ServerConnectionThread.h"
#include "game/shell/boot/ServiceConnectionThread.h"

namespace Morvik
{

CConnectingScreen& CConnectingScreen::AddTo(Platform::CObject& object)
{
    return object.AddComponent<CConnectingScreen>();
}

std::vector<std::int32_t> CConnectingScreen::BaseBundleIds()
{
    return {static_cast<std::int32_t>(EBundleId::OrvaneEngine),     static_cast<std::int32_t>(EBundleId::Core),
            static_cast<std::int32_t>(EBundleId::Scene_Base),       static_cast<std::int32_t>(EBundleId::Scene_Base_Core),
            static_cast<std::int32_t>(EBundleId::Scene_Armory),     static_cast<std::int32_t>(EBundleId::Scene_Armory_Core),
            static_cast<std::int32_t>(EBundleId::CoreWeaponsLocal), static_cast<std::int32_t>(EBundleId::CoreNpcsLocal)};
}

std::vector<std::int32_t> CConnectingScreen::ConfiguredBaseBundleIds(OrvaneEngine::IBundleManager& bundleManager)
{
    // A build whose content packs the base into fewer bundles configures only some of the eight; the others are
    // not asked for, since loading an id that is not configured fails the whole call.
    std::vector<std::int32_t> configured;
    // GetBundleInfo is called only to see whether it throws. For an unknown id it throws
    // std::out_of_range, push_back is skipped and the loop goes on; another kind of exception
    // would leave this method. If only Core and Scene_Base are configured, the result holds those
    // two, in list order.
    for (std::int32_t id : BaseBundleIds())
    {
        try
        {
            bundleManager.GetBundleInfo(id);
            configured.push_back(id);
        }
        catch (const std::out_of_range&)
        {
        }
    }
    return configured;
}

std::vector<std::string> CConnectingScreen::MissingBaseBundles(OrvaneEngine::IBundleManager& bundleManager)
{
    // Asks only about configured bundles, so a build that packs the base into fewer of them does
    // not count the rest as missing.
    return OrvaneEngine::NamesOfBundlesNotOpen(bundleManager, ConfiguredBaseBundleIds(bundleManager));
}

void CConnectingScreen::Inject(IFirstTimeUserExperienceFlow& firstTimeUserExperienceFlow,
                               CInternetReachabilityThread& internetReachabilityThread, CServiceConnectionThread& serviceConnectionThread,
                               CServerConnectionThread& serverConnectionThread, CFetchSavedDataHandler& savedDataHandler,
                               CPrivacyPolicyHandler& privacyPolicyHandler, CAnalyticsLoadingFunnel& loadingFunnel,
                               OrvaneEngine::IBundleManager& bundleManager, CSceneManager& sceneManager,
                               OrvaneEngine::ICtsProvider& ctsProvider, Tessaro::IInAppUpdate& inAppUpdate,
                               OrvaneEngine::IEventBus& eventBus)
{
    // Nothing is started here; the boot uses these services without null checks, so injection must
    // be complete before Initialize runs.
    _firstTimeUserExperienceFlow = &firstTimeUserExperienceFlow;
    _internetReachabilityThread = &internetReachabilityThread;
    _serviceConnectionThread = &serviceConnectionThread;
    _serverConnectionThread = &serverConnectionThread;
    _savedDataHandler = &savedDataHandler;
    _privacyPolicyHandler = &privacyPolicyHandler;
    _loadingFunnel = &loadingFunnel;
    _bundleManager = &bundleManager;
    _sceneManager = &sceneManager;
    _ctsProvider = &ctsProvider;
    _inAppUpdate = &inAppUpdate;
    _eventBus = &eventBus;
}

void CConnectingScreen::Awake()
{
    // Without a current engine host there is nothing to install into, and Awake does nothing.
    if (OrvaneEngine::CEngineHost::HasCurrent())
    {
        OrvaneEngine::OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
        OrvaneEngine::CProjectContext::Ensure(OrvaneEngine::CEngineHost::Current()).EnsureInstalled();
    }
}

void CConnectingScreen::Initialize()
{
    // Initialize cannot wait, so the boot runs on as a detached task and nobody receives its
    // result.
    LoadGameAsync().Forget();
}

Platform::CTask<> CConnectingScreen::LoadGameAsync()
{
    HandleConnectingScreenUI();
    _firstTimeUserExperienceFlow->Send(EFirstTimeUserExperience::StartGame);
    _loadingFunnel->Send(ELoadingTechnicalFlow::StartLoading);

    _serviceConnectionThread->Start();
    _loadingFunnel->Send(ELoadingTechnicalFlow::ServicesInitialized);

    co_await _inAppUpdate->TryImmediateUpdate();

    // The funnel step follows the awaited call, so a stage that hangs leaves the previous step as
    // the last one sent. A boot stuck in Fetch below, for example, ends at RemoteConfigFetched,
    // step 3.
    co_await _serviceConnectionThread->TryFetchRemoteConfigAsync();
    _loadingFunnel->Send(ELoadingTechnicalFlow::RemoteConfigFetched);

    co_await _savedDataHandler->Fetch();
    _loadingFunnel->Send(ELoadingTechnicalFlow::UserDataLoaded);

    co_await LoadBaseBundlesAsync();
    // Says that the load has ended, not that it succeeded: the step is sent even when bundles
    // failed or none were configured.
    _loadingFunnel->Send(ELoadingTechnicalFlow::BaseBundlesLoaded);

    // The base scene's loaded signal starts the first game mode, which does not wait for the rest of the boot.
    co_await _sceneManager->LoadBaseSceneAsync();
    _loadingFunnel->Send(ELoadingTechnicalFlow::BaseScenesLoaded);
    // This check comes after the base scene load because that scene's own screen has to report the
    // problem. Returning here also leaves out the privacy policy, the server connection and the
    // unloading of the connecting scene, so this method's last funnel step is BaseScenesLoaded.
    if (!MissingBaseBundles(*_bundleManager).empty())
    {
        // The base scene's loading screen now tells the player and offers to quit; nothing more can be shown.
        co_return;
    }

    co_await _privacyPolicyHandler->TryShowPrivacyPolicy();
    _loadingFunnel->Send(ELoadingTechnicalFlow::PrivacyPolicyResolved);

    // The reachability task is handed over instead of being awaited here, which leaves the waiting
    // for it to the server connection.
    co_await _serverConnectionThread->StartAsync(_internetReachabilityThread->GetInternetConnectionTask());

    UnloadConnectingScene();
}

void CConnectingScreen::HandleConnectingScreenUI()
{
    if (_baseUiParent)
    {
        SetConnectingScreenActive(true);
    }
    // Subscribed before the base scene is loaded, so a hidden signal sent while the boot is still
    // running is not missed. It is needed even without a picture, as the handler checks for one
    // itself.
    _eventBus->Subscribe(this, &CConnectingScreen::OnLoadingScreenHidden);
}

void CConnectingScreen::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    // Only the first hidden signal matters; loading screens hidden later must not reach this
    // handler again.
    _eventBus->Unsubscribe(this, &CConnectingScreen::OnLoadingScreenHidden);
    if (_baseUiParent)
    {
        SetConnectingScreenActive(false);
    }
}

void CConnectingScreen::SetConnectingScreenActive(bool active)
{
    if (_baseUiParent)
    {
        _baseUiParent->SetActive(active);
    }
}

Platform::CTask<> CConnectingScreen::LoadBaseBundlesAsync()
{
    std::vector<std::int32_t> configured = ConfiguredBaseBundleIds(*_bundleManager);
    // With no base bundle configured the load call is skipped, and the boot goes on to the base
    // scene.
    if (configured.empty())
    {
        co_return;
    }
    // The wait below captures the shared result by value, which keeps it alive until the load is
    // done. A null result ends the wait at once.
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> load = _bundleManager->LoadBundles(std::move(configured), _ctsProvider->Token());
    // Its error is not examined here: the base scene is loaded whatever the bundles did, so that its loading screen
    // can tell the player when the first game mode finds them missing.
    co_await Platform::Until([load] { return !load || load->IsDone(); });
}

void CConnectingScreen::UnloadConnectingScene()
{
    _sceneManager->UnloadConnectingScene();
}

REGISTER_COMPONENT(CConnectingScreen);

} // namespace Morvik
