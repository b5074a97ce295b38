#pragma once

#include "game/sync/HitDispatcher.h"
#include "game/sync/HitRecord.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ServerData
{
class CTcpEndPoint;
class IHit;
class ITcpClient;
} // namespace ServerData

namespace Morvik
{

class CConnectionStatus;
class CUserProvider;
class IServerTime;

/// The game's client of its server: sends hits over the transport on a worker thread, hands the answers to the main
/// thread, and tells the connection status whether the server answered.
// PENDING: the hit queue, the grouping of hits into packets every 10 s, the session refresh, the automatic error
// handling and the response data sync are to come with the server client; until then every hit travels alone and
// at once.
class CServerClient final : public Platform::CLifetimeOwner, public IHitDispatcher
{
public:
    CServerClient(ServerData::ITcpClient& tcpClient, const ServerData::CTcpEndPoint& endPoint, CConnectionStatus& connectionStatus,
                  CUserProvider& userProvider, IServerTime& serverTime);
    /// Waits for the exchanges still running on their threads.
    ~CServerClient() override;

    /// Whether the endpoint has an address to send to.
    bool IsReady() const;

    /// Sends the hit and yields its answer, or null when it failed; the record's callbacks are called first.
    /// Fails only with cancellation (when ThrowOnServerUnreachable is not set, an unreachable server is a failure).
    Platform::CTask<std::shared_ptr<ServerData::IHit>> Send(SHitRecord record, Platform::CCancellationToken token);

    bool IsExpectingUserMissingFromDatabase() const override { return false; }

private:
    Platform::CTask<std::shared_ptr<ServerData::IHit>> Exchange(std::shared_ptr<ServerData::IHit> hit, Platform::CCancellationToken token);
    void JoinFinished();
    /// A request of a session carries the session's token and the server-clock time it leaves at.
    void StampSessionRequest(ServerData::IHit& hit) const;

    ServerData::ITcpClient& _tcpClient;
    const ServerData::CTcpEndPoint& _endPoint;
    CConnectionStatus& _connectionStatus;
    CUserProvider& _userProvider;
    IServerTime& _serverTime;
    std::mutex _workersLock;
    std::vector<std::thread> _workers;
    std::vector<std::thread::id> _finished;
};

} // namespace Morvik
