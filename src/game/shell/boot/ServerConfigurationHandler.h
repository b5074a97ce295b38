#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

namespace Morvik
{

class CHitBuilder;
struct CServerConfig;

/// A debug tool of the connection: asks the server to add the artificial latency the server config names.
class CServerConfigurationHandler final
{
public:
    explicit CServerConfigurationHandler(const CServerConfig& serverConfig) : _serverConfig(serverConfig) {}

    /// Sends the latency request when one is configured and waits for its outcome, which is not used further.
    Platform::CTask<> TryConfigureServerAsync(CHitBuilder& hitBuilder, Platform::CCancellationToken token);
    /// True when the server config's FakeDelayInSecs is not 0.
    bool ShouldSendConfigureServerHit() const;

private:
    const CServerConfig& _serverConfig;
};

} // namespace Morvik
