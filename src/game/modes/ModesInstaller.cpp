/*
 * Registers the scene services and the bundle manager in the container it is given. The scene
 * builders and the bundle manager already exist and are bound as instances, while the other three
 * are bound by type as singles. Where a class is bound under several contracts in one call, each
 * contract has to lead to the same object, because its users share state through it.
 */
#include "game/modes/ModesInstaller.h"

#include "platform/di/Container.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/services/Analytics.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/missions/MissionVariants.h"
#include "game/config/ResourceConfigs.h"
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
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/modes/bundles/RequiredBundlesProvider.h"
#include "game/modes/scenes/SceneActivationAwaiter.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/modes/scenes/SceneManager.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/DebugConsoleHook.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

void InstallSceneManagement(Platform::CContainer& container, CSceneBuilders& sceneBuilders, CMorvikBundleManager& bundleManager)
{
    container.Bind<CSceneBuilders>().FromInstance(sceneBuilders);
    // Bound under its own type as well, because SetWaitingScreen is not part of IWaitingScreen.
    // With two separate objects, a screen set on one would never be shown through the other.
    container.Bind<OrvaneEngine::IWaitingScreen, CWaitingScreenProvider>().To<CWaitingScreenProvider>().AsSingle();
    container.Bind<CSceneManager>().To<CSceneManager>().AsSingle();
    container.Bind<ISceneActivationAwaiter>().To<CSceneActivationAwaiter>().AsSingle();
    // CBundleDownloader takes the first two contracts as separate references: it downloads through
    // one and loads through the other, so both must reach this one manager.
    container.Bind<OrvaneEngine::IBundleManager, IMorvikBundleManager, CMorvikBundleManager>().FromInstance(bundleManager);
}

} // namespace Morvik
