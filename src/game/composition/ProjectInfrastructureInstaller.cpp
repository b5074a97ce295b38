// The project's infrastructure installer: the server client and its connection, time, cross-promotion and deep links.

#include "platform/content/Template.h"
#include "engine/build/ConfigVersion.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/logging/Logger.h"
#include "engine/translation/ITranslation.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpEndPoint.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "services/auth/AuthService.h"
#include "services/platform/AdvertisingIdProvider.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/composition/ProjectInstaller.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/crosspromo/CrossPromoAnalytics.h"
#include "game/crosspromo/CrossPromoClaimService.h"
#include "game/crosspromo/CrossPromoEnlistmentClaimService.h"
#include "game/crosspromo/CrossPromoLinkService.h"
#include "game/crosspromo/CrossPromoPayloadStorage.h"
#include "game/crosspromo/CrossPromoPopupTrigger.h"
#include "game/crosspromo/CrossPromoPromotedPopupTrigger.h"
#include "game/crosspromo/CrossPromoRefreshTrigger.h"
#include "game/crosspromo/CrossPromoRegistrationService.h"
#include "game/crosspromo/CrossPromoRewardSpriteResolver.h"
#include "game/crosspromo/CrossPromoSettingsProvider.h"
#include "game/crosspromo/CrossPromoWeaponProvider.h"
#include "game/crosspromo/DeepLinkProcessor.h"
#include "game/crosspromo/SingularDeepLinkAdapter.h"
#include "game/save/RemoteSavingEligibilityProvider.h"
#include "game/shell/boot/FirstConnectionHandler.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/DeviceDataDtoProvider.h"
#include "game/sync/connection/ITrackingStatus.h"
#include "game/sync/connection/NetworkConnectionChecker.h"
#include "game/sync/connection/ServerConnectionHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitsDispatcher.h"
#include "game/sync/hits/ServerClient.h"
#include "game/sync/hits/ServerErrorHandler.h"

namespace Morvik
{

REGISTER_COMPONENT(CProjectInfrastructureInstaller);

// CProjectInfrastructureInstaller has no Setup and no settings of its own: every binding here goes
// through the container, so nothing has to be handed over before the call. The lines name types
// and leave construction to the container, which is why constructor arguments do not appear here.
void CProjectInfrastructureInstaller::InstallBindings()
{
    auto& container = Container();
    // An engine function makes this binding, so the contract and lifetime of the version provider
    // are decided there and not in this list.
    OrvaneEngine::InstallVersionProvider(container);
    container.Bind<CServerErrorHandler>().AsSingle();
    // NonLazy has the container build the client without waiting for a first resolve, while the
    // error handler above is built on demand.
    container.Bind<CServerClient>().AsSingle().NonLazy();
    // Both contracts lead to one CHitsDispatcher, so callers that know the interface and callers
    // that know the class share its state.
    container.Bind<CHitsDispatcher, IHitDispatcher>().To<CHitsDispatcher>().AsSingle().NonLazy();
    container.Bind<IServerTime, CServerTime>().To<CServerTime>().AsSingle();
    // Bound under the interface alone, unlike the server time above, which can also be resolved as
    // CServerTime.
    container.Bind<ILocalTime>().To<CLocalTime>().AsSingle();
    container.Bind<CDeviceDataDtoProvider>().AsSingle();
    container.Bind<CServerConnectionHandler>().AsSingle();
    container.Bind<CServerPingHandler>().AsSingle();
    // Must stay NonLazy if no other class resolves it, as it would then not be built at all; the
    // two handlers above can wait until they are asked for.
    container.Bind<CFirstConnectionHandler>().AsSingle().NonLazy();
    container.Bind<CNetworkConnectionChecker>().AsSingle().NonLazy();

    // Cross-promotion and deep links.
    container.Bind<CCrossPromoPayloadStorage>().AsSingle();
    // The same rule splits this group: triggers, the deep link adapter, registration and analytics
    // are built up front, while storage, claim services, providers and the link processor are
    // built when something needs them.
    container.Bind<CCrossPromoRefreshTrigger>().AsSingle().NonLazy();
    container.Bind<CCrossPromoClaimService>().AsSingle();
    container.Bind<CCrossPromoEnlistmentClaimService>().AsSingle();
    container.Bind<CCrossPromoLinkService>().AsSingle();
    container.Bind<CCrossPromoRewardSpriteResolver>().AsSingle();
    container.Bind<CCrossPromoWeaponProvider>().AsSingle();
    container.Bind<CCrossPromoSettingsProvider>().AsSingle();
    container.Bind<CDeepLinkProcessor>().AsSingle();
    container.Bind<CSingularDeepLinkAdapter>().AsSingle().NonLazy();
    container.Bind<CCrossPromoRegistrationService>().AsSingle().NonLazy();
    container.Bind<CCrossPromoPopupTrigger>().AsSingle().NonLazy();
    container.Bind<CCrossPromoPromotedPopupTrigger>().AsSingle().NonLazy();
    container.Bind<CCrossPromoAnalytics>().AsSingle().NonLazy();
}

} // namespace Morvik
