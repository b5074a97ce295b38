/*
 * Binds the shared UI services into the container, and sets up the pieces that need more than a
 * plain binding: the greyscale material, the advert visuals taken from the resource configs, and
 * the marker components found in the scene.
 */
#include "game/ui/widgets/WidgetsInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/SceneQueries.h"
#include "platform/ui/graphics/UiMaterial.h"
#include "engine/events/EventBus.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/UserProvider.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/purchases/SubscriptionPrices.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/RewardedAdOpportunityAggregator.h"
#include "game/ui/buttons/AdsIcon.h"
#include "game/ui/buttons/BuyButtonHandlerFactory.h"
#include "game/ui/buttons/UiGlobalsConfig.h"
#include "game/ui/widgets/RootCanvas.h"

namespace Morvik
{

using namespace Platform;

namespace WidgetsInstallerDetail
{

// The greyed look a screen gives an image by naming this material: the texture's colour as its brightness alone,
// under the image's own colour.
constexpr const char* GreyscaleShade = R"(
vec4 Shade(vec4 texel, vec4 color, vec2 uv, vec2 uv1)
{
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(grey), texel.a) * color;
}
)";

} // namespace WidgetsInstallerDetail

void InstallWidgets(CContainer& container, CScene& scene)
{
    container.Bind<CBuyButtonHandlerFactory>().AsSingle();
    // NonLazy has it built up front, without waiting for the first request.
    container.Bind<CRewardedAdOpportunityAggregator>().AsSingle().NonLazy();
    container.Bind<COfferClaimHandler>().AsSingle();
    container.Bind<CSubscriptionPrices>().AsSingle();
    container.Bind<CUiGlobalsConfig>().AsSingle();
    // The temporary config only supplies the material's name, so nothing has to be resolved from
    // the container while bindings are still being added. The shade is found by that name, so
    // images must use the same one.
    CUiMaterial::Register(CUiGlobalsConfig().GrayscaleMaterial, WidgetsInstallerDetail::GreyscaleShade);
    // The interface and the concrete class share one binding, so both requests lead to the same
    // single instance.
    container.Bind<IValueEntityPriceColorProvider, CDefaultValueEntityPriceColorProvider>()
        .To<CDefaultValueEntityPriceColorProvider>()
        .AsSingle();
    // The resource configs are resolved inside the factory, when the advert visuals are built, so
    // they need not be bound before this function runs.
    container.Bind<CVisualAdsConfig>().FromFactory([](Platform::CContainer& c)
                                                   { return std::make_unique<CVisualAdsConfig>(c.Resolve<CResourceConfigs>().VisualAds); });
    // A scene without a root canvas leaves the type unbound instead of binding a null; the safe
    // area below is treated the same way.
    if (auto* canvas = FindInScene<CRootCanvas>(scene))
    {
        container.Bind<CRootCanvas>().FromInstance(*canvas);
    }
    if (auto* safeArea = FindInScene<CUiSafeArea>(scene))
    {
        container.Bind<CUiSafeArea>().FromInstance(*safeArea);
    }
}

} // namespace Morvik
