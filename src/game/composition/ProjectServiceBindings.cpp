// The project installer's bindings of the server transport, the save, the platform services and the store's offers.

#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/nickname/BadWordsFilter.h"
#include "engine/nickname/NickNameValidator.h"
#include "engine/prices/PricesParser.h"
#include "engine/services/Crashlytics.h"
#include "engine/services/OnLowMemoryCleanup.h"
#include "engine/services/TextResourceReader.h"
#include "engine/threading/TickableMainThreadActionsQueue.h"
#include "data/net/ClientEndPoints.h"
#include "data/net/EncryptedTcpDataPacker.h"
#include "data/net/JsonSerializer.h"
#include "data/net/PacketHeader.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpEndPoint.h"
#include "data/net/ZipProvider.h"
#include "services/ads/IAdsManager.h"
#include "services/auth/AppleSignIn.h"
#include "services/auth/AuthUidStorage.h"
#include "services/auth/FacebookService.h"
#include "services/auth/GoogleSignIn.h"
#include "services/local/LocalServicesInstaller.h"
#include "services/platform/DeviceIdentifier.h"
#include "game/account/AuthService.h"
#include "game/ads/AppLovinEventTracker.h"
#include "game/analytics/EntityAnalytics.h"
#include "game/clock/ServerTime.h"
#include "game/composition/ProjectInstaller.h"
#include "game/composition/ProjectServices.h"
#include "game/config/remote/FirebaseRemoteConfig.h"
#include "game/config/remote/RemoteConfigAnalytics.h"
#include "game/notifications/NotificationFactory.h"
#include "game/notifications/PlatformNotificationsInstallerExtension.h"
#include "game/player/UserProvider.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/avatars/FacebookAvatarProvider.h"
#include "game/player/purchases/FailedPurchaseRecoveryHandler.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/UserOfferProvider.h"
#include "game/player/purchases/UserPurchasesProvider.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/AttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/save/AutoSaver.h"
#include "game/save/SaveCenter.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveVersionHandler.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/sync/PurchasingInstall.h"
#include "game/sync/account/AccountDeletionHandler.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/account/DebugUserDeletionHandler.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"

namespace Morvik
{

// Binds the transport, from connection rules to client, and the name validation. The timeout
// choice is read from the server config here and captured by value, so a later change to the
// config does not reach connection rules made by this factory.
void CProjectInstaller::InstallServer(Platform::CContainer& container)
{
    auto& services = *_services;
    // One connection at a time, 15 s to answer unless the build waits as good as forever.
    container.Bind<ServerData::ITcpConnectionRules>().FromFactory(
        [ignoreTimeout = services.ServerConfig->IgnoreHitTimeoutTime()](Platform::CContainer&)
        { return std::make_unique<ServerData::CTcpConnectionRules>(ServerData::MakeTcpConnectionRules(ignoreTimeout)); });
    // The 1 is the number of connections allowed at once. It reaches the client as the first
    // constructor argument in the factory below.
    container.Bind<ServerData::IMaxConcurrentConnectionProvider>().FromFactory(
        [](Platform::CContainer&) { return std::make_unique<ServerData::CMaxConcurrentConnectionProvider>(1); });
    container.Bind<ServerData::CTcpEndPoint>().AsSingle();
    container.Bind<ServerData::ITcpClient>().FromFactory(
        [](Platform::CContainer& c)
        {
            // C++ leaves the evaluation order of these arguments open, so no resolve may count on
            // another having run first. ITcpDataConvertor is bound further down and ICrashlytics
            // is not bound in this method, so the client should be resolved only once installing
            // is finished.
            return std::make_unique<ServerData::CTcpClientMorvikGame>(
                c.Resolve<ServerData::IMaxConcurrentConnectionProvider>(), c.Resolve<ServerData::ITcpConnectionRules>(),
                c.Resolve<ServerData::ITcpDataConvertor>(), c.Resolve<ServerData::CTcpEndPoint>(), c.Resolve<OrvaneEngine::ICrashlytics>());
        });
    // The packer and the zip provider are not passed to the client above, which takes the
    // convertor; they are there for other classes to resolve.
    container.Bind<ServerData::ITcpDataPacker>().To<ServerData::CEncryptedTcpDataPacker>().AsSingle();
    container.Bind<ServerData::ITcpDataConvertor>().To<ServerData::CJsonSerializer>().AsSingle();
    container.Bind<ServerData::IZipProvider>().To<ServerData::CZipProvider>().AsSingle();
    container.Bind<CHitBuilder>().AsSingle();
    container.Bind<CDebugUserDeletionHandler>().AsSingle();
    container.Bind<OrvaneEngine::IMainThreadActionsQueue>().To<OrvaneEngine::CTickableMainThreadActionsQueue>().AsSingle();
    // The lambda holds its own copy of the folder path and not a pointer to the installer, so it
    // can run after InstallBindings has returned.
    container.Bind<OrvaneEngine::ITextFileReader>().FromFactory([folder = _settings.ContentFolder](Platform::CContainer&)
                                                                { return std::make_unique<OrvaneEngine::CTextResourceReader>(folder); });
    // Player-chosen names pass the bad-words filter and the length and character rules.
    container.Bind<OrvaneEngine::CBadWordsFilter>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<OrvaneEngine::CBadWordsFilter>(c.Resolve<OrvaneEngine::ITextFileReader>()); })
        .AsSingle();
    // The 3 and 16 are the limits of the length rule. Resolving the validator pulls in the chain
    // above it: the validator asks for the single bad-words filter, and that asks for the text
    // file reader.
    container.Bind<OrvaneEngine::INickNameValidator>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<OrvaneEngine::CNickNameValidator>(3, 16, c.Resolve<OrvaneEngine::CBadWordsFilter>()); })
        .AsSingle();
    // TryResolve makes the reader optional for this provider, where the filter above insists on
    // one with Resolve. With the reader bound in this method, the provider normally gets it.
    container.Bind<IAssignedServerInstanceProvider>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<CAssignedServerInstanceProvider>(c.TryResolve<OrvaneEngine::ITextFileReader>()); })
        .AsSingle();
    container.Bind<ServerData::CClientEndPoints>().FromFactory([](Platform::CContainer&)
                                                               { return std::make_unique<ServerData::CClientEndPoints>(); });
}

// The folder and the crypter come ready-made from SProjectServices, both derived from the same
// DataFolder. Its constructor looked there for CSaveGameHandler::SaveFileName when it obtained the
// cipher setting, so the file name and the folder must stay in step with what the save handler
// uses.
void CProjectInstaller::InstallSave(Platform::CContainer& container)
{
    auto& services = *_services;
    container.Bind<CSaveFolder>().FromInstance(services.SaveFolder);
    // One crypter, created with the cipher setting at startup, serves whoever resolves ITcpCrypter
    // during the run.
    container.Bind<ServerData::ITcpCrypter>().FromInstance(services.Crypter);
    // The autosaver is built up front, since it has to exist without being asked for, while the
    // save and version handlers wait for their first use.
    container.Bind<CAutoSaver>().To<CAutoSaver>().AsSingle().NonLazy();
    container.Bind<CSaveGameHandler>().To<CSaveGameHandler>().AsSingle();
    container.Bind<CSaveVersionHandler>().To<CSaveVersionHandler>().AsSingle();
    container.Bind<CAccountDeletionHandler>().AsSingle().NonLazy();
}

// Adds the platform side on top of the local backends. Like the other steps it needs _services to
// exist, and it mixes objects held there, such as the haptics and the probe settings, with classes
// the container builds.
void CProjectInstaller::InstallServices(Platform::CContainer& container)
{
    auto& services = *_services;
    // The braces fill the settings by position: the data folder first, then the HTTP base address.
    Tessaro::InstallLocalServices(container, {_settings.DataFolder, _settings.HttpBaseUrl});
    // Both URLs in these settings were filled in by the SProjectServices constructor.
    container.Bind<OrvaneEngine::SInternetProbeSettings>().FromInstance(services.ProbeSettings);
    container.Bind<OrvaneEngine::CInternetReachabilityChecker>().AsSingle();
    container.Bind<CConnectionStatus>().AsSingle().NonLazy();
    container.Bind<CPrivacyPolicyHandler>().AsSingle();
    // Callers of ITrackingStatus and of CAttHandler get the same object, so the status that is
    // read is the one the handler holds.
    container.Bind<CAttHandler, ITrackingStatus>().To<CAttHandler>().AsSingle();
    container.Bind<CAppAttHandler>().AsSingle().NonLazy();
    container.Bind<CAnalyticsLoadingFunnel>().AsSingle();
    container.Bind<CAnalyticsTechnicalFunnel>().AsSingle();
    // This funnel is also reachable through a flow interface, unlike the loading and technical
    // funnels, which are resolved by class.
    container.Bind<IFirstTimeUserExperienceFlow, CAnalyticsFirstTimeUserExperienceFunnel>()
        .To<CAnalyticsFirstTimeUserExperienceFunnel>()
        .AsSingle();
    container.Bind<OrvaneEngine::IHapticsService>().FromInstance(services.Haptics);
    container.Bind<CRemoteConfigAnalytics>().To<CRemoteConfigAnalytics>().AsSingle();
    // Callers know only IRemoteConfig, so the source of the configuration can be changed on this
    // line alone.
    container.Bind<IRemoteConfig>().To<CFirebaseRemoteConfig>().AsSingle();
    // Sign-in and the communication token live in one CUserAuth under three contracts. Splitting
    // them into separate bindings could give the token provider a different object from the one
    // that signed in.
    container.Bind<CUserAuth, ICommunicationTokenProvider, IUserAuth>().To<CUserAuth>().AsSingle();
    container.Bind<OrvaneEngine::COnLowMemoryCleanup>().AsSingle().NonLazy();
    container.Bind<CFacebookAvatarGateway>().AsSingle();
    // The container cannot simply construct this class, because Configure has to be called before
    // it is handed out; GetGoogleSignIn does both. The alias below leads the interface to this
    // same binding.
    container.Bind<Tessaro::CGoogleSignIn>().FromFactory([](Platform::CContainer&) { return GetGoogleSignIn(); });
    container.Bind<Tessaro::IAppleSignIn>().To<Tessaro::CAppleSignIn>().AsSingle();
    // Neither the editor nor iOS exists here, so the store's own sign-in always answers.
    container.BindAlias<Tessaro::IGoogleSignIn, Tessaro::CGoogleSignIn>();
    container.Bind<CFacebookAvatarProvider>().AsSingle();
    container.Bind<CNotificationFactory>().AsSingle();
    // The notifications' small icon is the game's light blue.
    CPlatformNotificationsInstallerExtension::Install(container, services.PlatformNotifications, services.NotificationNameParser,
                                                      Platform::SColor(0.1f, 0.58f, 1.0f, 1.0f));
    // Purchases, offers and the recovery of failed purchases are built up front, whereas the
    // pending claims are made when one of their users asks for them.
    container.Bind<CUserPurchasesProvider>().AsSingle().NonLazy();
    container.Bind<CUserOfferProvider>().AsSingle().NonLazy();
    container.Bind<CPendingOfferClaims>().AsSingle();
    container.Bind<CFailedPurchaseRecoveryHandler>().AsSingle().NonLazy();
    container.Bind<CEntityAnalytics>().AsSingle().NonLazy();
    container.Bind<CAppLovinEventTracker>().AsSingle().NonLazy();
    // A player to be deleted on the server in this run starts without the uid of the account that goes.
    container.Bind<Tessaro::CAuthUidStorage>()
        .FromFactory([](Platform::CContainer& resolver)
                     { return std::make_unique<Tessaro::CAuthUidStorage>(resolver.Resolve<CServerConfig>().DeleteUser()); })
        .AsSingle();
    // The interface and the class share one service, so there is a single signed-in state to
    // consult.
    container.Bind<Tessaro::IAuthService, CAuthService>().To<CAuthService>().AsSingle();
    // Gets the data folder directly, as the container holds no binding for the bare path in this
    // method.
    InstallPurchasing(container, _settings.DataFolder);
    container.Bind<OrvaneEngine::IPricesParser>().To<OrvaneEngine::CPricesParser>().AsSingle();
}

// Makes a new object on each call and passes ownership to the caller, here the container's
// factory. It is static and uses only the WebClientId constant, so the factory lambda needs no
// installer to call it.
std::unique_ptr<Tessaro::CGoogleSignIn> CProjectInstaller::GetGoogleSignIn()
{
    auto signIn = std::make_unique<Tessaro::CGoogleSignIn>();
    // Done before the return, so no caller can receive a sign-in without its client id.
    signIn->Configure(WebClientId);
    return signIn;
}

} // namespace Morvik
