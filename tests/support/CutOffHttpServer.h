#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace TestSupport
{

/// A loopback server that answers every request with a head promising a longer body than it sends, then hangs up, as
/// a connection lost mid-download does.
class CCutOffHttpServer final
{
public:
    /// The body sent is `start`; the head promises `promisedLength` bytes, of the content type when one is given.
    CCutOffHttpServer(const std::string& start, std::size_t promisedLength, const std::string& contentType = {})
        : _answer("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(promisedLength) + "\r\n" +
                  (contentType.empty() ? std::string() : "Content-Type: " + contentType + "\r\n") + "\r\n" + start)
    {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(_socket, 8);
        socklen_t length = sizeof(address);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~CCutOffHttpServer()
    {
        _stopping = true;
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    CCutOffHttpServer(const CCutOffHttpServer&) = delete;
    CCutOffHttpServer& operator=(const CCutOffHttpServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// The requests it has taken.
    int Connections() const { return _connections; }

private:
    void Serve()
    {
        while (!_stopping)
        {
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0)
            {
                return;
            }
            ++_connections;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                auto read = recv(client, buffer, sizeof(buffer), 0);
                if (read <= 0)
                {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(read));
            }
            send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    const std::string _answer;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::thread _thread;
};

} // namespace TestSupport
