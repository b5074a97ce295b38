#pragma once

#include <optional>
#include <string>

namespace MorvikDrive
{

/// The driver's commands from a file descriptor, one a line, read so that a stop signal (SIGTERM, SIGINT or SIGHUP)
/// ends the wait for the next line at once: the driver then quits as closing the window would.
class CCommandInput final
{
public:
    /// Reads from that descriptor; the stop signals are caught from here on.
    explicit CCommandInput(int fd);
    ~CCommandInput();
    CCommandInput(const CCommandInput&) = delete;
    CCommandInput& operator=(const CCommandInput&) = delete;

    /// The next line without its line end; none at the end of input or once a stop signal came.
    std::optional<std::string> NextLine();

    /// Whether a stop signal came since the handlers were installed.
    static bool StopRequested();

private:
    int _fd;
    std::string _buffer;
    bool _ended = false;
};

} // namespace MorvikDrive
