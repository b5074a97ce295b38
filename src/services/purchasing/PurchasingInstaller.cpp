/*
 * Registers the purchasing classes in the container, as singles except for the debugger, which is
 * an instance the caller supplies. The smaller set leaves the simple products and the subscription
 * verifier unbound, and the larger one adds empty versions of both. A game therefore calls one of
 * the two methods, not both.
 */
#include "services/purchasing/PurchasingInstaller.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/services/Crashlytics.h"
#include "services/attribution/Singular.h"
#include "services/purchasing/EmptyProductSubscriptionVerifier.h"
#include "services/purchasing/EmptySimpleProductsProvider.h"
#include "services/purchasing/LinkedPurchaseHandler.h"
#include "services/purchasing/PurchaseValidator.h"
#include "services/purchasing/Purchasing.h"
#include "services/purchasing/PurchasingAnalytics.h"
#include "services/purchasing/RunningPurchaseHandler.h"
#include "services/purchasing/SimplePurchaseHandler.h"
#include "services/purchasing/StoreController.h"

namespace Tessaro
{

void CPurchasingInstaller::InstallSimplePurchasing(Platform::CContainer& container, IPurchaseDebugger& debugger)
{
    container.Bind<CPurchasingAnalytics>().AsSingle();
    container.Bind<CStoreController>().AsSingle();
    container.Bind<CRunningPurchaseHandler>().AsSingle();
    // The class and its interface share one binding, so users of either reach the same purchase
    // state.
    container.Bind<CPurchasing, IPurchasing>().To<CPurchasing>().AsSingle();
    container.Bind<CLinkedPurchaseHandler>().AsSingle();
    container.Bind<CSimplePurchaseHandler>().AsSingle();
    container.Bind<IPurchaseDebugger>().FromInstance(debugger);
}

void CPurchasingInstaller::InstallPurchasing(Platform::CContainer& container, IPurchaseDebugger& debugger)
{
    // Runs the smaller set first; the two bindings below fill exactly what it leaves to the game.
    InstallSimplePurchasing(container, debugger);
    container.Bind<ISimpleProductsProvider>().To<CEmptySimpleProductsProvider>().AsSingle();
    container.Bind<IProductSubscriptionVerifier>().To<CEmptyProductSubscriptionVerifier>().AsSingle();
}

} // namespace Tessaro
