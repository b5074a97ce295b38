/*
 * Sends a request to the game server as one frame and returns the decoded reply. Send takes a
 * place in the gate, the virtual ProcessSendCommand serialises the packet, and PingData makes up
 * to three attempts, each with a connection of its own. Attempt turns failures into exception
 * classes, by which PingData decides whether to pause and try again. Once EndPauses has set the
 * shared closing flag, no failure leads to another attempt.
 */
#include "data/net/TcpClient.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "data/net/ServerExceptions.h"

namespace ServerData
{

namespace TcpClientDetail
{
void CGate::Enter()
{
    if (!_limited)
    {
        return;
    }
    std::unique_lock lock(_lock);
    // The predicate is tested under the lock, before sleeping and after each wake-up, so a
    // spurious wake-up or a place taken by another thread meanwhile cannot push the count below
    // zero.
    _changed.wait(lock, [this] { return _free > 0; });
    --_free;
}

void CGate::Leave()
{
    if (!_limited)
    {
        return;
    }
    {
        std::lock_guard lock(_lock);
        ++_free;
    }
    _changed.notify_one();
}
} // namespace TcpClientDetail

CTcpClientBase::CTcpClientBase(const IMaxConcurrentConnectionProvider& maxConnectionsProvider, const ITcpConnectionRules& connectionRules,
                               const ITcpDataConvertor& dataConvertor, const CTcpEndPoint& tcpEndPoint, STcpClientTimings timings,
                               bool retryUnreachable)
    : _connectionRules(connectionRules),
      _dataConvertor(dataConvertor),
      _tcpEndPoint(tcpEndPoint),
      _semaphore(maxConnectionsProvider.MaxConcurrentConnections()),
      _timings(timings),
      _retryUnreachable(retryUnreachable)
{
}

CResponsePacket CTcpClientBase::Send(const CRequestPacket& data)
{
    _semaphore.Enter();
    // The destructor gives the place back when ProcessSendCommand throws, too. The place stays
    // taken through all attempts and pauses: with a limit of 1, a second send waits until the
    // first has finished its retries.
    struct SLeave
    {
        TcpClientDetail::CGate& Gate;
        ~SLeave() { Gate.Leave(); }
    } leave{_semaphore};
    return ProcessSendCommand(data);
}

CResponsePacket CTcpClientBase::ProcessSendCommand(const CRequestPacket& data)
{
    auto reply = PingData(_dataConvertor.SerializeRequest(data), 3);
    return _dataConvertor.DeserializeResponse(std::move(reply));
}

void CTcpClientBase::EndPauses()
{
    {
        // Setting the flag under the lock keeps a Pause that has just tested it from missing the
        // notification and sleeping its full time.
        std::lock_guard lock(_pauseLock);
        _closing = true;
    }
    _pausesEnded.notify_all();
}

bool CTcpClientBase::Pause()
{
    if (_pauseWaiter)
    {
        if (_pauseWaiter(_timings.RetryPause))
        {
            return true;
        }
        std::lock_guard lock(_pauseLock);
        return _closing;
    }
    std::unique_lock lock(_pauseLock);
    return _pausesEnded.wait_for(lock, _timings.RetryPause, [this] { return _closing; });
}

std::vector<std::uint8_t> CTcpClientBase::PingData(const std::vector<std::uint8_t>& bytes, int retryCount)
{
    // With a count of 3, the loop makes attempts one and two; the third runs after it, where no
    // failure is caught. Other failures, such as a read time-out, leave at once from any attempt.
    for (int i = 0; i < retryCount - 1; ++i)
    {
        try
        {
            return PingData(bytes);
        }
        catch (const CServerUnreachableException& error)
        {
            Platform::LogInfo("{}", OrvaneEngine::ExceptionText(error));
            if (!_retryUnreachable)
            {
                Pause();
                throw;
            }
            if (Pause())
            {
                throw;
            }
        }
        catch (const CServerWriteException& error)
        {
            Platform::LogInfo("{}", OrvaneEngine::ExceptionText(error));
            if (Pause())
            {
                throw;
            }
        }
    }
    return PingData(bytes);
}

std::vector<std::uint8_t> CTcpClientBase::PingData(const std::vector<std::uint8_t>& bytes)
{
    try
    {
        return Attempt(bytes);
    }
    catch (const Platform::CTaskCancelled&)
    {
        throw CTimeoutException("Read timeout");
    }
}

std::vector<std::uint8_t> CTcpClientBase::Attempt(const std::vector<std::uint8_t>& bytes)
{
    // One copy serves both the check and the connection, so a change of the endpoint on another
    // thread cannot clear the address in between.
    const auto endPoint = _tcpEndPoint.Snapshot();
    if (!endPoint.IpAddress)
    {
        throw std::logic_error("the game server's endpoint has no address");
    }
    auto client = Platform::CTcpSocket::Connect(*endPoint.IpAddress, endPoint.Port, _timings.ConnectLimit);
    if (!client)
    {
        throw CServerUnreachableException();
    }
    const CPacketHeader header(static_cast<std::int32_t>(bytes.size()), _connectionRules.DataVersion());
    try
    {
        _tcpWriter.Write(*client, bytes, header, _connectionRules);
    }
    catch (...)
    {
        // Whatever the writer throws is wrapped, even a cancelled task, so PingData retries it
        // instead of reporting a read time-out.
        throw CServerWriteException(std::current_exception());
    }
    auto reply = _tcpReader.Read(*client, _connectionRules);
    client->Close();
    return reply;
}

CResponsePacket CTcpClientMorvikGame::ProcessSendCommand(const CRequestPacket& data)
{
    auto bytes = _dataConvertor.SerializeRequest(data);
    if (static_cast<std::size_t>(_connectionRules.MaxDataLength()) < bytes.size())
    {
        ReportOversizedRequest(data, bytes.size());
        throw CRequestTooBigException(Platform::Format("Request size {0} exceeds max {1}", bytes.size(), _connectionRules.MaxDataLength()));
    }
    auto reply = PingData(bytes, 3);
    return _dataConvertor.DeserializeResponse(std::move(reply));
}

void CTcpClientMorvikGame::ReportOversizedRequest(const CRequestPacket& data, std::size_t size)
{
    std::string hitIds;
    std::size_t count = 0;
    if (data.Hits())
    {
        for (const auto& hit : *data.Hits())
        {
            if (!hitIds.empty())
            {
                hitIds += ',';
            }
            // A null hit is listed as 0 and still counted: ids 7, null and 9 give "7,0,9" and a
            // count of 3.
            hitIds += std::to_string(hit ? hit->HitId() : 0);
            ++count;
        }
    }
    _crashlytics.SetCustomKey("TcpRequestSize", std::to_string(size));
    _crashlytics.SetCustomKey("TcpRequestHitCount", std::to_string(count));
    _crashlytics.SetCustomKey("TcpRequestHitIds", hitIds);
    _crashlytics.LogException(CRequestTooBigException(Platform::Format("Request too big: size={0}, hits=[{1}]", size, hitIds)));
}

} // namespace ServerData
