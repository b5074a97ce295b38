#pragma once

#include "platform/di/Container.h"
#include "services/ads/IAdsManager.h"

namespace Tessaro
{

/// Binds the ad services in a container, with TManager, the game's ads manager, as IAdsManager. The container
/// must already hold the mediation network, the consent service, the attribution service, analytics, the bus,
/// the audio manager, the logger and the running game's cancellation.
class CAdsInstaller final
{
public:
    template <class TManager>
    static void InstallBindings(Platform::CContainer& container)
    {
        InstallProviderBindings(container);
        container.Bind<IAdsManager, TManager>().template To<TManager>().AsSingle();
    }

private:
    static void InstallProviderBindings(Platform::CContainer& container);
};

} // namespace Tessaro
