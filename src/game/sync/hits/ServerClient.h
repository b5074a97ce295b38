#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/threading/ClearableMainThreadActionsQueue.h"
#include "game/sync/hits/HitRecord.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace ServerData
{
class CResponsePacket;
class CTcpEndPoint;
class ITcpClient;
} // namespace ServerData

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class ILogger;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatus;
struct CServerConfig;
class CHitRecordsGroup;
class CServerErrorHandler;

/// Sends one group of hits over the transport, on the dispatcher's thread, and turns the outcome into main-thread
/// work: the records' callbacks, the error handler, the connection status and the hits-processed signals. While the
/// server counts as unavailable, only a group with a connect, ping or user update leaves.
class CServerClient final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr std::array<std::int32_t, 3> AllowedOfflineHits{100, 133, 135};

    CServerClient(CConnectionStatus& connectionStatus, CServerErrorHandler& errorHandler, OrvaneEngine::ICtsProvider& ctsProvider,
                  ServerData::ITcpClient& tcpClient, const ServerData::CTcpEndPoint& endPoint, OrvaneEngine::IEventBus& eventBus,
                  OrvaneEngine::ILogger& logger);
    /// The build's server config, whose development switch makes every request time out.
    void Inject(const CServerConfig* serverConfig) { _serverConfig = serverConfig; }

    /// Whether the endpoint has an address to send to.
    bool IsReady() const;
    /// Runs what the sends left for the main thread.
    void Tick() override;

    /// The reply packet, or none when nothing came back; throws CServerUnreachableException for the dispatcher.
    /// Called on the dispatcher's thread. A reply whose every hit succeeded runs delivered there before any sender
    /// hears of it on the main thread, so that what the dispatcher notes of the success is in place by then.
    std::optional<ServerData::CResponsePacket> SendDataToServerAsync(const CHitRecordsGroup& group,
                                                                     const std::function<void()>& delivered = {});
    void SendAllHitsProcessedSignal();
    /// The game closes: the transport waits out no more pauses, and what is still sent gets one attempt.
    void EndTransportPauses();
    /// Who waits out the transport's retry pause, as ITcpClient::SetPauseWaiter.
    void SetTransportPauseWaiter(std::function<bool(std::chrono::milliseconds)> waiter);
    /// Drops what waits for the main thread.
    void Reset() { _mainThreadQueue.Clear(); }

    /// Queues work for the main thread behind what the sends left there; safe from any thread.
    void QueueOnMainThread(std::function<void()> action) { _mainThreadQueue.AddAction(std::move(action)); }
    /// Whether actions wait or run. Main thread only.
    bool HaveDataToProcess() const { return _mainThreadQueue.HaveDataToProcess(); }

private:
    /// Fails the group's records and, unless they handle errors themselves, hands the code to the error handler.
    void HandleError(const CHitRecordsGroup& group, EErrorCode code);
    void QueueSuccess(const CHitRecordsGroup& group, const ServerData::CResponsePacket& reply);
    void QueueErrorReply(const CHitRecordsGroup& group, const ServerData::CResponsePacket& reply);
    /// Main thread: listens to the game's token of now, so that its end is counted where the sending thread reads it.
    void FollowGame();

    OrvaneEngine::CClearableMainThreadActionsQueue _mainThreadQueue;
    CConnectionStatus& _connectionStatus;
    CServerErrorHandler& _errorHandler;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    ServerData::ITcpClient& _tcpClient;
    const ServerData::CTcpEndPoint& _endPoint;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ILogger& _logger;
    Platform::CServiceRef<const CServerConfig> _serverConfig;
    /// Whether the log was told that the server's cipher setting is another; sends run on the transport's threads.
    std::atomic<bool> _cipherMismatchTold = false;
    /// The game's token belongs to the main thread; the sending thread reads only how many games have ended, and
    /// whether the one of now has, to drop a reply that comes back to another game than the one that sent it.
    std::atomic<std::uint64_t> _gamesEnded = 0;
    std::atomic<bool> _gameEnded = false;
    Platform::CCancellationToken _gameToken;
    Platform::CCancellationRegistration _gameEnd;
};

} // namespace Morvik
