#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IBundleManager;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
class IInAppUpdate;
}

namespace Morvik
{

class CAnalyticsLoadingFunnel;
class CFetchSavedDataHandler;
class CInternetReachabilityThread;
class CPrivacyPolicyHandler;
class CSceneManager;
class CServerConnectionThread;
class CServiceConnectionThread;
class IFirstTimeUserExperienceFlow;
struct CLoadingScreenHiddenSignal;

/// The connecting scene's screen: runs the boot from a cold start (or a restart) to a running base scene and a server
/// connection, reporting each step to the loading funnel, and unloads the connecting scene at the end. The first game
/// mode starts loading as soon as the base scene is there, so a player without internet plays while the boot keeps
/// waiting for the server.
class CConnectingScreen final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Puts the screen on the object; here, where every class its injection names is known.
    static CConnectingScreen& AddTo(Platform::CObject& object);

    /// The eight base bundles, loaded in one call in this order.
    static std::vector<std::int32_t> BaseBundleIds();
    /// The base bundles that this build's content configures.
    static std::vector<std::int32_t> ConfiguredBaseBundleIds(OrvaneEngine::IBundleManager& bundleManager);
    /// The names of the configured base bundles that are not loaded (only those that failed to open, when any did):
    /// without them no menu or mode can be built.
    static std::vector<std::string> MissingBaseBundles(OrvaneEngine::IBundleManager& bundleManager);

    void Inject(IFirstTimeUserExperienceFlow& firstTimeUserExperienceFlow, CInternetReachabilityThread& internetReachabilityThread,
                CServiceConnectionThread& serviceConnectionThread, CServerConnectionThread& serverConnectionThread,
                CFetchSavedDataHandler& savedDataHandler, CPrivacyPolicyHandler& privacyPolicyHandler,
                CAnalyticsLoadingFunnel& loadingFunnel, OrvaneEngine::IBundleManager& bundleManager, CSceneManager& sceneManager,
                OrvaneEngine::ICtsProvider& ctsProvider, Tessaro::IInAppUpdate& inAppUpdate, OrvaneEngine::IEventBus& eventBus);

    /// Starts the boot and does not wait for it.
    void Initialize() override;

    /// The boot sequence; nothing awaits it, so a step that throws ends it there and is logged.
    Platform::CTask<> LoadGameAsync();
    void SetConnectingScreenActive(bool active);
    Platform::CTask<> LoadBaseBundlesAsync();
    void UnloadConnectingScene();

protected:
    /// Makes sure the framework object and the project container exist before anything of the scene needs them.
    void Awake() override;

private:
    void HandleConnectingScreenUI();
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);

    Platform::CRef<Platform::CObject> _baseUiParent;
    Platform::CServiceRef<IFirstTimeUserExperienceFlow> _firstTimeUserExperienceFlow;
    Platform::CServiceRef<CInternetReachabilityThread> _internetReachabilityThread;
    Platform::CServiceRef<CServiceConnectionThread> _serviceConnectionThread;
    Platform::CServiceRef<CServerConnectionThread> _serverConnectionThread;
    Platform::CServiceRef<CFetchSavedDataHandler> _savedDataHandler;
    Platform::CServiceRef<CPrivacyPolicyHandler> _privacyPolicyHandler;
    Platform::CServiceRef<CAnalyticsLoadingFunnel> _loadingFunnel;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<CSceneManager> _sceneManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<Tessaro::IInAppUpdate> _inAppUpdate;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CConnectingScreen, _baseUiParent)
};

} // namespace Morvik
