#include "server/ClockControl.h"

#include "platform/tcp/TcpSocket.h"

#include <array>
#include <charconv>
#include <string>

namespace LocalServer
{

int SetServerClock(const Platform::CIpAddress& address, int httpPort, std::int64_t unixMs, std::chrono::milliseconds limit)
{
    // One request on a connection of its own, closed after the answer: nothing is kept between two settings.
    const auto deadline = Platform::CTcpClock::now() + limit;
    const std::string body = std::to_string(unixMs);
    const std::string request = "POST " + std::string(ClockPath) + " HTTP/1.1\r\nHost: " + address.Text() +
                                "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
    try
    {
        auto socket = Platform::CTcpSocket::Connect(address, httpPort, limit);
        if (!socket)
        {
            return 0;
        }
        socket->WriteAll(std::span(reinterpret_cast<const std::uint8_t*>(request.data()), request.size()), deadline);
        // Only the status line is read: "HTTP/1.1 200 OK".
        std::string answer;
        std::array<std::uint8_t, 256> buffer{};
        while (answer.find("\r\n") == std::string::npos)
        {
            const std::size_t read = socket->ReadSome(buffer, deadline);
            if (read == 0)
            {
                break;
            }
            answer.append(reinterpret_cast<const char*>(buffer.data()), read);
        }
        const auto space = answer.find(' ');
        int status = 0;
        if (answer.starts_with("HTTP/") && space != std::string::npos)
        {
            std::from_chars(answer.data() + space + 1, answer.data() + answer.size(), status);
        }
        return status;
    }
    catch (const std::exception&)
    {
        // Refused, cut off or too slow: no answer.
        return 0;
    }
}

} // namespace LocalServer
