/*
 * Binds what the game needs to talk to its server: endpoints, transport with its packing and
 * conversion, connection status, and the client and handlers on top. The factories resolve their
 * dependencies from the container when they run, so the objects share the single instances bound
 * here. Values from the settings are copied into the factories that use them, which lets the
 * settings object go once the call returns.
 */
#include "game/sync/ServerClientInstaller.h"

#include "data/net/EncryptedTcpDataPacker.h"
#include "data/net/JsonSerializer.h"
#include "data/net/PacketHeader.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpCrypter.h"
#include "data/net/ZipProvider.h"
#include "engine/events/EventBus.h"
#include "engine/logging/Logger.h"
#include "engine/services/Crashlytics.h"
#include "engine/services/TextResourceReader.h"
#include "engine/threading/TickableMainThreadActionsQueue.h"
#include "game/player/UserProvider.h"
#include "game/privacy/AppAttHandler.h"
#include "game/shell/ServerConfig.h"
#include "game/sync/AssignedServerInstanceProvider.h"
#include "game/sync/ConnectionStatus.h"
#include "game/sync/DebugUserDeletionHandler.h"
#include "game/sync/DeviceDataDtoProvider.h"
#include "game/sync/HitBuilder.h"
#include "game/sync/LocalTime.h"
#include "game/sync/ServerClient.h"
#include "game/sync/ServerConnectionHandler.h"
#include "game/sync/ServerTime.h"
#include "game/sync/ServerUserHandler.h"
#include "platform/di/Container.h"
#include "platform/net/HttpClient.h"
#include "services/auth/AuthService.h"
#include "services/platform/AdvertisingIdProvider.h"

namespace Morvik
{

void InstallServerClient(Platform::CContainer& container, const SServerClientSettings& settings)
{
    // Both the transport and CServerClient receive this endpoint. As a single instance, an address
    // set on it is seen by both, and CServerClient's IsReady follows it.
    container.Bind<ServerData::CTcpEndPoint>().AsSingle();
    container.Bind<ServerData::CClientEndPoints>()
        .FromFactory([hosts = settings.Hosts](Platform::CContainer&) { return std::make_unique<ServerData::CClientEndPoints>(hosts); })
        .AsSingle();
    // The text reader is looked up with TryResolve, so this provider can be built in a container
    // that has not bound one.
    container.Bind<IAssignedServerInstanceProvider>()
        .FromFactory([](Platform::CContainer& resolver)
                     { return std::make_unique<CAssignedServerInstanceProvider>(resolver.TryResolve<OrvaneEngine::ITextFileReader>()); })
        .AsSingle();
    // The interface and the class are bound together, so code that queues actions and code that
    // runs them get the same queue.
    container.Bind<OrvaneEngine::IMainThreadActionsQueue, OrvaneEngine::CTickableMainThreadActionsQueue>()
        .To<OrvaneEngine::CTickableMainThreadActionsQueue>()
        .AsSingle()
        .NonLazy();
    container.Bind<ServerData::ITcpConnectionRules>()
        .FromFactory(
            [](Platform::CContainer& resolver)
            {
                // The flag is read once, when the single rules object is made; changing the
                // configuration after that does not alter the rules.
                const bool ignoreTimeout = resolver.Resolve<CServerConfig>().IgnoreHitTimeoutTime;
                return std::make_unique<ServerData::CTcpConnectionRules>(ServerData::MakeTcpConnectionRules(ignoreTimeout));
            })
        .AsSingle();
    // One connection at a time, as the transport's semaphore admits.
    container.Bind<ServerData::IMaxConcurrentConnectionProvider>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CMaxConcurrentConnectionProvider>(1); })
        .AsSingle();
    container.Bind<ServerData::IZipProvider>().To<ServerData::CZipProvider>().AsSingle();
    container.Bind<ServerData::ITcpDataPacker>().To<ServerData::CEncryptedTcpDataPacker>().AsSingle();
    container.Bind<ServerData::ITcpDataConvertor>().To<ServerData::CJsonSerializer>().AsSingle();
    // Written as a factory because the client is bound under its interface and built from five
    // resolved parts. The limit of one connection applies across the game because this client and
    // its provider are both single.
    container.Bind<ServerData::ITcpClient>()
        .FromFactory(
            [](Platform::CContainer& resolver)
            {
                return std::make_unique<ServerData::CTcpClientMorvikGame>(
                    resolver.Resolve<ServerData::IMaxConcurrentConnectionProvider>(), resolver.Resolve<ServerData::ITcpConnectionRules>(),
                    resolver.Resolve<ServerData::ITcpDataConvertor>(), resolver.Resolve<ServerData::CTcpEndPoint>(),
                    resolver.Resolve<OrvaneEngine::ICrashlytics>());
            })
        .AsSingle();
    container.Bind<OrvaneEngine::CInternetReachabilityChecker>()
        .FromFactory(
            [probe = settings.Probe](Platform::CContainer& resolver)
            { return std::make_unique<OrvaneEngine::CInternetReachabilityChecker>(resolver.Resolve<Platform::CHttpClient>(), probe); })
        .AsSingle();
    // CServerClient reports the outcome of its exchanges to this object, so it has to be the same
    // one that others read the status from.
    container.Bind<CConnectionStatus>().AsSingle().NonLazy();
    // One instance answers to both names. With two, each would keep its own worker threads, and
    // hits sent through the interface would bypass the client resolved by class.
    container.Bind<CServerClient, IHitDispatcher>().To<CServerClient>().AsSingle();
    container.Bind<CHitBuilder>().AsSingle();
    container.Bind<CServerConnectionHandler>().AsSingle();
    container.Bind<CDeviceDataDtoProvider>().AsSingle();
    container.Bind<ILocalTime>().To<CLocalTime>().AsSingle();
    container.Bind<CDebugUserDeletionHandler>().AsSingle();
}

} // namespace Morvik
