#include "game/composition/ProjectInstaller.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/app/Application.h"
#include "platform/content/Template.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "engine/audio/AudioManager.h"
#include "engine/build/ConfigVersion.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/bundles/BakedBundleIndex.h"
#include "engine/cancellation/GameCtsProvider.h"
#include "engine/configs/ScriptableSingleton.h"
#include "engine/events/RootEventBus.h"
#include "engine/images/ImageDecoder.h"
#include "engine/input/EventSystem.h"
#include "engine/logging/Logger.h"
#include "engine/logging/LoggerFactory.h"
#include "engine/mapper/Mapper.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/nickname/BadWordsFilter.h"
#include "engine/nickname/NickNameValidator.h"
#include "engine/prices/PricesParser.h"
#include "engine/reset/AppTeardown.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/services/Crashlytics.h"
#include "engine/services/OnLowMemoryCleanup.h"
#include "engine/services/TextResourceReader.h"
#include "engine/threading/TickableMainThreadActionsQueue.h"
#include "engine/translation/Translation.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "data/features/characters/CharactersConfig.h"
#include "data/features/chestroom/ChestRoomConfig.h"
#include "data/features/contracts/ContractsConfig.h"
#include "data/features/design/SurveyConfig.h"
#include "data/features/diorama/DioramaConfig.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/missions/MissionVariants.h"
#include "data/net/CipherSetting.h"
#include "data/net/ClientEndPoints.h"
#include "data/net/EncryptedTcpDataPacker.h"
#include "data/net/JsonSerializer.h"
#include "data/net/PacketHeader.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpCrypter.h"
#include "data/net/TcpEndPoint.h"
#include "data/net/ZipProvider.h"
#include "data/values/store/BubbleOfferConfig.h"
#include "data/values/store/ShopSpecialOffersConfig.h"
#include "services/ads/IAdsManager.h"
#include "services/attribution/Singular.h"
#include "services/auth/AppleSignIn.h"
#include "services/auth/AuthService.h"
#include "services/auth/AuthUidStorage.h"
#include "services/auth/FacebookService.h"
#include "services/auth/GoogleSignIn.h"
#include "services/crosspromo/CrossPromoStateService.h"
#include "services/haptics/PlatformHaptics.h"
#include "services/local/LocalServicesInstaller.h"
#include "services/platform/AdvertisingIdProvider.h"
#include "services/platform/DeviceIdentifier.h"
#include "services/purchasing/PurchaseDebugger.h"
#include "services/purchasing/PurchasingProductsProvider.h"
#include "game/account/AuthService.h"
#include "game/ads/AdsInstall.h"
#include "game/ads/AppLovinEventTracker.h"
#include "game/analytics/EntityAnalytics.h"
#include "game/analytics/FirstTimeUserExperienceController.h"
#include "game/analytics/InternetConnectionAnalyticsHandler.h"
#include "game/analytics/MissionCompleteFunnel.h"
#include "game/analytics/MorvikGameCrashlytics.h"
#include "game/characters/CharacterModelConfigs.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/composition/BalanceTables.h"
#include "game/composition/ConnectingScreenInstallerExtension.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/FirebaseRemoteConfig.h"
#include "game/config/remote/RemoteConfigAnalytics.h"
#include "game/config/remote/WeaponReplacementsConfig.h"
#include "game/crosspromo/CrossPromoAnalytics.h"
#include "game/crosspromo/CrossPromoClaimService.h"
#include "game/crosspromo/CrossPromoEnlistmentClaimService.h"
#include "game/crosspromo/CrossPromoLinkService.h"
#include "game/crosspromo/CrossPromoPayloadStorage.h"
#include "game/crosspromo/CrossPromoPopupTrigger.h"
#include "game/crosspromo/CrossPromoPromotedPopupTrigger.h"
#include "game/crosspromo/CrossPromoRefreshTrigger.h"
#include "game/crosspromo/CrossPromoRegistrationService.h"
#include "game/crosspromo/CrossPromoRewardSpriteResolver.h"
#include "game/crosspromo/CrossPromoSettingsProvider.h"
#include "game/crosspromo/CrossPromoWeaponProvider.h"
#include "game/crosspromo/DeepLinkProcessor.h"
#include "game/crosspromo/SingularDeepLinkAdapter.h"
#include "game/duel/GameplayModeMapper.h"
#include "game/gun/GunInstall.h"
#include "game/mission/MissionInstall.h"
#include "game/modes/ModesInstaller.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/notifications/MorvikNotificationNameParser.h"
#include "game/notifications/NotificationFactory.h"
#include "game/notifications/PlatformNotifications.h"
#include "game/notifications/PlatformNotificationsInstallerExtension.h"
#include "game/player/EntityMapper.h"
#include "game/player/UserMapper.h"
#include "game/player/UserProvider.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/avatars/FacebookAvatarProvider.h"
#include "game/player/info/UserNickNameGenerator.h"
#include "game/player/purchases/FailedPurchaseRecoveryHandler.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/UserOfferProvider.h"
#include "game/player/purchases/UserPurchasesProvider.h"
#include "game/pools/ItemTemplatePool.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/AttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/save/AutoSaver.h"
#include "game/save/RemoteSavingEligibilityProvider.h"
#include "game/save/SaveCenter.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveVersionHandler.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/TweenSetup.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/FirstConnectionHandler.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/sync/account/AccountDeletionHandler.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/account/DebugUserDeletionHandler.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/DeviceDataDtoProvider.h"
#include "game/sync/connection/NetworkConnectionChecker.h"
#include "game/sync/connection/ServerConnectionHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitsDispatcher.h"
#include "game/sync/hits/ServerClient.h"
#include "game/sync/hits/ServerErrorHandler.h"
#include "game/ui/armory/parts/WeaponPartIcons.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "game/world/SceneLightProbesHandler.h"
#include "game/world/WorldInstall.h"

namespace Morvik
{

REGISTER_COMPONENT(CProjectInstaller);
REGISTER_COMPONENT(CProjectInfrastructureInstaller);

namespace Detail
{

/// One of the build's configs, which every reader uses without a check, so a build without it does not start.
template <class TConfig>
std::shared_ptr<TConfig> RequireBuildConfig()
{
    auto config = OrvaneEngine::CScriptableSingleton<TConfig>::Instance();
    if (!config)
    {
        throw std::runtime_error("The build's " + std::string(TConfig::AssetPath.FileName) + " is missing from the settings.");
    }
    return config;
}

/// The project's plain services that the container does not build: the tables, the bus and the scene sources.
struct SProjectServices
{
    explicit SProjectServices(Platform::CApplication& application, const SProjectSettings& settings)
        : SceneBuilders(application.Scenes(), settings.ContentFolder),
          AnimationLibrary((settings.ContentFolder / "animation").string()),
          SaveFolder{settings.DataFolder},
          BundlePaths(OrvaneEngine::CBakedBundleIndex::BundleFolder(settings.ContentFolder), settings.DataFolder / "bundles"),
          HttpClient(settings.DataFolder / "http"),
          Crypter(ServerData::CCipherSetting::LoadOrCreate(settings.DataFolder,
                                                           std::filesystem::exists(settings.DataFolder / CSaveGameHandler::SaveFileName)))
    {
        FillSceneResourceConfigs(Resources);
        FillWeaponResourceConfigs(Resources);
        FillCharacterModelResourceConfigs(Resources);
        FillPlayerAvatarResourceConfigs(Resources);
        FillWeaponPartResourceConfigs(Resources);
        LoadContentResourceConfigs(Resources, settings.ContentFolder);
        // The probe asks the game server's HTTP side, so nothing leaves the machine.
        ProbeSettings.ConnectivityCheckUrl = settings.HttpBaseUrl + "/status";
        ProbeSettings.FallbackPageUrl = settings.HttpBaseUrl + "/status";
    }

    OrvaneEngine::CRootEventBus RootEventBus;
    CSceneBuilders SceneBuilders;
    /// Clips and animator graphs, read once each, for every animator of the game.
    Platform::CAnimationLibrary AnimationLibrary;
    CResourceConfigs Resources;
    CWeaponReplacementsConfig Replacements;
    std::shared_ptr<CServerConfig> ServerConfig = RequireBuildConfig<CServerConfig>();
    std::shared_ptr<CDebugConfig> DebugConfig = RequireBuildConfig<CDebugConfig>();
    CSaveFolder SaveFolder;
    OrvaneEngine::CAssetBundlePaths BundlePaths;
    Platform::CHttpClient HttpClient;
    OrvaneEngine::CImageDecoder ImageDecoder;
    OrvaneEngine::CLogger Logger;
    ServerData::CTcpCrypter Crypter;
    SBalanceTables Tables;
    ServerData::CMissionVariants MissionVariants;
    ServerData::CCharactersConfig Characters;
    Tessaro::CPlatformHaptics Haptics;
    OrvaneEngine::SInternetProbeSettings ProbeSettings;
    CPlatformNotifications PlatformNotifications;
    CMorvikNotificationNameParser NotificationNameParser;
};

} // namespace Detail

void CProjectInstaller::Setup(Platform::CApplication& application, SProjectSettings settings)
{
    _application = &application;
    _settings = std::move(settings);
}

void CProjectInstaller::InstallBindings()
{
    if (!_services)
    {
        _services = std::make_shared<Detail::SProjectServices>(*_application, _settings);
        if (_settings.ProvingGrounds)
        {
            _services->MissionVariants.AddProvingGrounds();
        }
    }
    auto& services = *_services;
    auto& container = Container();
    container.Bind<Platform::CApplication>().FromInstance(*_application);
    container.Bind<Platform::CInputSystem>().FromInstance(_application->Input());
    container.Bind<Platform::CGraphicsQuality>().FromInstance(_application->Quality());
    container.Bind<Platform::CAnimationLibrary>().FromInstance(services.AnimationLibrary);
    container.Bind<Platform::CRenderer>().FromInstance(_application->Renderer());

    // Engine-library objects on the project's own object.
    container.Bind<OrvaneEngine::CEventSystem>().FromInstance(Object().RequireComponent<OrvaneEngine::CEventSystem>());
    if (_settings.Teardown)
    {
        container.Bind<OrvaneEngine::IAppTeardown>().FromInstance(*_settings.Teardown);
        if (auto* exitHandler = Object().GetComponentInChildren<OrvaneEngine::CExitAppHandler>(true))
        {
            container.Bind<OrvaneEngine::IExitAppHandler, OrvaneEngine::CExitAppHandler>().FromInstance(*exitHandler);
            Context().QueueForInject(*exitHandler);
        }
    }
    container.Bind<OrvaneEngine::ICtsProvider>().FromInstance(Object().RequireComponent<OrvaneEngine::CGameCtsProvider>());
    container.Bind<OrvaneEngine::IAudioManager>().FromInstance(Object().RequireComponent<OrvaneEngine::CAudioManager>());

    // Scenes and bundles.
    container.Bind<OrvaneEngine::ILogger>().FromInstance(services.Logger);
    container.Bind<OrvaneEngine::CAssetBundlePaths>().FromInstance(services.BundlePaths);
    container.Bind<Platform::CHttpClient>().FromInstance(services.HttpClient);
    container.Bind<OrvaneEngine::IImageDecoder>().FromInstance(services.ImageDecoder);
    InstallSceneManagement(container, services.SceneBuilders, Object().RequireComponent<CMorvikBundleManager>());

    InstallServer(container);
    InstallSave(container);
    InstallServices(container);

    // Configs.
    container.Bind<CResourceConfigs>().FromInstance(services.Resources);
    container.Bind<CWeaponReplacementsConfig>().FromInstance(services.Replacements);
    // The mission items' default templates: the shipped missions place none yet, so the list starts empty.
    container.Bind<CDefaultItemTemplatesConfig>().AsSingle();
    container.Bind<CWeaponReplacementsConfigBase>().FromInstance(services.Replacements);
    container.Bind<CServerConfig>().FromInstance(*services.ServerConfig);
    container.Bind<CDebugConfig>().FromInstance(*services.DebugConfig);
    services.Tables.BindTo(container);
    container.Bind<ServerData::CMissionVariants>().FromInstance(services.MissionVariants);
    container.Bind<ServerData::CScopeZoomConfig>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CScopeZoomConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CChestRoomConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CChestRoomConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CContractsConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CContractsConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CDioramaConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CDioramaConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CCharactersConfigBase>().FromInstance(services.Characters);
    container.Bind<ServerData::CCharactersConfig>().FromInstance(services.Characters);
    InstallConfigs(container);

    // The event bus: one root, under both contracts.
    container.Bind<OrvaneEngine::CRootEventBus, OrvaneEngine::IEventBus>().FromInstance(services.RootEventBus);

    // Translation.
    container.Bind<OrvaneEngine::ITranslation>().FromInstance(*OrvaneEngine::CTranslation::Instance());
    container.Bind<CTranslationProvider>().AsSingle();

    // Logging and mapping.
    container.Bind<OrvaneEngine::ILoggerFactory>().To<OrvaneEngine::CLoggerFactory>().AsSingle();
    container.Bind<OrvaneEngine::IMapper>().To<OrvaneEngine::CMapper>().AsSingle();
    // Registered once for the whole run, so a rebuilt main scene finds every conversion as it was.
    container.Bind<CEntityMapper>().AsSingle().NonLazy();
    container.Bind<CUserMapper>().AsSingle().NonLazy();
    // The duel's opponents from the server and the player's own run back to it.
    container.Bind<CGameplayModeMapper>().AsSingle().NonLazy();

    container.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().To<CConnectionStatusProvider>().AsSingle();
    container.Bind<CInternetConnectionAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<CAnalyticsFirstTimeUserExperienceController>().AsSingle().NonLazy();
    container.Bind<CTweenSetup>().AsSingle().NonLazy();
    container.Bind<CMissionCompleteFunnel>().AsSingle().NonLazy();
    container.Bind<CMorvikGameCrashlytics>().AsSingle().NonLazy();
    InstallAds(container);
    container.Bind<CUserDataHandler, IPreloadedUserData>().To<CUserDataHandler>().AsSingle().NonLazy();
    container.Bind<CUserProvider>().To<CUserProvider>().AsSingle();
    container.Bind<CSaveCenter>().To<CSaveCenter>().AsSingle().NonLazy();
    container.Bind<CRemoteSavingEligibilityProvider>().AsSingle().NonLazy();
    container.Bind<CSceneLightProbesHandler>().AsSingle().NonLazy();
    InstallGameplayConfig(container, _settings.ContentFolder);
    InstallGunAudioBank(container, _settings.ContentFolder);
    CUserNickNameGenerator::Load(_settings.ContentFolder);
    InstallPhysicsLayers();
    CConnectingScreenInstallerExtension::InstallLoadingScreen(container);
    CConnectingScreenInstallerExtension::InstallDataToServerHandlers(container);
}

void CProjectInstaller::InstallServer(Platform::CContainer& container)
{
    auto& services = *_services;
    // One connection at a time, 15 s to answer unless the build waits as good as forever.
    container.Bind<ServerData::ITcpConnectionRules>().FromFactory(
        [ignoreTimeout = services.ServerConfig->IgnoreHitTimeoutTime()](Platform::CContainer&)
        { return std::make_unique<ServerData::CTcpConnectionRules>(ServerData::MakeTcpConnectionRules(ignoreTimeout)); });
    container.Bind<ServerData::IMaxConcurrentConnectionProvider>().FromFactory(
        [](Platform::CContainer&) { return std::make_unique<ServerData::CMaxConcurrentConnectionProvider>(1); });
    container.Bind<ServerData::CTcpEndPoint>().AsSingle();
    container.Bind<ServerData::ITcpClient>().FromFactory(
        [](Platform::CContainer& c)
        {
            return std::make_unique<ServerData::CTcpClientMorvikGame>(
                c.Resolve<ServerData::IMaxConcurrentConnectionProvider>(), c.Resolve<ServerData::ITcpConnectionRules>(),
                c.Resolve<ServerData::ITcpDataConvertor>(), c.Resolve<ServerData::CTcpEndPoint>(), c.Resolve<OrvaneEngine::ICrashlytics>());
        });
    container.Bind<ServerData::ITcpDataPacker>().To<ServerData::CEncryptedTcpDataPacker>().AsSingle();
    container.Bind<ServerData::ITcpDataConvertor>().To<ServerData::CJsonSerializer>().AsSingle();
    container.Bind<ServerData::IZipProvider>().To<ServerData::CZipProvider>().AsSingle();
    container.Bind<CHitBuilder>().AsSingle();
    container.Bind<CDebugUserDeletionHandler>().AsSingle();
    container.Bind<OrvaneEngine::IMainThreadActionsQueue>().To<OrvaneEngine::CTickableMainThreadActionsQueue>().AsSingle();
    container.Bind<OrvaneEngine::ITextFileReader>().FromFactory([folder = _settings.ContentFolder](Platform::CContainer&)
                                                                { return std::make_unique<OrvaneEngine::CTextResourceReader>(folder); });
    // Player-chosen names pass the bad-words filter and the length and character rules.
    container.Bind<OrvaneEngine::CBadWordsFilter>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<OrvaneEngine::CBadWordsFilter>(c.Resolve<OrvaneEngine::ITextFileReader>()); })
        .AsSingle();
    container.Bind<OrvaneEngine::INickNameValidator>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<OrvaneEngine::CNickNameValidator>(3, 16, c.Resolve<OrvaneEngine::CBadWordsFilter>()); })
        .AsSingle();
    container.Bind<IAssignedServerInstanceProvider>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<CAssignedServerInstanceProvider>(c.TryResolve<OrvaneEngine::ITextFileReader>()); })
        .AsSingle();
    container.Bind<ServerData::CClientEndPoints>().FromFactory([](Platform::CContainer&)
                                                               { return std::make_unique<ServerData::CClientEndPoints>(); });
}

void CProjectInstaller::InstallSave(Platform::CContainer& container)
{
    auto& services = *_services;
    container.Bind<CSaveFolder>().FromInstance(services.SaveFolder);
    container.Bind<ServerData::ITcpCrypter>().FromInstance(services.Crypter);
    container.Bind<CAutoSaver>().To<CAutoSaver>().AsSingle().NonLazy();
    container.Bind<CSaveGameHandler>().To<CSaveGameHandler>().AsSingle();
    container.Bind<CSaveVersionHandler>().To<CSaveVersionHandler>().AsSingle();
    container.Bind<CAccountDeletionHandler>().AsSingle().NonLazy();
}

void CProjectInstaller::InstallServices(Platform::CContainer& container)
{
    auto& services = *_services;
    Tessaro::InstallLocalServices(container, {_settings.DataFolder, _settings.HttpBaseUrl});
    container.Bind<OrvaneEngine::SInternetProbeSettings>().FromInstance(services.ProbeSettings);
    container.Bind<OrvaneEngine::CInternetReachabilityChecker>().AsSingle();
    container.Bind<CConnectionStatus>().AsSingle().NonLazy();
    container.Bind<CPrivacyPolicyHandler>().AsSingle();
    container.Bind<CAttHandler, ITrackingStatus>().To<CAttHandler>().AsSingle();
    container.Bind<CAppAttHandler>().AsSingle().NonLazy();
    container.Bind<CAnalyticsLoadingFunnel>().AsSingle();
    container.Bind<CAnalyticsTechnicalFunnel>().AsSingle();
    container.Bind<IFirstTimeUserExperienceFlow, CAnalyticsFirstTimeUserExperienceFunnel>()
        .To<CAnalyticsFirstTimeUserExperienceFunnel>()
        .AsSingle();
    container.Bind<OrvaneEngine::IHapticsService>().FromInstance(services.Haptics);
    container.Bind<CRemoteConfigAnalytics>().To<CRemoteConfigAnalytics>().AsSingle();
    container.Bind<IRemoteConfig>().To<CFirebaseRemoteConfig>().AsSingle();
    container.Bind<CUserAuth, ICommunicationTokenProvider, IUserAuth>().To<CUserAuth>().AsSingle();
    container.Bind<OrvaneEngine::COnLowMemoryCleanup>().AsSingle().NonLazy();
    container.Bind<CFacebookAvatarGateway>().AsSingle();
    container.Bind<Tessaro::CGoogleSignIn>().FromFactory([](Platform::CContainer&) { return GetGoogleSignIn(); });
    container.Bind<Tessaro::IAppleSignIn>().To<Tessaro::CAppleSignIn>().AsSingle();
    // Neither the editor nor iOS exists here, so the store's own sign-in always answers.
    container.BindAlias<Tessaro::IGoogleSignIn, Tessaro::CGoogleSignIn>();
    container.Bind<CFacebookAvatarProvider>().AsSingle();
    container.Bind<CNotificationFactory>().AsSingle();
    // The notifications' small icon is the game's light blue.
    CPlatformNotificationsInstallerExtension::Install(container, services.PlatformNotifications, services.NotificationNameParser,
                                                      Platform::SColor(0.1f, 0.58f, 1.0f, 1.0f));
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
    container.Bind<Tessaro::IAuthService, CAuthService>().To<CAuthService>().AsSingle();
    container.Bind<Tessaro::CPurchaseDebugger>().AsSingle();
    container.Bind<Tessaro::IPurchasingProductsProvider, Tessaro::ISimpleProductsProvider>()
        .To<Tessaro::CPurchasingProductsProvider>()
        .AsSingle();
    container.Bind<OrvaneEngine::IPricesParser>().To<OrvaneEngine::CPricesParser>().AsSingle();
}

void CProjectInstaller::InstallConfigs(Platform::CContainer& container)
{
    container.Bind<ServerData::CShopSpecialOffersConfig>().AsSingle();
    container.Bind<ServerData::CBubbleOfferConfig>().AsSingle();
    container.Bind<ServerData::CLuckyWheelsConfig>().AsSingle();
    container.Bind<ServerData::CSurveyConfig>().AsSingle();
}

std::unique_ptr<Tessaro::CGoogleSignIn> CProjectInstaller::GetGoogleSignIn()
{
    auto signIn = std::make_unique<Tessaro::CGoogleSignIn>();
    signIn->Configure(WebClientId);
    return signIn;
}

void CProjectInfrastructureInstaller::InstallBindings()
{
    auto& container = Container();
    OrvaneEngine::InstallVersionProvider(container);
    container.Bind<CServerErrorHandler>().AsSingle();
    container.Bind<CServerClient>().AsSingle().NonLazy();
    container.Bind<CHitsDispatcher, IHitDispatcher>().To<CHitsDispatcher>().AsSingle().NonLazy();
    container.Bind<IServerTime, CServerTime>().To<CServerTime>().AsSingle();
    container.Bind<ILocalTime>().To<CLocalTime>().AsSingle();
    container.Bind<CDeviceDataDtoProvider>().AsSingle();
    container.Bind<CServerConnectionHandler>().AsSingle();
    container.Bind<CServerPingHandler>().AsSingle();
    container.Bind<CFirstConnectionHandler>().AsSingle().NonLazy();
    container.Bind<CNetworkConnectionChecker>().AsSingle().NonLazy();

    // Cross-promotion and deep links.
    container.Bind<CCrossPromoPayloadStorage>().AsSingle();
    container.Bind<CCrossPromoRefreshTrigger>().AsSingle().NonLazy();
    container.Bind<CCrossPromoClaimService>().AsSingle();
    container.Bind<CCrossPromoEnlistmentClaimService>().AsSingle();
    container.Bind<CCrossPromoLinkService>().AsSingle();
    container.Bind<CCrossPromoRewardSpriteResolver>().AsSingle();
    container.Bind<CCrossPromoWeaponProvider>().AsSingle();
    container.Bind<CCrossPromoSettingsProvider>().AsSingle();
    container.Bind<CDeepLinkProcessor>().AsSingle();
    container.Bind<CSingularDeepLinkAdapter>().AsSingle().NonLazy();
    container.Bind<CCrossPromoRegistrationService>().AsSingle().NonLazy();
    container.Bind<CCrossPromoPopupTrigger>().AsSingle().NonLazy();
    container.Bind<CCrossPromoPromotedPopupTrigger>().AsSingle().NonLazy();
    container.Bind<CCrossPromoAnalytics>().AsSingle().NonLazy();
}

} // namespace Morvik
