/*
 * Records which class answers for which type when the boot, the game loader and the data sending
 * are put together. The three functions fill whatever container they are handed and resolve
 * nothing themselves. Three lifetimes matter here: a transient binding makes a new object for
 * every request, a single one makes one object on first need and then shares it, and a single
 * non-lazy one is made by the container without waiting for a request. Changing a lifetime
 * therefore changes when a service starts or who shares its state, though every user still
 * compiles.
 */
#include "game/composition/ConnectingScreenInstallerExtension.h"

#include "platform/di/Container.h"
#include "platform/render/GraphicsQuality.h"
#include "engine/build/ConfigVersion.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/mapper/Mapper.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/services/Analytics.h"
#include "engine/services/Crashlytics.h"
#include "engine/threading/MainThreadActionsQueue.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionVariants.h"
#include "services/attribution/Singular.h"
#include "services/auth/AuthService.h"
#include "services/auth/FacebookService.h"
#include "services/cloud/FirebaseInstallationHandler.h"
#include "services/cloud/RemoteDatabase.h"
#include "services/crash/CrashlyticsKeys.h"
#include "services/crosspromo/CrossPromoStateService.h"
#include "services/notifications/Messaging.h"
#include "services/notifications/NotificationPermissionHandler.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/InitialGameModeLoader.h"
#include "game/modes/WaitingScreenProvider.h"
#include "game/modes/bundles/BackgroundBundlesHandler.h"
#include "game/modes/bundles/BundleBackgroundDownloader.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"
#include "game/modes/bundles/BundleDownloader.h"
#include "game/modes/bundles/MissingContentFault.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/modes/bundles/RequiredBundlesProvider.h"
#include "game/modes/scenes/SceneActivationAwaiter.h"
#include "game/modes/scenes/SceneManager.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/save/SaveCenter.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/PersistentSprites.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/DebugConsoleHook.h"
#include "game/shell/boot/FetchSavedDataHandler.h"
#include "game/shell/boot/InternetReachabilityThread.h"
#include "game/shell/boot/SaveLoaderThread.h"
#include "game/shell/boot/ServerConnectionStatusUtils.h"
#include "game/shell/boot/ServerConnectionThread.h"
#include "game/shell/boot/ServerEndpointInitThread.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/shell/boot/ServiceConnectionThread.h"
#include "game/shell/lifecycle/RestartGameHandler.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "game/sync/DataSyncController.h"
#include "game/sync/ModifiedDataBatchHandler.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/account/DebugUserDeletionHandler.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/DeviceDataDtoProvider.h"
#include "game/sync/connection/MigrationHandler.h"
#include "game/sync/connection/ServerConnectionHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"
#include "game/sync/hits/ServerClient.h"

namespace Morvik
{

void CConnectingScreenInstallerExtension::InstallLoadingScreen(Platform::CContainer& container)
{
    // Two requests for one of the six transient types give two objects, so a second run does not
    // meet state left by the first. Anything that has to be remembered between runs belongs in a
    // single binding, like those that follow.
    container.Bind<CServerConnectionStatusUtils>().AsTransient();
    container.Bind<CInternetReachabilityThread>().AsTransient();
    container.Bind<CServerConnectionThread>().AsTransient();
    container.Bind<CServerEndpointInitThread>().AsTransient();
    container.Bind<CServiceConnectionThread>().AsTransient();
    container.Bind<CSaveLoaderThread>().AsTransient();
    container.Bind<CServerUserHandler>().AsSingle();
    container.Bind<CFetchSavedDataHandler>().AsSingle();
    // One binding under two types: whoever asks for the class and whoever asks for the interface
    // get the same object, so sprites kept through one are there through the other.
    container.Bind<CPersistentSprites, ISavedSpritesSource>().To<CPersistentSprites>().AsSingle();
    // Bound under the engine's interface alone, so engine code can ask for a restart without
    // knowing the game's class. A request for CRestartGameHandler itself is not answered by this
    // line.
    container.Bind<OrvaneEngine::IRestartGameHandler>().To<CRestartGameHandler>().AsSingle();
}

// Five of these are non-lazy: the game loader, the first-mode loader, the migration and the two
// background-download classes. The other six wait until something needs them, which may be one of
// those five being constructed.
void CConnectingScreenInstallerExtension::InstallGameLoader(Platform::CContainer& container)
{
    container.Bind<CRequiredBundlesProvider>().AsSingle();
    container.Bind<CMissionBundleConverter>().AsSingle();
    container.Bind<IGameLoader>().To<CGameLoader>().AsSingle().NonLazy();
    container.Bind<CDebugConsoleHook>().AsSingle();
    container.Bind<CInitialGameModeLoader, IInitialGameModeLoader>().To<CInitialGameModeLoader>().AsSingle().NonLazy();
    container.Bind<CMissingContentFault>().AsSingle();
    container.Bind<IMorvikGameBundleDownloader>().To<CBundleDownloader>().AsSingle();
    container.Bind<IBundleAnalytics>().To<CBundleDownloadAnalytics>().AsSingle();
    container.Bind<CMigrationHandler>().AsSingle().NonLazy();
    container.Bind<CBackgroundBundlesHandler>().AsSingle().NonLazy();
    // The progress interface and the downloader share one binding, so a reader of the progress
    // watches the very object that downloads. Two separate bindings would give the reader another
    // object with no download of its own.
    container.Bind<IBackgroundBundleDownloadProgress, CBundleBackgroundDownloader>().To<CBundleBackgroundDownloader>().AsSingle().NonLazy();
}

// The three handlers work without anyone holding them, so each is non-lazy; as plain singles they
// would not exist until something asked for one.
void CConnectingScreenInstallerExtension::InstallDataToServerHandlers(Platform::CContainer& container)
{
    container.Bind<CModifiedDataBatchHandler>().AsSingle().NonLazy();
    container.Bind<CUserUpdateHandler>().AsSingle().NonLazy();
    container.Bind<CDataSyncController>().AsSingle().NonLazy();
}

} // namespace Morvik
