#pragma once

#include <string>

namespace Morvik
{

/// The holder of the communication token of the server protocol: the session the server handed out.
class ICommunicationTokenProvider
{
public:
    virtual ~ICommunicationTokenProvider() = default;

    /// May be empty. Safe from any thread: the dispatcher reads it just before a packet leaves.
    virtual std::string CommunicationToken() const = 0;
    /// Whether a session has been handed out: the token is not empty.
    bool IsCommunicationInitialized() const { return !CommunicationToken().empty(); }
};

} // namespace Morvik
