#pragma once

#include "platform/core/Log.h"
#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "platform/scene/Scene.h"
#include "engine/build/ConfigVersion.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/logging/Logger.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/TextResourceReader.h"
#include "engine/threading/MainThreadActionsQueue.h"
#include "data/net/PacketHeader.h"
#include "data/net/RequestPacket.h"
#include "data/net/ResponsePacket.h"
#include "data/net/ServerExceptions.h"
#include "data/net/TcpClient.h"
#include "data/net/hits/ConnectHits.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/PingHits.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/attribution/Singular.h"
#include "services/auth/AppleSignIn.h"
#include "services/auth/AuthUidStorage.h"
#include "services/auth/FacebookService.h"
#include "services/auth/GoogleSignIn.h"
#include "services/cloud/RemoteDatabase.h"
#include "services/crosspromo/CrossPromoStateService.h"
#include "services/platform/AdvertisingIdProvider.h"
#include "services/platform/DeviceIdentifier.h"
#include "game/account/AuthService.h"
#include "game/clock/LocalTime.h"
#include "game/modes/GameLoader.h"
#include "game/modes/InitialGameModeLoader.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/AttHandler.h"
#include "game/save/RemoteSavingEligibilityProvider.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/ShellInstaller.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/FirstConnectionHandler.h"
#include "game/shell/boot/InternetReachabilityThread.h"
#include "game/shell/boot/ServerConnectionStatusUtils.h"
#include "game/shell/boot/ServerConnectionThread.h"
#include "game/shell/boot/ServerEndpointInitThread.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/sync/account/DebugUserDeletionHandler.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/DeviceDataDtoProvider.h"
#include "game/sync/connection/MigrationHandler.h"
#include "game/sync/connection/ServerConnectionHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitsDispatcher.h"
#include "game/sync/hits/ServerClient.h"
#include "game/sync/hits/ServerErrorHandler.h"
#include "support/FakeCts.h"
#include "support/StepUntil.h"
#include "support/game/NoAds.h"
#include "support/game/PlayerWorld.h"
#include "support/services/RecordingSingular.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace MorvikTest
{

/// An owner for subscriptions a test makes.
class CTestScope final : public Platform::CLifetimeOwner
{
};

/// Keeps the other threads' work in step with the frames, as a scripted run does, for as long as it lives: made
/// before the world's first frame, for the hit dispatcher reads it then.
class CLockstepScope final
{
public:
    CLockstepScope() { Platform::CWorkerLockstep::SetOn(true); }
    ~CLockstepScope() { Platform::CWorkerLockstep::SetOn(false); }
    CLockstepScope(const CLockstepScope&) = delete;
    CLockstepScope& operator=(const CLockstepScope&) = delete;
};

/// A store that never starts an update.
class CNoInAppUpdate final : public Tessaro::IInAppUpdate
{
public:
    Platform::CTask<> TryFlexibleUpdateAsync() override { co_return; }
    Platform::CTask<bool> TryImmediateUpdate() override { co_return false; }
    void TryFinishFlexibleUpdate() override {}
};

/// The game server's transport, answered in memory on the client's worker thread.
class CFakeTcpClient final : public ServerData::ITcpClient
{
public:
    using CAnswer = std::function<std::shared_ptr<ServerData::IHit>(const ServerData::IHit&)>;

    ServerData::CResponsePacket Send(const ServerData::CRequestPacket& data) override
    {
        CAnswer answer;
        {
            std::lock_guard lock(_lock);
            for (const auto& hit : *data.Hits())
            {
                _sent.push_back(hit->HitId());
            }
            answer = Answer;
        }
        if (Unreachable)
        {
            // As the game's client does, an unreachable server is reported after one pause.
            if (_pauseWaiter)
            {
                _pauseWaiter(RetryPause);
            }
            throw ServerData::CServerUnreachableException();
        }
        std::vector<std::shared_ptr<ServerData::IHit>> replies;
        for (const auto& hit : *data.Hits())
        {
            replies.push_back(answer(*hit));
        }
        ServerData::CResponsePacket reply(std::move(replies));
        if (!ReplyText)
        {
            return reply;
        }
        // Through the wire's text, as the game's transport reads it.
        return ServerData::ReadWireText<ServerData::CResponsePacket>(ReplyText(ServerData::WriteWireText(reply)));
    }

    int Count(ServerData::EHit code) const
    {
        std::lock_guard lock(_lock);
        return static_cast<int>(std::ranges::count(_sent, static_cast<int>(code)));
    }
    void SetAnswer(CAnswer answer)
    {
        std::lock_guard lock(_lock);
        Answer = std::move(answer);
    }

    void SetPauseWaiter(std::function<bool(std::chrono::milliseconds)> waiter) override { _pauseWaiter = std::move(waiter); }

    std::atomic<bool> Unreachable = false;
    /// When set, every reply travels as JSON text that this may change on its way, read as the game's transport reads
    /// it. Set before the connection starts.
    std::function<std::string(std::string)> ReplyText;
    /// Waited out only by a waiter that was given: by itself the fake answers at once.
    static constexpr std::chrono::milliseconds RetryPause{4000};

private:
    std::function<bool(std::chrono::milliseconds)> _pauseWaiter;
    mutable std::mutex _lock;
    CAnswer Answer = [](const ServerData::IHit&) { return std::make_shared<ServerData::CPingResponse>(); };
    std::vector<int> _sent;
};

/// The cloud database with one endpoint record per path.
class CFakeRemoteDatabase final : public Tessaro::IRemoteDatabase
{
public:
    Platform::CTask<> InitializeAsync() override { return Platform::CompletedTask(); }
    Platform::CTask<std::string> TryGetValueAsync(std::vector<std::string> paths) override
    {
        std::string path;
        for (const auto& segment : paths)
        {
            path += "/" + segment;
        }
        Paths.push_back(path);
        auto found = Records.find(path);
        co_return found == Records.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> Records;
    std::vector<std::string> Paths;
};

class CFakeVersion final : public OrvaneEngine::IApplicationVersionProvider
{
public:
    std::string GetVersion() const override { return Version; }
    std::string Version = "4.12.0";
};

class CFakeResources final : public OrvaneEngine::ITextFileReader
{
public:
    std::string GetFileContent(std::string_view) override { return Text; }
    std::string Text = R"({"ServerVersion": {"Version": "1", "Instance": 0}})";
};

/// The player world with the boot's services around it: the transport and the cloud database are fakes, the
/// internet probe asks a small HTTP server on loopback, everything else is the game's own.
class CBootWorld
{
public:
    CBootWorld() : Folder(World.SaveFolder.Path)
    {
        // The endpoint record's path is the version's: 4.12.0 is 4_12_0.
        Version.Version = "4.12.0";
        std::filesystem::create_directories(Folder);
        OrvaneEngine::CPlayerPrefs::Open(Folder);
        Probe.Route(Platform::EHttpMethod::Get, "/status",
                    [](const Platform::SHttpServerRequest&) { return Platform::SHttpServerResponse{200, "1", "text/plain", {}}; });
        const int port = Probe.Start(0);
        ProbeSettings.ConnectivityCheckUrl = "http://127.0.0.1:" + std::to_string(port) + "/status";
        ProbeSettings.FallbackPageUrl = ProbeSettings.ConnectivityCheckUrl;
        Bind();
        // The game's framework initialises these as the project container is built.
        Get<Morvik::CAppAttHandler>().Initialize();
        Get<OrvaneEngine::IAnalytics>().InitializeAsync().Forget();
    }
    ~CBootWorld()
    {
        Platform::CDevice::ForceNetworkReachability(std::nullopt);
        OrvaneEngine::CPlayerPrefs::Close();
    }

    template <class T>
    T& Get()
    {
        return World.Get<T>();
    }

    /// Steps frames of 1/60 s until the condition holds or the game time has passed; answers from worker threads
    /// arrive between frames, so each frame also gives them a moment. Frames run faster than real time, so an
    /// exchange on a thread looks slower in game time than it is.
    bool RunUntil(const std::function<bool()>& condition, double seconds)
    {
        const double end = World.Scheduler.UnscaledTime() + seconds;
        while (!condition())
        {
            if (World.Scheduler.UnscaledTime() >= end)
            {
                return false;
            }
            Frame(1.0f / 60.0f);
        }
        return true;
    }
    /// Steps frames that take no game time until the condition holds: for an answer from another thread, which a
    /// loaded machine may be slow to give, and which the game's clocks must not see as late for that. Only a hung
    /// run reaches the limit, in real time.
    bool AwaitAnswer(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        return TestSupport::StepUntil(condition, [this] { Frame(0); }, limit);
    }
    /// What the framework ticks each frame in the game.
    void Tick()
    {
        auto& dispatcher = World.Get<Morvik::CHitsDispatcher>();
        if (!_dispatcherConstructed)
        {
            dispatcher.Construct();
            _dispatcherConstructed = true;
        }
        dispatcher.Tick();
        World.Get<Morvik::CServerClient>().Tick();
    }
    void RunFor(double seconds)
    {
        RunUntil([] { return false; }, seconds);
    }

    /// The analytics lines of a funnel, in order.
    std::vector<std::string> FunnelSteps(const std::string& funnel) const
    {
        std::vector<std::string> steps;
        for (const std::string& line : Platform::Split(Platform::ReadFile(Folder / "analytics.jsonl").value_or(std::string()), '\n'))
        {
            if (line.find("\"name\":\"" + funnel + "\"") != std::string::npos)
            {
                const auto at = line.find("\"StepName\":\"") + 12;
                steps.push_back(line.substr(at, line.find('"', at) - at));
            }
        }
        return steps;
    }

    // The fakes outlive the world, whose server client waits for its worker threads when it ends.
    CFakeTcpClient Tcp;
    CNoInAppUpdate InAppUpdate;
    CFakeRemoteDatabase Database;
    CFakeVersion Version;
    CFakeResources ServerSettings;
    TestSupport::CFakeCts Cts;
    OrvaneEngine::CLogger Logger;
    OrvaneEngine::CMainThreadActionsQueue Actions{Logger};
    CPlayerWorld World;
    std::filesystem::path Folder;
    Platform::CHttpServer Probe;
    OrvaneEngine::SInternetProbeSettings ProbeSettings;
    Platform::CHttpClient Http;
    Platform::CScene Scene{"Base"};
    OrvaneEngine::CEventSystem& Events = Scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();

private:
    bool _dispatcherConstructed = false;

    void Frame(float delta)
    {
        // In lock-step the work on other threads lands before the next frame, however long it takes, as in a
        // scripted run; otherwise the transport's thread gets a moment to answer within the frame it would on a device.
        Platform::CWorkerLockstep::WaitForPending(std::chrono::seconds(60));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Actions.Run();
        Tick();
        World.Scheduler.Step(delta);
    }

    void Bind()
    {
        using namespace Morvik;
        auto& c = World.Container;
        c.Bind<ServerData::ITcpClient>().FromInstance(Tcp);
        c.Bind<Tessaro::IInAppUpdate>().FromInstance(InAppUpdate);
        c.Bind<OrvaneEngine::ILogger>().FromInstance(Logger);
        c.Bind<Tessaro::IRemoteDatabase>().FromInstance(Database);
        c.Bind<OrvaneEngine::IApplicationVersionProvider>().FromInstance(Version);
        c.Bind<OrvaneEngine::ITextFileReader>().FromInstance(ServerSettings);
        c.Bind<OrvaneEngine::ICtsProvider>().FromInstance(Cts);
        c.Bind<OrvaneEngine::IMainThreadActionsQueue>().FromInstance(Actions);
        c.Bind<Platform::CHttpClient>().FromInstance(Http);
        const std::filesystem::path folder = Folder;
        c.Bind<Tessaro::CLocalAnalytics>()
            .FromFactory([folder](Platform::CContainer&) { return std::make_unique<Tessaro::CLocalAnalytics>(folder); })
            .AsSingle();
        c.Bind<OrvaneEngine::IAnalytics, Tessaro::CFirebaseAnalytics>().To<Tessaro::CFirebaseAnalytics>().AsSingle();
        c.Bind<ServerData::CTcpEndPoint>().AsSingle();
        c.Bind<ServerData::CClientEndPoints>()
            .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CClientEndPoints>(); })
            .AsSingle();
        c.Bind<IAssignedServerInstanceProvider>()
            .FromFactory([this](Platform::CContainer&) { return std::make_unique<CAssignedServerInstanceProvider>(&ServerSettings); })
            .AsSingle();
        const auto probe = ProbeSettings;
        c.Bind<OrvaneEngine::CInternetReachabilityChecker>()
            .FromFactory(
                [probe](Platform::CContainer& resolver)
                { return std::make_unique<OrvaneEngine::CInternetReachabilityChecker>(resolver.Resolve<Platform::CHttpClient>(), probe); })
            .AsSingle();
        c.Bind<CConnectionStatus>().AsSingle();
        c.Bind<CServerErrorHandler>().AsSingle();
        c.Bind<CServerClient>().AsSingle();
        c.Bind<CRemoteSavingEligibilityProvider>().AsSingle();
        c.Bind<CHitsDispatcher, IHitDispatcher>().To<CHitsDispatcher>().AsSingle();
        c.BindAlias<ICommunicationTokenProvider, CUserAuth>();
        c.Bind<CHitBuilder>().AsSingle();
        c.Bind<CServerConnectionHandler>().AsSingle();
        c.Bind<CDeviceDataDtoProvider>().AsSingle();
        c.Bind<CDebugUserDeletionHandler>().AsSingle();
        c.Bind<Tessaro::IAdsManager, MorvikTest::CNoAds>().To<MorvikTest::CNoAds>().AsSingle();
        c.Bind<CAttHandler, ITrackingStatus>().To<CAttHandler>().AsSingle();
        c.Bind<CAppAttHandler>().AsSingle();
        c.Bind<Tessaro::CAuthUidStorage>().FromFactory([](Platform::CContainer&)
                                                       { return std::make_unique<Tessaro::CAuthUidStorage>(false); });
        c.Bind<Tessaro::CDeviceIdentifier>().AsSingle();
        c.Bind<Tessaro::IGoogleSignIn, Tessaro::CGoogleSignIn>().To<Tessaro::CGoogleSignIn>().AsSingle();
        c.Bind<Tessaro::IAppleSignIn, Tessaro::CAppleSignIn>().To<Tessaro::CAppleSignIn>().AsSingle();
        c.Bind<Tessaro::IFacebookService, Tessaro::CLocalFacebookService>().To<Tessaro::CLocalFacebookService>().AsSingle();
        c.Bind<OrvaneEngine::CEventSystem>().FromInstance(Events);
        c.Bind<Tessaro::IAuthService, CAuthService>().To<CAuthService>().AsSingle();
        c.Bind<Tessaro::ISingular, MorvikTest::CRecordingSingular>().To<MorvikTest::CRecordingSingular>().AsSingle();
        c.Bind<Tessaro::CCrossPromoStateService>().AsSingle();
        c.Bind<Tessaro::IAdvertisingIdProvider>()
            .FromFactory(
                [](Platform::CContainer& resolver)
                {
                    return std::make_unique<Tessaro::CAdvertisingIdProvider>(
                        Tessaro::SAndroidContext{resolver.Resolve<Tessaro::CDeviceIdentifier>().Id()});
                })
            .AsSingle();
        c.Bind<CServerConnectionStatusUtils>().AsTransient();
        c.Bind<CInternetReachabilityThread>().AsTransient();
        c.Bind<CServerEndpointInitThread>().AsTransient();
        c.Bind<CServerConnectionThread>().AsTransient();
        c.Bind<CServerUserHandler>().AsSingle();
        c.Bind<CServerPingHandler>().AsSingle();
        c.Bind<CFirstConnectionHandler>().AsSingle();
        c.Bind<CAnalyticsTechnicalFunnel>().AsSingle();
        c.Bind<CMigrationHandler>().AsSingle();
    }
};

} // namespace MorvikTest
