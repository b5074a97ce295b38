/*
 * Binds the payment sheet's canvas as a single instance, created without waiting for a first
 * request, under a scene object made here for it.
 */
#include "game/ui/paymentsheet/PaymentSheetInstall.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/logging/Logger.h"
#include "services/purchasing/LocalStore.h"
#include "game/ui/paymentsheet/PaymentSheetCanvas.h"

namespace Morvik
{

void InstallPaymentSheet(Platform::CContainer& container, Platform::CScene& scene)
{
    auto& parent = scene.CreateObject("PaymentSheet");
    container.Bind<CPaymentSheetCanvas>()
        .FromFactory(
            [&parent](Platform::CContainer& c)
            {
                // The parent is captured by reference, so the scene object has to outlive the
                // factory's run. Only the store is looked up with TryResolve, so a container
                // without one still gets a canvas.
                return std::make_unique<CPaymentSheetCanvas>(
                    c.Resolve<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>(), parent, c.Resolve<OrvaneEngine::ILogger>(),
                    c.Resolve<OrvaneEngine::IBundleManager>(),
                    Platform::CServiceRef<Tessaro::CLocalStore>(c.TryResolve<Tessaro::CLocalStore>()));
            })
        .AsSingle()
        .NonLazy();
}

} // namespace Morvik
