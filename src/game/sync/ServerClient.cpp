/*
 * Sends each hit to the server on a thread of its own and brings the answer back to the coroutine
 * that asked. Send wraps Exchange and turns its outcome into the record's callbacks and a reply or
 * null. Exchange stamps the hit, starts the worker, waits for its posted result and updates the
 * connection status. The worker list and the list of finished ids are shared between threads under
 * one lock; finished threads are joined at the next exchange, the rest in the destructor.
 */
#include "game/sync/ServerClient.h"

#include "data/net/IHit.h"
#include "data/net/ServerExceptions.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpEndPoint.h"
#include "data/net/hits/BaseHit.h"
#include "engine/time/UnixTime.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/sync/ConnectionStatus.h"
#include "game/sync/ServerTime.h"
#include "game/sync/UserAuth.h"
#include "platform/core/Log.h"
#include "platform/tcp/TcpSocket.h"

#include <algorithm>

namespace Morvik
{

namespace ServerClientDetail
{

/// What a worker thread hands back to the main thread.
struct SExchangeResult
{
    std::shared_ptr<ServerData::IHit> Reply;
    std::exception_ptr Error;
    // Set together with Error when the server could not be reached; other errors leave it false.
    bool Unreachable = false;
};

} // namespace ServerClientDetail

CServerClient::CServerClient(ServerData::ITcpClient& tcpClient, const ServerData::CTcpEndPoint& endPoint,
                             CConnectionStatus& connectionStatus, CUserProvider& userProvider, IServerTime& serverTime)
    : _tcpClient(tcpClient), _endPoint(endPoint), _connectionStatus(connectionStatus), _userProvider(userProvider), _serverTime(serverTime)
{
}

CServerClient::~CServerClient()
{
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(_workersLock);
        // The threads are taken out under the lock but joined without it: each worker needs the
        // same lock for its last step, so joining while holding it would deadlock.
        workers = std::move(_workers);
    }
    for (auto& worker : workers)
    {
        worker.join();
    }
}

bool CServerClient::IsReady() const
{
    return _endPoint.IpAddress().has_value();
}

Platform::CTask<std::shared_ptr<ServerData::IHit>> CServerClient::Send(SHitRecord record, Platform::CCancellationToken token)
{
    auto fail = [&record](EErrorCode code)
    {
        if (record.OnFail)
        {
            record.OnFail(code);
        }
    };
    std::shared_ptr<ServerData::IHit> reply;
    try
    {
        reply = co_await Exchange(record.Hit, token);
    }
    catch (const Platform::CTaskCancelled&)
    {
        // Cancellation passes through without calling OnFail.
        throw;
    }
    catch (const ServerData::CServerUnreachableException&)
    {
        fail(EErrorCode::ServerUnreachable);
        co_return nullptr;
    }
    catch (const std::exception& error)
    {
        Platform::LogWarning("Hit {} failed: {}", record.Hit->HitId(), error.what());
        fail(EErrorCode::InternalError);
        co_return nullptr;
    }
    // Checked before the expected type, so an error hit is reported as ServerError and not as
    // UnexpectedResponse. A record without a check accepts any other reply.
    if (ServerData::IsErrorHit(reply->HitId()))
    {
        fail(EErrorCode::ServerError);
        co_return nullptr;
    }
    if (record.IsExpectedResponse && !record.IsExpectedResponse(*reply))
    {
        fail(EErrorCode::UnexpectedResponse);
        co_return nullptr;
    }
    if (record.OnSuccess)
    {
        record.OnSuccess(reply);
    }
    co_return reply;
}

Platform::CTask<std::shared_ptr<ServerData::IHit>> CServerClient::Exchange(std::shared_ptr<ServerData::IHit> hit,
                                                                           Platform::CCancellationToken token)
{
    if (!IsReady())
    {
        throw ServerData::CServerUnreachableException();
    }
    JoinFinished();
    // Stamped before the worker starts, so the user and the clock are read on the calling side and
    // the hit is complete when the thread gets it.
    StampSessionRequest(*hit);
    Platform::CCompletionSource<ServerClientDetail::SExchangeResult> done;
    Platform::CScheduler& scheduler = Platform::CScheduler::Current();
    {
        // Held while the thread is started and stored. Even a worker that finishes at once cannot
        // list its id before its handle is in the list, where JoinFinished looks for it.
        std::lock_guard lock(_workersLock);
        _workers.emplace_back(
            [this, hit, done, &scheduler]() mutable
            {
                ServerClientDetail::SExchangeResult result;
                try
                {
                    result.Reply = _tcpClient.Send<ServerData::IHit>(hit);
                }
                catch (const ServerData::CServerUnreachableException&)
                {
                    result.Unreachable = true;
                    result.Error = std::current_exception();
                }
                catch (const Platform::CSocketError&)
                {
                    result.Unreachable = true;
                    // Socket errors are turned into the exception Send catches for an unreachable
                    // server; passed on as they are, they could end up as InternalError.
                    result.Error = std::make_exception_ptr(ServerData::CServerUnreachableException());
                }
                catch (...)
                {
                    // Nothing may escape a thread function, as that would terminate the process;
                    // the error is carried over and rethrown in the waiting coroutine.
                    result.Error = std::current_exception();
                }
                scheduler.Post([done, result]() mutable { done.SetResult(std::move(result)); });
                std::lock_guard lock(_workersLock);
                _finished.push_back(std::this_thread::get_id());
            });
    }
    Platform::CCancellationRegistration cancelled = token.Register([done]() mutable { done.SetCancelled(); });
    ServerClientDetail::SExchangeResult result = co_await done.Wait();
    // The status follows every exchange, also one whose sender has stopped waiting.
    if (result.Unreachable)
    {
        _connectionStatus.OnServerUnreachable();
    }
    else if (result.Reply)
    {
        // A failure of another kind, with neither the flag nor a reply, leaves the status as it
        // was.
        _connectionStatus.OnServerAnswered();
    }
    if (result.Error)
    {
        std::rethrow_exception(result.Error);
    }
    co_return result.Reply;
}

void CServerClient::StampSessionRequest(ServerData::IHit& hit) const
{
    auto* request = dynamic_cast<ServerData::CCommTokenBasedRequest*>(&hit);
    if (!request)
    {
        return;
    }
    if (const CUser* user = _userProvider.UserRaw())
    {
        request->CommunicationToken = user->Auth().Token();
    }
    // Until the server time is known, the timestamp comes from CUnixTime instead.
    request->ClientTime = _serverTime.IsInitialized() ? _serverTime.GetTimestampInMs() : OrvaneEngine::CUnixTime::TimestampInMs();
}

void CServerClient::JoinFinished()
{
    std::vector<std::thread> finished;
    {
        std::lock_guard lock(_workersLock);
        for (auto id : _finished)
        {
            // With workers A, B and C and only B finished, B is moved out and joined below, while
            // A and C stay listed.
            auto found = std::ranges::find_if(_workers, [id](const std::thread& worker) { return worker.get_id() == id; });
            if (found != _workers.end())
            {
                finished.push_back(std::move(*found));
                _workers.erase(found);
            }
        }
        _finished.clear();
    }
    for (auto& worker : finished)
    {
        worker.join();
    }
}

} // namespace Morvik
