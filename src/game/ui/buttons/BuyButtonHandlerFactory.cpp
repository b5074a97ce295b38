/*
 * Builds the click handler behind a buy button. Each method takes the services from the container,
 * constructs a handler of one concrete type, passes the button's own data through Init and returns
 * it behind the common interface. Init runs before the handler leaves the factory, so a caller
 * cannot press one that has no price visual, offer or placement yet.
 */
#include "game/ui/buttons/BuyButtonHandlerFactory.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/IMenuManager.h"
#include "engine/translation/ITranslation.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/purchases/SubscriptionPrices.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/buttons/BuyButtonAdHandler.h"
#include "game/ui/buttons/BuyButtonEntityHandler.h"
#include "game/ui/buttons/BuyButtonOfferHandler.h"

namespace Morvik
{

using namespace Platform;

std::shared_ptr<IBuyButtonHandler> CBuyButtonHandlerFactory::CreateAdHandler(ServerData::EAdPlacement placement, EAdUnit adUnit)
{
    // The menu manager is optional, hence TryResolve; the bus and the skip manager go through
    // Resolve and are required.
    auto handler =
        std::make_shared<CBuyButtonAdHandler>(_container.Resolve<OrvaneEngine::IEventBus>(), _container.Resolve<CSkipItsManager>(),
                                              _container.TryResolve<OrvaneEngine::IMenuManager>());
    handler->Init(placement, adUnit);
    return handler;
}

std::shared_ptr<IBuyButtonHandler> CBuyButtonHandlerFactory::CreateEntityHandler(CUiChargeablePriceVisual& chargeablePriceVisual)
{
    // The buy-currency action stays empty here; the button sets it later, once it has found this
    // handler by its concrete type.
    auto handler = std::make_shared<CBuyButtonEntityHandler>(_container.Resolve<CUser>(), _container.Resolve<OrvaneEngine::IEventBus>());
    handler->Init(chargeablePriceVisual);
    return handler;
}

std::shared_ptr<IBuyButtonHandler> CBuyButtonHandlerFactory::CreateOfferHandler(
    std::shared_ptr<IOffer> offer, std::vector<CRewardWithVisualSource> particleSources, CUiChargeablePriceVisual& chargeablePriceVisual,
    ServerData::EEntityModificationSource modificationSource, EGotoDataSource goToSource, std::function<std::string()> shownName)
{
    // The handler keeps all eleven services as references, so they must outlive any flow that
    // still holds it.
    auto handler = std::make_shared<CBuyButtonOfferHandler>(
        _container.Resolve<CSubscriptionPrices>(), _container.Resolve<COfferClaimHandler>(), _container.Resolve<CConnectionStatus>(),
        _container.Resolve<IGameModeManager>(), _container.Resolve<OrvaneEngine::CEventSystem>(),
        _container.Resolve<ServerData::CBaseInAppPrices>(), _container.Resolve<OrvaneEngine::ITranslation>(),
        _container.Resolve<Tessaro::IPurchasing>(), _container.Resolve<IServerTime>(), _container.Resolve<OrvaneEngine::IEventBus>(),
        _container.Resolve<CUser>());
    // The offer is shared with the handler, while the price visual is only referred to.
    handler->Init(std::move(offer), std::move(particleSources), chargeablePriceVisual, modificationSource, goToSource,
                  std::move(shownName));
    return handler;
}

} // namespace Morvik
