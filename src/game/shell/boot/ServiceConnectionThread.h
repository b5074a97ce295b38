#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"

#include <memory>

namespace OrvaneEngine
{
class IAnalytics;
class ICrashlytics;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
class CCrashlyticsKeys;
class CFirebaseInstallationHandler;
class IFacebookService;
class IMessaging;
class INotificationPermissionHandler;
class IPurchasing;
class IRemoteDatabase;
class ISingular;
} // namespace Tessaro

namespace Morvik
{

class CAppAttHandler;
class CAnalyticsTechnicalFunnel;
class CInternetReachabilityThread;
class CInternetReachableTask;
class IRemoteConfig;

/// Starts the platform and cloud services at boot and fetches the remote configuration. The services that need no
/// network start at once; those that need the internet start in the background once it is reachable. Only the remote
/// configuration holds the boot, for at most 5 s.
class CServiceConnectionThread final : public Platform::CLifetimeOwner
{
public:
    /// How long the boot waits for the remote configuration, in real seconds.
    static constexpr double RemoteConfigWaitInSecs = 5.0;

    // Injected rather than constructed: the constructor would take more dependencies than the container passes.
    void Inject(Tessaro::INotificationPermissionHandler& notificationPermissionHandler,
                Tessaro::CFirebaseInstallationHandler& firebaseInstallationHandler, CInternetReachabilityThread& internetReachabilityThread,
                CAnalyticsTechnicalFunnel& serviceFunnel, Tessaro::IFacebookService& facebookService,
                Tessaro::CCrashlyticsKeys& crashlyticsKeys, Tessaro::IRemoteDatabase& remoteDatabase, IRemoteConfig& remoteConfig,
                CAppAttHandler& attHandler, OrvaneEngine::ICrashlytics& crashlytics, OrvaneEngine::ICtsProvider& ctsProvider,
                Tessaro::IPurchasing& purchasing, Tessaro::IMessaging& messaging, OrvaneEngine::IAnalytics& analytics,
                Tessaro::ISingular& singular, OrvaneEngine::IEventBus& eventBus);

    /// Starts the safe services, then the online services without waiting for them; returns at once.
    void Start();
    /// Fetches and activates the remote configuration; completes after the activation or after 5 s of real time,
    /// whichever comes first. The fetch goes on after the limit and sends CRemoteConfigFetchedSignal when done.
    Platform::CTask<> TryFetchRemoteConfigAsync();

private:
    void InitializeSafeServices();
    Platform::CTask<> InitializeOnlineServicesAsync(std::shared_ptr<CInternetReachableTask> internetTask);
    Platform::CTask<> InitializeFirebase();
    Platform::CTask<> FetchAndActivateRemoteConfigAsync(std::shared_ptr<bool> done);

    Platform::CServiceRef<Tessaro::INotificationPermissionHandler> _notificationPermissionHandler;
    Platform::CServiceRef<Tessaro::CFirebaseInstallationHandler> _firebaseInstallationHandler;
    Platform::CServiceRef<CInternetReachabilityThread> _internetReachabilityThread;
    Platform::CServiceRef<CAnalyticsTechnicalFunnel> _serviceFunnel;
    Platform::CServiceRef<Tessaro::IFacebookService> _facebookService;
    Platform::CServiceRef<Tessaro::CCrashlyticsKeys> _crashlyticsKeys;
    Platform::CServiceRef<Tessaro::IRemoteDatabase> _remoteDatabase;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CAppAttHandler> _attHandler;
    Platform::CServiceRef<OrvaneEngine::ICrashlytics> _crashlytics;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    Platform::CServiceRef<Tessaro::IMessaging> _messaging;
    Platform::CServiceRef<OrvaneEngine::IAnalytics> _analytics;
    Platform::CServiceRef<Tessaro::ISingular> _singular;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

} // namespace Morvik
