/*
 * Binds the services that stand in for the cloud and store suites on this machine, each as a
 * single instance. The settings supply two things: a data folder, passed to the services that keep
 * files, and the base URL of the HTTP side, passed on through SCloudSettings. Factories are used
 * where a constructor needs such a value or where debug and editor builds wrap the service in a
 * console version. The container must get its CHttpClient elsewhere, since the database and the
 * remote configuration both take one.
 */
#include "services/local/LocalServicesInstaller.h"

#include "platform/di/Container.h"
#include "platform/net/HttpClient.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "services/achievements/AchievementsService.h"
#include "services/ads/network/ConsentSdk.h"
#include "services/analytics/AnalyticsToConsole.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/attribution/Singular.h"
#include "services/auth/FacebookService.h"
#include "services/cloud/FirebaseInstallationHandler.h"
#include "services/cloud/RemoteConfigService.h"
#include "services/cloud/RemoteDatabase.h"
#include "services/crash/CrashlyticsKeys.h"
#include "services/crash/FirebaseCrashlytics.h"
#include "services/crash/LocalCrashlytics.h"
#include "services/crosspromo/CrossPromoStateService.h"
#include "services/notifications/Messaging.h"
#include "services/notifications/NotificationPermissionHandler.h"
#include "services/platform/AdvertisingIdProvider.h"
#include "services/platform/DeviceIdentifier.h"
#include "services/platform/InAppUpdate.h"

namespace Tessaro
{

void InstallLocalServices(Platform::CContainer& container, const SLocalServicesSettings& settings)
{
    // Copied, and then captured by value below, so that the factories do not depend on the
    // caller's settings object staying alive.
    const std::filesystem::path folder = settings.DataFolder;
    container.Bind<CLocalAnalytics>()
        .FromFactory([folder](Platform::CContainer&) { return std::make_unique<CLocalAnalytics>(folder); })
        .AsSingle();
    // The lambda's return type is spelled out because in debug and editor builds its two returns
    // have different types, from which none could be deduced.
    container.Bind<OrvaneEngine::IAnalytics>()
        .FromFactory(
            [](Platform::CContainer& resolver) -> std::unique_ptr<OrvaneEngine::IAnalytics>
            {
                auto analytics = std::make_unique<CFirebaseAnalytics>(resolver.Resolve<CLocalAnalytics>());
                if constexpr (OrvaneEngine::CPlatform::IsDebug || OrvaneEngine::CPlatform::IsEditor)
                {
                    // The console version takes ownership of the real service, so callers still
                    // see one IAnalytics.
                    return std::make_unique<CAnalyticsToConsole>(std::move(analytics));
                }
                return analytics;
            })
        .AsSingle();
    // CFirebaseCrashlytics holds a reference to this object, so the two must share one instance
    // and the reports must outlive it.
    container.Bind<CLocalCrashReports>()
        .FromFactory([folder](Platform::CContainer&) { return std::make_unique<CLocalCrashReports>(folder); })
        .AsSingle();
    // Bound under both names, so that code can ask for the class when it needs more than the
    // interface offers, such as IsInitialized.
    container.Bind<OrvaneEngine::ICrashlytics, CFirebaseCrashlytics>().To<CFirebaseCrashlytics>().AsSingle();
    // Writes through ICrashlytics, so keys set before the suite has started wait in that service's
    // queue.
    container.Bind<CCrashlyticsKeys>().AsSingle();
    container.Bind<IGameServicesClient, CLocalGameServicesClient>()
        .FromFactory([folder](Platform::CContainer&) { return std::make_unique<CLocalGameServicesClient>(folder); })
        .AsSingle();
    container.Bind<IAchievementsService>()
        .FromFactory(
            [](Platform::CContainer& resolver) -> std::unique_ptr<IAchievementsService>
            {
                // Built on the client bound just above, and wrapped for the console in the same
                // way as the analytics.
                auto achievements = std::make_unique<CGooglePlayGamesAchievements>(resolver.Resolve<IGameServicesClient>());
                if constexpr (OrvaneEngine::CPlatform::IsDebug || OrvaneEngine::CPlatform::IsEditor)
                {
                    return std::make_unique<CAchievementsToConsole>(std::move(achievements));
                }
                return achievements;
            })
        .AsSingle();
    // The URL is copied into the factory. An empty one is allowed: CFirebaseDatabase then refuses
    // each read without sending a request.
    container.Bind<SCloudSettings>()
        .FromFactory([url = settings.CloudBaseUrl](Platform::CContainer&) { return std::make_unique<SCloudSettings>(SCloudSettings{url}); })
        .AsSingle();
    container.Bind<IRemoteDatabase, CFirebaseDatabase>().To<CFirebaseDatabase>().AsSingle();
    container.Bind<IRemoteConfigService, CLocalRemoteConfigService>()
        .FromFactory(
            [folder](Platform::CContainer& resolver)
            {
                // Without a data folder (some tests), fetched values are kept in memory only.
                auto store = folder.empty() ? std::filesystem::path() : folder / CLocalRemoteConfigService::StoreFileName;
                // Joining an empty folder with the file name would give the bare name, a file in
                // the working directory, hence the choice above. With a folder "data" the store is
                // "data/fetched-remote-config.json".
                return std::make_unique<CLocalRemoteConfigService>(resolver.Resolve<Platform::CHttpClient>(),
                                                                   resolver.Resolve<SCloudSettings>(), std::move(store));
            })
        .AsSingle();
    container.Bind<CFirebaseInstallationHandler>().AsSingle();
    container.Bind<IMessaging>().To<CFirebaseMessaging>().AsSingle();
    container.Bind<INotificationPermissionHandler>().To<CLocalNotificationPermissionHandler>().AsSingle();
    container.Bind<IFacebookService>().To<CLocalFacebookService>().AsSingle();
    // Uses the same data folder as the analytics, the crash reports and the game services client,
    // so their file names must not clash.
    container.Bind<IAttributionSdk, CLocalAttributionSdk>()
        .FromFactory([folder](Platform::CContainer&) { return std::make_unique<CLocalAttributionSdk>(folder); })
        .AsSingle();
    container.Bind<ISingular, CSingular>().To<CSingular>().AsSingle();
    container.Bind<IAppUpdateManager>().To<CLocalAppUpdateManager>().AsSingle();
    CInAppUpdateInstallerExtensions::InstallInAppUpdate(container);
    container.Bind<CDeviceIdentifier>().AsSingle();
    container.Bind<CCrossPromoStateService>().AsSingle();
    container.Bind<IConsentSdk>().To<CLocalConsentSdk>().AsSingle();
    // The device identifier is read when the provider is built, and the provider gets the
    // resulting id, not the CDeviceIdentifier itself.
    container.Bind<IAdvertisingIdProvider>()
        .FromFactory([](Platform::CContainer& resolver)
                     { return std::make_unique<CAdvertisingIdProvider>(SAndroidContext{resolver.Resolve<CDeviceIdentifier>().Id()}); })
        .AsSingle();
}

} // namespace Tessaro
