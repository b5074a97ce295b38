#pragma once

namespace Platform
{
class CContainer;
}

namespace Tessaro
{

class IPurchaseDebugger;

/// Binds the purchasing pipeline in a container. The container must already hold the device's store (`IStore`), the
/// products (`IPurchasingProductsProvider`), the registration (`IPurchaseValidator`), analytics, attribution, crash
/// reports and the bus.
class CPurchasingInstaller final
{
public:
    /// The pipeline, its store controller, running-purchase records, analytics and both product handlers, with the
    /// given debugger, which outlives the container. The game binds its own simple products and subscription verifier.
    static void InstallSimplePurchasing(Platform::CContainer& container, IPurchaseDebugger& debugger);
    /// The same for a game that sells no subscriptions: no simple products, and no product is a subscription.
    static void InstallPurchasing(Platform::CContainer& container, IPurchaseDebugger& debugger);
};

} // namespace Tessaro
