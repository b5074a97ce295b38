/*
 * Registers the ad services in two steps. The project step binds the mediation network and the ads
 * manager; the base scene step adds the canvas, tooltips, overlay, interstitial handler and
 * skip-its. The scene's canvas looks up the network bound by the project step, and the skip-it
 * manager works with the ads manager through the event bus.
 */
#include "game/ads/AdsInstall.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/audio/IAudioManager.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/logging/Logger.h"
#include "engine/menus/IWaitingScreen.h"
#include "services/ads/AdsInstaller.h"
#include "services/ads/network/ConsentSdk.h"
#include "services/ads/network/IAdsProvider.h"
#include "services/ads/network/LocalMediationSdk.h"
#include "services/ads/screen/AdTooltips.h"
#include "services/ads/screen/UiAdProcessingOverlay.h"
#include "game/ads/AdsCanvas.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialAdsHandler.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/modes/GameModeManager.h"
#include "game/player/UserProvider.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

void InstallAds(Platform::CContainer& container)
{
    // The local stand-in for the ad network; the remote key local_ads_failure ("load" or "display") makes it fail.
    container.Bind<Tessaro::IMediationSdk, Tessaro::CLocalMediationSdk>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                Tessaro::CLocalMediationSdk::SSettings settings;
                // The remote configuration is resolved once, but the key is read on each call of
                // this function, so a changed value takes effect without building the network
                // again. The captured reference requires the configuration to outlive the network.
                settings.Failure = [&remoteConfig = c.Resolve<IRemoteConfig>()]
                { return Tessaro::CLocalMediationSdk::ParseFailure(remoteConfig.GetValue(ERemoteConfigKey::LocalAdsFailure).StringValue); };
                return std::make_unique<Tessaro::CLocalMediationSdk>(std::move(settings));
            })
        .AsSingle();
    Tessaro::CAdsInstaller::InstallBindings<CAdsManager>(container);
}

void InstallAdsBaseScene(Platform::CContainer& container, Platform::CScene& scene)
{
    // Created at once and captured by reference, while the factory runs later; the object must
    // still exist when the canvas is built.
    auto& parent = scene.CreateObject("Ads");
    container.Bind<CAdsCanvas>()
        .FromFactory(
            [&parent](Platform::CContainer& c)
            {
                // TryResolve lets the canvas be built without a local network. It then holds an
                // empty reference, which it checks before each use.
                return std::make_unique<CAdsCanvas>(
                    c.Resolve<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>(), parent, c.Resolve<OrvaneEngine::ILogger>(),
                    c.Resolve<OrvaneEngine::IBundleManager>(),
                    Platform::CServiceRef<Tessaro::CLocalMediationSdk>(c.TryResolve<Tessaro::CLocalMediationSdk>()));
            })
        .AsSingle()
        .NonLazy();
    Tessaro::CAdTooltipsInstaller::InstallAdTooltips(container);
    // NonLazy, as for the other scene bindings here, so that the overlay exists without waiting
    // for something to ask for it.
    container.Bind<Tessaro::CUiAdProcessingOverlay>().To<Tessaro::CUiAdProcessingOverlay>().AsSingle().NonLazy();
    container.Bind<CInterstitialAdsHandler>().To<CInterstitialAdsHandler>().AsSingle().NonLazy();
    // Every ad request first asks whether a skip-it covers it.
    container.Bind<CSkipItsManager>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                auto manager = std::make_unique<CSkipItsManager>(c.Resolve<CConnectionStatusProvider>(), c.Resolve<IRemoteConfig>(),
                                                                 c.Resolve<OrvaneEngine::IEventBus>(), c.Resolve<CUserProvider>());
                // Initialised inside the factory, so whoever resolves the manager gets it ready
                // for use.
                manager->Initialize();
                return manager;
            })
        .AsSingle()
        .NonLazy();
}

} // namespace Morvik
