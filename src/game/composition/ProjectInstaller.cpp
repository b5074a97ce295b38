/*
 * Prepares the long-lived objects of the project and publishes them, with the classes the
 * container builds itself, in the project container. Setup stores the application and the
 * settings, then InstallBindings creates SProjectServices on its first run and binds its members
 * as instances. The server, save, service and config steps are separate methods that read the same
 * _services, so they can run only after that creation. Bindings made with FromInstance expose
 * objects that already exist, and those with AsSingle leave the building to the container.
 */
#include "game/composition/ProjectInstaller.h"

#include "platform/app/Application.h"
#include "platform/content/Template.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "engine/audio/AudioManager.h"
#include "engine/bundles/BakedBundleIndex.h"
#include "engine/cancellation/GameCtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/logging/LoggerFactory.h"
#include "engine/mapper/Mapper.h"
#include "engine/reset/AppTeardown.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/translation/Translation.h"
#include "data/net/CipherSetting.h"
#include "data/net/TcpClient.h"
#include "services/ads/IAdsManager.h"
#include "services/attribution/Singular.h"
#include "game/ads/AdsInstall.h"
#include "game/analytics/FirstTimeUserExperienceController.h"
#include "game/analytics/InternetConnectionAnalyticsHandler.h"
#include "game/analytics/MissionCompleteFunnel.h"
#include "game/analytics/MorvikGameCrashlytics.h"
#include "game/characters/CharacterModelConfigs.h"
#include "game/clock/ServerTime.h"
#include "game/composition/ConnectingScreenInstallerExtension.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/composition/ProjectServices.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/duel/GameplayModeMapper.h"
#include "game/gun/GunInstall.h"
#include "game/mission/MissionInstall.h"
#include "game/modes/ModesInstaller.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/player/UserProvider.h"
#include "game/player/info/UserNickNameGenerator.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/mapping/UserMapper.h"
#include "game/save/RemoteSavingEligibilityProvider.h"
#include "game/save/SaveCenter.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/TweenSetup.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/ITrackingStatus.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/ui/armory/parts/WeaponPartIcons.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "game/world/SceneLightProbesHandler.h"
#include "game/world/WorldInstall.h"

namespace Morvik
{

REGISTER_COMPONENT(CProjectInstaller);

namespace Detail
{

// Members are built in the order the struct declares them, not the order of this list.
// ServerConfig and DebugConfig come before SaveFolder, HttpClient and Crypter, so a build without
// one of these configs throws before LoadOrCreate is called on the data folder. LoadOrCreate is
// also told whether a save file is already there, a check made once, at this moment, with the file
// name CSaveGameHandler defines.
SProjectServices::SProjectServices(Platform::CApplication& application, const SProjectSettings& settings)
    : SceneBuilders(application.Scenes(), settings.ContentFolder),
      AnimationLibrary((settings.ContentFolder / "animation").string()),
      SaveFolder{settings.DataFolder},
      BundlePaths(OrvaneEngine::CBakedBundleIndex::BundleFolder(settings.ContentFolder), settings.DataFolder / "bundles"),
      HttpClient(settings.DataFolder / "http"),
      Crypter(ServerData::CCipherSetting::LoadOrCreate(settings.DataFolder,
                                                       std::filesystem::exists(settings.DataFolder / CSaveGameHandler::SaveFileName)))
{
    // The tables are filled in the constructor body, when all members exist, so Resources is
    // complete before InstallBindings can bind it. The content folder is needed only by the last
    // of these calls.
    FillSceneResourceConfigs(Resources);
    FillWeaponResourceConfigs(Resources);
    FillCharacterModelResourceConfigs(Resources);
    FillPlayerAvatarResourceConfigs(Resources);
    FillWeaponPartResourceConfigs(Resources);
    LoadContentResourceConfigs(Resources, settings.ContentFolder);
    // The probe asks the game server's HTTP side, so nothing leaves the machine.
    ProbeSettings.ConnectivityCheckUrl = settings.HttpBaseUrl + "/status";
    // The path is appended as it stands, so HttpBaseUrl must not end in a slash, or the result
    // would hold two. The check and the fallback page use the same route.
    ProbeSettings.FallbackPageUrl = settings.HttpBaseUrl + "/status";
}

} // namespace Detail

// Must run before InstallBindings, which dereferences the application without a check. Only the
// address is kept, so the application has to outlive this installer. A call after the first
// InstallBindings would replace the settings read there directly, such as Teardown and
// ContentFolder, but not the _services already built from the earlier ones.
void CProjectInstaller::Setup(Platform::CApplication& application, SProjectSettings settings)
{
    _application = &application;
    _settings = std::move(settings);
}

// The steps run from the application's own objects through the project's services to the classes
// the container builds. Everything bound by reference to _services or to a component of Object()
// relies on those living as long as the container uses them.
void CProjectInstaller::InstallBindings()
{
    // Built once and kept, so a second InstallBindings binds the same bus, logger and tables
    // again. If the constructor throws, _services stays null and the next call starts over.
    if (!_services)
    {
        _services = std::make_shared<Detail::SProjectServices>(*_application, _settings);
        // Inside the creation branch on purpose: the variants are added once to the fresh
        // MissionVariants, and a repeated install does not add them again.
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
    // Teardown may be null, and then neither the teardown nor the exit handler is bound, so code
    // that can run without it must treat both as optional.
    if (_settings.Teardown)
    {
        container.Bind<OrvaneEngine::IAppTeardown>().FromInstance(*_settings.Teardown);
        if (auto* exitHandler = Object().GetComponentInChildren<OrvaneEngine::CExitAppHandler>(true))
        {
            container.Bind<OrvaneEngine::IExitAppHandler, OrvaneEngine::CExitAppHandler>().FromInstance(*exitHandler);
            // The handler is an existing component and not something the container constructs, so
            // it has to be queued to receive its dependencies.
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

    // These four steps use _services without a null check, which holds because it was created
    // above.
    InstallServer(container);
    InstallSave(container);
    InstallServices(container);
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

    // One provider answers for the class and for the interface, so both kinds of caller see the
    // same status.
    container.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().To<CConnectionStatusProvider>().AsSingle();
    container.Bind<CInternetConnectionAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<CAnalyticsFirstTimeUserExperienceController>().AsSingle().NonLazy();
    container.Bind<CTweenSetup>().AsSingle().NonLazy();
    container.Bind<CMissionCompleteFunnel>().AsSingle().NonLazy();
    container.Bind<CMorvikGameCrashlytics>().AsSingle().NonLazy();
    InstallAds(container);
    // The preloaded data and the handler are the same object, built up front, so what it has
    // loaded is visible through either contract.
    container.Bind<CUserDataHandler, IPreloadedUserData>().To<CUserDataHandler>().AsSingle().NonLazy();
    container.Bind<CUserProvider>().To<CUserProvider>().AsSingle();
    container.Bind<CSaveCenter>().To<CSaveCenter>().AsSingle().NonLazy();
    container.Bind<CRemoteSavingEligibilityProvider>().AsSingle().NonLazy();
    container.Bind<CSceneLightProbesHandler>().AsSingle().NonLazy();
    InstallGameplayConfig(container, _settings.ContentFolder);
    InstallGunAudioBank(container, _settings.ContentFolder);
    // This call and the next do not take the container. They act at once, during the install,
    // instead of when something is resolved, and they run again with every InstallBindings.
    CUserNickNameGenerator::Load(_settings.ContentFolder);
    InstallPhysicsLayers();
    CConnectingScreenInstallerExtension::InstallLoadingScreen(container);
    CConnectingScreenInstallerExtension::InstallDataToServerHandlers(container);
}

} // namespace Morvik
