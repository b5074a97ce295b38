#include "game/sync/hits/ServerClient.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/tcp/TcpSocket.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/net/ResponsePacket.h"
#include "data/net/ServerExceptions.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpEndPoint.h"
#include "data/net/hits/BaseHit.h"
#include "game/config/ServerConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/hits/HitsDispatcher.h"
#include "game/sync/hits/ServerErrorHandler.h"

#include <algorithm>
#include <iterator>

namespace Morvik
{

namespace ServerClientDetail
{

/// The server answered, but not with one hit for each request.
class CReplyMismatchError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

bool IsAvailable(EConnectionStatus status)
{
    return status == EConnectionStatus::ServerReachable || status == EConnectionStatus::ServerConnected;
}

} // namespace ServerClientDetail

CServerClient::CServerClient(CConnectionStatus& connectionStatus, CServerErrorHandler& errorHandler,
                             OrvaneEngine::ICtsProvider& ctsProvider, ServerData::ITcpClient& tcpClient,
                             const ServerData::CTcpEndPoint& endPoint, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ILogger& logger)
    : _mainThreadQueue(logger),
      _connectionStatus(connectionStatus),
      _errorHandler(errorHandler),
      _ctsProvider(ctsProvider),
      _tcpClient(tcpClient),
      _endPoint(endPoint),
      _eventBus(eventBus),
      _logger(logger)
{
    FollowGame();
}

void CServerClient::FollowGame()
{
    // Called again from the end of a game, when the provider already hands out the next game's token.
    _gameToken = _ctsProvider.Token();
    _gameEnded = _gameToken.IsCancellationRequested();
    if (!_gameEnded)
    {
        _gameEnd = _gameToken.Register(
            [this]
            {
                ++_gamesEnded;
                FollowGame();
            });
    }
}

bool CServerClient::IsReady() const
{
    return _endPoint.IpAddress().has_value();
}

void CServerClient::Tick()
{
    _mainThreadQueue.Run();
}

std::optional<ServerData::CResponsePacket> CServerClient::SendDataToServerAsync(const CHitRecordsGroup& group,
                                                                                const std::function<void()>& delivered)
{
    const bool unavailable = !ServerClientDetail::IsAvailable(_connectionStatus.Status());
    const bool allowedOffline =
        std::ranges::any_of(group.Records, [](const auto& record)
                            { return std::ranges::find(AllowedOfflineHits, record->Hit->HitId()) != AllowedOfflineHits.end(); });
    if (unavailable && !allowedOffline)
    {
        // Nothing leaves; the changes stay in the local save, and the senders hear of it rather than wait.
        QueueOnMainThread([group] { group.FailAll(EErrorCode::ServerUnreachable); });
        return std::nullopt;
    }
    auto queueNotReached = [this, unavailable](bool always)
    {
        if (always || unavailable)
        {
            QueueOnMainThread([this] { _connectionStatus.NotifyServerNotReached(); });
        }
    };
    try
    {
        const std::uint64_t gamesEnded = _gamesEnded;
        group.TrySetCommunicationTokenForAll();
        if (_serverConfig && _serverConfig->ForceHitTimeout())
        {
            throw ServerData::CTimeoutException("The build's server config makes every request time out");
        }
        ServerData::CResponsePacket reply = _tcpClient.Send(group.GetPackedData());
        if (_gameEnded || _gamesEnded != gamesEnded)
        {
            return std::nullopt;
        }
        const auto& hits = reply.Hits();
        // No hit array at all is no error reply either: it fails below as a reply that does not match the request.
        const bool allSucceeded =
            !hits || std::ranges::all_of(*hits, [](const auto& hit) { return hit && !ServerData::IsErrorHit(hit->HitId()); });
        if (allSucceeded || group.SuppressAutomaticErrorHandling)
        {
            if (!hits || hits->size() != group.Records.size())
            {
                throw ServerClientDetail::CReplyMismatchError(
                    Platform::Format("The server answered {0} requests with {1} hits", group.Records.size(), hits ? hits->size() : 0));
            }
            if (allSucceeded && delivered)
            {
                delivered();
            }
            QueueSuccess(group, reply);
        }
        else
        {
            QueueErrorReply(group, reply);
        }
        if (unavailable)
        {
            QueueOnMainThread([this] { _connectionStatus.NotifyServerReached(); });
        }
        return reply;
    }
    catch (const Platform::CTaskCancelled&)
    {
        return std::nullopt;
    }
    catch (const ServerData::CTimeoutException&)
    {
        QueueOnMainThread([this, group] { HandleError(group, EErrorCode::Timeout); });
        queueNotReached(false);
        return std::nullopt;
    }
    catch (const ServerData::CServerUnreachableException&)
    {
        if (group.ThrowOnServerUnreachable)
        {
            QueueOnMainThread([this, group] { HandleError(group, EErrorCode::ServerUnreachable); });
        }
        else
        {
            QueueOnMainThread([group] { group.FailAll(EErrorCode::ServerUnreachable); });
        }
        queueNotReached(true);
        throw;
    }
    catch (const Platform::CSocketError&)
    {
        // The link went down under an open stream: the server is as unreachable as when the connection is refused.
        QueueOnMainThread([group] { group.FailAll(EErrorCode::ServerUnreachable); });
        queueNotReached(true);
        throw ServerData::CServerUnreachableException();
    }
    catch (const ServerData::CCipherMismatchException&)
    {
        // Every later reply fails the same way, so the cause is told once and each send after fails quietly.
        if (!_cipherMismatchTold.exchange(true))
        {
            Platform::LogError("The server's replies do not decipher under this game's cipher setting: the data folder's "
                               "cipher.json (Key and Iv) differs from the one in the server's --data-dir; give both the same file");
        }
        QueueOnMainThread([this, group] { HandleError(group, EErrorCode::DataTransferError); });
        queueNotReached(false);
        return std::nullopt;
    }
    catch (const ServerData::CTcpException& error)
    {
        // A frame cut off by a server that went away is a fault of the link, not of the game.
        Platform::LogWarning("The server's reply broke off: {}", OrvaneEngine::ExceptionText(error));
        QueueOnMainThread([this, group] { HandleError(group, EErrorCode::DataTransferError); });
        queueNotReached(false);
        return std::nullopt;
    }
    catch (const std::exception& error)
    {
        Platform::LogError("Sending hits to the server failed: {}", error.what());
        QueueOnMainThread([this, group] { HandleError(group, EErrorCode::DataTransferError); });
        queueNotReached(false);
        return std::nullopt;
    }
}

void CServerClient::HandleError(const CHitRecordsGroup& group, EErrorCode code)
{
    // Actions of other groups that wait stay: their answers are in, and they run in order after this one.
    group.FailAll(code);
    if (!group.SuppressAutomaticErrorHandling)
    {
        _errorHandler.HandleInternalError(code);
    }
}

void CServerClient::QueueSuccess(const CHitRecordsGroup& group, const ServerData::CResponsePacket& reply)
{
    QueueOnMainThread(
        [this, group, hits = *reply.Hits()]
        {
            for (std::size_t i = 0; i < hits.size(); ++i)
            {
                if (const auto& onSuccess = group.Records[i]->OnSuccess)
                {
                    onSuccess(std::dynamic_pointer_cast<ServerData::CResponseHit>(hits[i]));
                }
            }
            _eventBus.Send(CServerHitsProcessedSignal(hits));
        });
}

void CServerClient::QueueErrorReply(const CHitRecordsGroup& group, const ServerData::CResponsePacket& reply)
{
    QueueOnMainThread([group] { group.FailAll(EErrorCode::Internal); });
    // The group fails as a whole, but only its error answers are errors: a request of it that the server took (a user
    // update that opened a new session beside a request that carried the old one) is no fault to report.
    std::vector<std::shared_ptr<ServerData::IHit>> hits;
    if (reply.Hits())
    {
        std::ranges::copy_if(*reply.Hits(), std::back_inserter(hits),
                             [](const auto& hit) { return !hit || ServerData::IsErrorHit(hit->HitId()); });
    }
    QueueOnMainThread(
        [this, hits]
        {
            for (const auto& hit : hits)
            {
                _errorHandler.HandleErrorResponse(std::dynamic_pointer_cast<ServerData::CResponseHit>(hit)).Forget();
            }
        });
}

void CServerClient::EndTransportPauses()
{
    _tcpClient.EndPauses();
}

void CServerClient::SetTransportPauseWaiter(std::function<bool(std::chrono::milliseconds)> waiter)
{
    _tcpClient.SetPauseWaiter(std::move(waiter));
}

void CServerClient::SendAllHitsProcessedSignal()
{
    QueueOnMainThread([this] { _eventBus.Send(CAllServerHitsProcessedSignal()); });
}

} // namespace Morvik
