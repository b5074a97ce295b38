#include "CommandInput.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace MorvikDrive
{

namespace
{

std::atomic<bool> g_stopRequested{false};
/// Written by the handler so that a poll on the input wakes; both ends are non-blocking.
int g_wakePipe[2] = {-1, -1};

extern "C" void OnStopSignal(int)
{
    g_stopRequested.store(true);
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] auto ignored = ::write(g_wakePipe[1], &byte, 1);
    errno = saved;
}

void InstallStopHandlers()
{
    if (g_wakePipe[0] < 0 && ::pipe2(g_wakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    {
        g_wakePipe[0] = g_wakePipe[1] = -1;
    }
    struct sigaction action{};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking call in the game (a sleep, a read) returns early rather than holding the stop back.
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

CCommandInput::CCommandInput(int fd) : _fd(fd)
{
    InstallStopHandlers();
}

CCommandInput::~CCommandInput() = default;

bool CCommandInput::StopRequested()
{
    return g_stopRequested.load();
}

std::optional<std::string> CCommandInput::NextLine()
{
    while (!StopRequested())
    {
        if (auto end = _buffer.find('\n'); end != std::string::npos)
        {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        if (_ended)
        {
            if (_buffer.empty())
            {
                return std::nullopt;
            }
            // A last line without its line end is still a command.
            return std::exchange(_buffer, std::string());
        }
        pollfd fds[2] = {{_fd, POLLIN, 0}, {g_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, g_wakePipe[0] >= 0 ? 2 : 1, -1) < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return std::nullopt;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
        {
            continue;
        }
        char chunk[4096];
        const auto count = ::read(_fd, chunk, sizeof chunk);
        if (count < 0)
        {
            if (errno == EINTR || errno == EAGAIN)
            {
                continue;
            }
            _ended = true;
        }
        else if (count == 0)
        {
            _ended = true;
        }
        else
        {
            _buffer.append(chunk, static_cast<std::size_t>(count));
        }
    }
    return std::nullopt;
}

} // namespace MorvikDrive
