/*
 * Binds the ad provider and its helpers as single instances, choosing the editor's provider or the
 * AppLovin one at compile time. InstallBindings calls it before it binds the game's manager.
 */
#include "services/ads/AdsInstaller.h"

#include "engine/build/Platform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/logging/Logger.h"
#include "services/ads/AdsAnalytics.h"
#include "services/ads/network/ApplovinAdapter.h"
#include "services/ads/network/ApplovinInitializer.h"
#include "services/ads/network/EditorAds.h"
#include "services/ads/screen/AdPlayingInputLocker.h"
#include "services/attribution/Singular.h"

namespace Tessaro
{

void CAdsInstaller::InstallProviderBindings(Platform::CContainer& container)
{
    container.Bind<IApplovinInitializer>().To<CApplovinInitializer>().AsSingle();
    // This function is no template, so both branches must compile on every platform, though just
    // one takes effect.
    if constexpr (OrvaneEngine::CPlatform::IsEditor)
    {
        container.Bind<IAdsProvider, CEditorAds>().To<CEditorAds>().AsSingle();
    }
    else
    {
        container.Bind<IAdsProvider>().To<CApplovinAdapter>().AsSingle();
    }
    container.Bind<CAdPlayingInputLocker>().To<CAdPlayingInputLocker>().AsSingle().NonLazy();
    container.Bind<CAdsAnalytics>().To<CAdsAnalytics>().AsSingle().NonLazy();
}

} // namespace Tessaro
