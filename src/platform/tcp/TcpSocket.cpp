/*
 * Gives blocking TCP calls with deadlines on top of asio's asynchronous ones. Each stream owns an
 * io_context that runs only inside a call, on the caller's thread; connect, read and write all go
 * through one helper that waits for the completion handler, the deadline or an abort. The
 * listener's own context runs on an accept thread instead, and each admitted peer gets a thread
 * that runs the handler and then closes the socket. Stopping ends the accept thread first, then
 * aborts and joins the connections. A process-wide network flag is checked before each connect,
 * read and write.
 */
#include "platform/tcp/TcpSocket.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/tcp/NetworkLink.h"

#include <asio.hpp>

#include <atomic>
#include <cerrno>
#include <list>
#include <mutex>
#include <thread>

namespace Platform
{

CIpAddress CIpAddress::Parse(const std::string& text)
{
    std::error_code error;
    auto address = asio::ip::make_address(text, error);
    if (error)
    {
        throw std::invalid_argument("not an IP address: \"" + text + "\"");
    }
    // Storing asio's own spelling makes equality work on text: "0:0:0:0:0:0:0:1" and "::1" both
    // end up as "::1".
    return CIpAddress(address.to_string(), address.is_v6());
}

CIpAddress LocalIpAddress()
{
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    std::error_code error;
    auto results = resolver.resolve(asio::ip::host_name(), "", error);
    if (error || results.empty())
    {
        throw std::out_of_range("the host name resolves to no address");
    }
    return CIpAddress::Parse(results.begin()->endpoint().address().to_string());
}

struct CTcpSocket::SImpl
{
    // Declared before Socket, which is built on it and must be destroyed first.
    asio::io_context Io;
    asio::ip::tcp::socket Socket{Io};
    // Atomic because Abort sets it from another thread while Run reads it.
    std::atomic<bool> Aborted = false;
    // Set once an operation was given up: its handler may still sit in the context, so the context never runs again.
    bool Dead = false;

    /// Runs one asynchronous operation to its end or to the deadline; returns its error and byte count.
    template <class Start>
    std::pair<std::error_code, std::size_t> Run(CTcpClock::time_point deadline, Start start)
    {
        if (Dead || Aborted)
        {
            Dead = true;
            throw CTaskCancelled();
        }
        // A context that ran out of work or was stopped returns from run at once until it is
        // restarted, so each operation needs this.
        Io.restart();
        std::error_code result = asio::error::would_block;
        std::size_t count = 0;
        bool done = false;
        // The handler writes to locals of this call by reference, so it must not run after Run has
        // returned.
        start(
            [&](std::error_code error, std::size_t length)
            {
                result = error;
                count = length;
                done = true;
            });
        Io.run_until(deadline);
        // An operation that finished just as the socket was aborted still counts as aborted; its
        // result is dropped.
        if (done && !Aborted)
        {
            return {result, count};
        }
        std::error_code ignored;
        // Closing cancels the pending operation, which queues its handler with an error. The short
        // second run delivers that handler while the locals it writes to still exist.
        Socket.close(ignored);
        Io.restart();
        if (!Aborted)
        {
            Io.run_for(std::chrono::seconds(1));
        }
        // After an abort the handler may still be queued with references to this call's locals.
        // Dead makes each later Run throw before it touches the context.
        Dead = true;
        throw CTaskCancelled();
    }
};

CTcpSocket::CTcpSocket(std::unique_ptr<SImpl> impl) : _impl(std::move(impl)) {}
CTcpSocket::~CTcpSocket() = default;

std::unique_ptr<CTcpSocket> CTcpSocket::Connect(const CIpAddress& address, int port, std::chrono::milliseconds limit)
{
    if (!CNetworkLink::IsUp())
    {
        return nullptr;
    }
    auto impl = std::make_unique<SImpl>();
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address.Text()), static_cast<unsigned short>(port));
    try
    {
        // async_connect reports only an error code, so the wrapper adds a byte count of 0 to fit
        // the handler that Run supplies.
        auto [error, ignored] =
            impl->Run(CTcpClock::now() + limit, [&](auto handler)
                      { impl->Socket.async_connect(endpoint, [handler](std::error_code code) mutable { handler(code, 0); }); });
        if (error)
        {
            return nullptr;
        }
    }
    catch (const CTaskCancelled&)
    {
        return nullptr;
    }
    std::error_code ignored;
    // Sends small writes at once instead of gathering them. A failure here costs only latency, so
    // it is ignored.
    impl->Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    return std::unique_ptr<CTcpSocket>(new CTcpSocket(std::move(impl)));
}

void CTcpSocket::WriteAll(std::span<const std::uint8_t> data, CTcpClock::time_point deadline)
{
    // Checked only before the operation starts: a call already waiting is not interrupted when the
    // network is switched off.
    if (!CNetworkLink::IsUp())
    {
        throw CSocketError("socket write failed: the network is down", ENETDOWN);
    }
    // async_write repeats partial writes until all the data is sent, so the count needs no check.
    // The one deadline covers the whole transfer.
    auto [error, count] =
        _impl->Run(deadline, [&](auto handler) { asio::async_write(_impl->Socket, asio::buffer(data.data(), data.size()), handler); });
    if (error)
    {
        throw CSocketError("socket write failed: " + error.message(), error.value());
    }
}

std::size_t CTcpSocket::ReadSome(std::span<std::uint8_t> buffer, CTcpClock::time_point deadline)
{
    if (!CNetworkLink::IsUp())
    {
        throw CSocketError("socket read failed: the network is down", ENETDOWN);
    }
    // 0 also means that the peer closed the stream, so a caller that watches for the end must pass
    // a non-empty buffer.
    if (buffer.empty())
    {
        return 0;
    }
    auto [error, count] =
        _impl->Run(deadline, [&](auto handler) { _impl->Socket.async_read_some(asio::buffer(buffer.data(), buffer.size()), handler); });
    if (error == asio::error::eof)
    {
        return 0;
    }
    if (error)
    {
        throw CSocketError("socket read failed: " + error.message(), error.value());
    }
    return count;
}

void CTcpSocket::Abort()
{
    // The flag goes first: once the stop wakes Run, it must already see the abort, or it would
    // take the wake-up for a passed deadline.
    _impl->Aborted = true;
    _impl->Io.stop();
}

void CTcpSocket::Close()
{
    // Errors are ignored because the peer may have gone already, or the handler may have closed
    // the socket before its connection thread does.
    std::error_code ignored;
    _impl->Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _impl->Socket.close(ignored);
}

struct CTcpListener::SImpl
{
    struct SConnection
    {
        std::unique_ptr<CTcpSocket> Socket;
        std::thread Thread;
        std::atomic<bool> Finished = false;
    };

    asio::io_context Io;
    asio::ip::tcp::acceptor Acceptor{Io};
    std::thread AcceptThread;
    CHandler Handler;
    std::mutex Lock;
    // A list, because each connection's thread holds a reference to its entry, which must stay put
    // while others are added or erased.
    std::list<SConnection> Connections;
    bool Running = false;
    int Port = 0;

    // Call with Lock held. Joining hardly waits, since Finished is the last thing a connection's
    // thread sets.
    void ReapFinished()
    {
        for (auto it = Connections.begin(); it != Connections.end();)
        {
            if (it->Finished)
            {
                it->Thread.join();
                it = Connections.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }

    void AcceptNext()
    {
        // The handler shares ownership of the new socket, which keeps it alive while the accept is
        // pending.
        auto socketImpl = std::make_shared<std::unique_ptr<CTcpSocket::SImpl>>(std::make_unique<CTcpSocket::SImpl>());
        auto& peer = (*socketImpl)->Socket;
        Acceptor.async_accept(peer,
                              [this, socketImpl](std::error_code error)
                              {
                                  // Returning without another accept leaves the context without
                                  // work, so its run ends and the accept thread can be joined.
                                  if (error == asio::error::operation_aborted || !Acceptor.is_open())
                                  {
                                      return;
                                  }
                                  if (!error)
                                  {
                                      Admit(std::unique_ptr<CTcpSocket>(new CTcpSocket(std::move(*socketImpl))));
                                  }
                                  // Other accept errors concern a single peer, so the listener
                                  // goes on to the next one.
                                  AcceptNext();
                              });
    }

    void Admit(std::unique_ptr<CTcpSocket> socket)
    {
        std::lock_guard lock(Lock);
        // Finished entries are cleared only when a peer arrives, and must be cleared before the
        // count: with 64 entries of which one has finished, the newcomer is still admitted.
        ReapFinished();
        if (static_cast<int>(Connections.size()) >= MaxConnections)
        {
            LogWarning("tcp listener: too many connections, one refused");
            socket->Close();
            return;
        }
        auto& connection = Connections.emplace_back();
        // Set before the thread starts, as the thread uses it right away.
        connection.Socket = std::move(socket);
        connection.Thread = std::thread(
            [this, &connection]
            {
                try
                {
                    // An exception that left the thread's function would end the whole process, so
                    // a failed connection is logged here instead.
                    Handler(*connection.Socket);
                }
                catch (const std::exception& error)
                {
                    LogWarning("tcp listener: a connection ended with an error: {}", error.what());
                }
                connection.Socket->Close();
                connection.Finished = true;
            });
    }
};

CTcpListener::CTcpListener() : _impl(std::make_unique<SImpl>()) {}
CTcpListener::~CTcpListener()
{
    // A std::thread that is still joinable ends the process when destroyed, so the threads are
    // joined first.
    Stop();
}

int CTcpListener::Start(const CIpAddress& address, int port, CHandler handler)
{
    if (_impl->Running)
    {
        throw std::logic_error("the listener is already running");
    }
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address.Text()), static_cast<unsigned short>(port));
    std::error_code error;
    _impl->Acceptor.open(endpoint.protocol(), error);
    if (!error)
    {
        _impl->Acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
        _impl->Acceptor.bind(endpoint, error);
    }
    if (!error)
    {
        _impl->Acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error)
    {
        std::error_code ignored;
        _impl->Acceptor.close(ignored);
        throw CSocketError("cannot listen on " + address.Text() + ":" + std::to_string(port) + ": " + error.message(), error.value());
    }
    _impl->Handler = std::move(handler);
    // Asks the acceptor, because port 0 lets the system choose the real number.
    _impl->Port = _impl->Acceptor.local_endpoint().port();
    _impl->Running = true;
    // The first accept must be queued before the thread starts; a context without work would
    // return from run at once.
    _impl->AcceptNext();
    _impl->AcceptThread = std::thread([this] { _impl->Io.run(); });
    return _impl->Port;
}

void CTcpListener::Stop()
{
    if (!_impl->Running)
    {
        return;
    }
    _impl->Running = false;
    // The acceptor is in use on the accept thread, so it is closed there too. That cancels the
    // pending accept.
    asio::post(_impl->Io,
               [this]
               {
                   std::error_code ignored;
                   _impl->Acceptor.close(ignored);
               });
    // Once this thread is gone nothing can be admitted, so the list below is final.
    _impl->AcceptThread.join();
    std::lock_guard lock(_impl->Lock);
    // All are aborted before any is joined, so that the handlers wind down side by side rather
    // than one after another.
    for (auto& connection : _impl->Connections)
    {
        connection.Socket->Abort();
    }
    for (auto& connection : _impl->Connections)
    {
        connection.Thread.join();
    }
    _impl->Connections.clear();
}

int CTcpListener::Port() const
{
    return _impl->Port;
}

namespace
{
// Atomic because connection threads read it while another thread may switch it.
std::atomic<bool> NetworkUp{true};
} // namespace

void CNetworkLink::SetUp(bool up)
{
    NetworkUp = up;
}

bool CNetworkLink::IsUp()
{
    return NetworkUp;
}

} // namespace Platform
