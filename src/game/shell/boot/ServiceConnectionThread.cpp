/*
 * Runs the service start-up as detached coroutines, so that Start never waits on a service. One
 * chain begins at once, a second is parked on the internet task, and the funnel steps sent between
 * them record how far the boot has come. The remote configuration is separate from Start: its
 * caller awaits it, and a shared flag tells that wait when the detached fetch is through.
 */
#include "game/shell/boot/ServiceConnectionThread.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/services/Analytics.h"
#include "engine/services/Crashlytics.h"
#include "services/attribution/Singular.h"
#include "services/auth/FacebookService.h"
#include "services/cloud/FirebaseInstallationHandler.h"
#include "services/cloud/RemoteDatabase.h"
#include "services/crash/CrashlyticsKeys.h"
#include "services/notifications/Messaging.h"
#include "services/notifications/NotificationPermissionHandler.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/privacy/AppAttHandler.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/InternetReachabilityThread.h"

namespace Morvik
{

// Must run before Start or TryFetchRemoteConfigAsync, which use these references without checking
// them.
void CServiceConnectionThread::Inject(Tessaro::INotificationPermissionHandler& notificationPermissionHandler,
                                      Tessaro::CFirebaseInstallationHandler& firebaseInstallationHandler,
                                      CInternetReachabilityThread& internetReachabilityThread, CAnalyticsTechnicalFunnel& serviceFunnel,
                                      Tessaro::IFacebookService& facebookService, Tessaro::CCrashlyticsKeys& crashlyticsKeys,
                                      Tessaro::IRemoteDatabase& remoteDatabase, IRemoteConfig& remoteConfig, CAppAttHandler& attHandler,
                                      OrvaneEngine::ICrashlytics& crashlytics, OrvaneEngine::ICtsProvider& ctsProvider,
                                      Tessaro::IPurchasing& purchasing, Tessaro::IMessaging& messaging, OrvaneEngine::IAnalytics& analytics,
                                      Tessaro::ISingular& singular, OrvaneEngine::IEventBus& eventBus)
{
    _notificationPermissionHandler = &notificationPermissionHandler;
    _firebaseInstallationHandler = &firebaseInstallationHandler;
    _internetReachabilityThread = &internetReachabilityThread;
    _serviceFunnel = &serviceFunnel;
    _facebookService = &facebookService;
    _crashlyticsKeys = &crashlyticsKeys;
    _remoteDatabase = &remoteDatabase;
    _remoteConfig = &remoteConfig;
    _attHandler = &attHandler;
    _crashlytics = &crashlytics;
    _ctsProvider = &ctsProvider;
    _purchasing = &purchasing;
    _messaging = &messaging;
    _analytics = &analytics;
    _singular = &singular;
    _eventBus = &eventBus;
}

void CServiceConnectionThread::Start()
{
    InitializeSafeServices();
    InitializeOnlineServicesAsync(_internetReachabilityThread->GetInternetConnectionTask()).Forget();
}

void CServiceConnectionThread::InitializeSafeServices()
{
    // The order of the funnel steps matters more than their names: the closing step of this method
    // says that the services were started, not that their forgotten tasks have completed.
    _serviceFunnel->Send(EServiceTechnicalFlow::Start);
    InitializeFirebase().Forget();
    _crashlytics->InitializeAsync().Forget();
    _analytics->InitializeAsync().Forget();
    _messaging->Initialize().Forget();
    _crashlyticsKeys->SetDeviceInfo();
    _notificationPermissionHandler->RequestPermission();
    _serviceFunnel->Send(EServiceTechnicalFlow::SafeServicesInitialized);
}

Platform::CTask<> CServiceConnectionThread::InitializeOnlineServicesAsync(std::shared_ptr<CInternetReachableTask> internetTask)
{
    // The task is held by value, so this coroutine keeps it alive for as long as it is suspended
    // here.
    co_await internetTask->AwaitDone();
    _serviceFunnel->Send(EServiceTechnicalFlow::InternetReachable);
    _facebookService->Initialize();
    _purchasing->Initialize();
    _singular->Init();
    // Awaited, unlike the calls above it, so ServicesInitialized is sent only once this has
    // completed; a cancellation thrown from it would leave that step unsent.
    co_await _attHandler->TryShowAfterStart(_ctsProvider->Token());
    _serviceFunnel->Send(EServiceTechnicalFlow::ServicesInitialized);
}

// A coroutine of its own, so that the installation id waits for the database to be initialised
// while the other safe services start without waiting for either.
Platform::CTask<> CServiceConnectionThread::InitializeFirebase()
{
    co_await _remoteDatabase->InitializeAsync();
    co_await _firebaseInstallationHandler->SetInstallationIdAsync();
}

// If the activation is done after 2 s, the wait ends then; if it takes 7 s, the wait ends just
// past 5 s and the signal follows at 7 s, with the boot already further on.
Platform::CTask<> CServiceConnectionThread::TryFetchRemoteConfigAsync()
{
    // Real time, so a stopped game clock cannot hold the boot.
    const double start = Platform::CScheduler::Current().UnscaledTime();
    // On the heap and shared by both coroutines: the fetch may set it after this one has ended and
    // its locals are gone.
    auto done = std::make_shared<bool>(false);
    // Not tied to this wait: the fetch finishes, activates and reports even after the limit released the boot.
    FetchAndActivateRemoteConfigAsync(done).Forget();
    co_await Platform::Until([done, start]
                             { return *done || Platform::CScheduler::Current().UnscaledTime() - start > RemoteConfigWaitInSecs; });
}

Platform::CTask<> CServiceConnectionThread::FetchAndActivateRemoteConfigAsync(std::shared_ptr<bool> done)
{
    // The fetch is handed the same 5 s as the wait, so one that uses them all is activated after
    // the boot was released. Its outcome is not looked at here: activation and signal follow
    // unless something throws, in which case the flag stays false and the wait runs to its limit.
    co_await _remoteConfig->TryFetchAsync(static_cast<float>(RemoteConfigWaitInSecs));
    co_await _remoteConfig->TryActivateFetchedDataAsync();
    // Sent before the flag is set, so a boot released by the flag resumes after the signal was
    // sent.
    _eventBus->Send(CRemoteConfigFetchedSignal());
    *done = true;
}

} // namespace Morvik
