/*
 * Turns the callbacks of one server request into something a coroutine can await. A shared int
 * starts at 0, the success callback sets it to 1 and the failure callback to -1, and the poll ends
 * once it is no longer 0. Success and failure therefore both let the caller go on, and a
 * configured delay of 0 skips the request altogether.
 */
#include "game/shell/boot/ServerConfigurationHandler.h"

#include "engine/events/WaitForSignal.h"
#include "data/net/hits/DebugHits.h"
#include "game/config/ServerConfig.h"
#include "game/sync/hits/HitBuilder.h"

#include <memory>

namespace Morvik
{

bool CServerConfigurationHandler::ShouldSendConfigureServerHit() const
{
    return _serverConfig.FakeDelayInSecs() != 0;
}

Platform::CTask<> CServerConfigurationHandler::TryConfigureServerAsync(CHitBuilder& hitBuilder, Platform::CCancellationToken token)
{
    if (!ShouldSendConfigureServerHit())
    {
        co_return;
    }
    // Shared with the callbacks, which may run after this wait was cancelled.
    auto outcome = std::make_shared<int>(0);
    hitBuilder.GetBuilder(std::make_shared<ServerData::CConfigureServerRequest>(_serverConfig.FakeDelayInSecs()))
        .SetOnSuccess<ServerData::CConfigureServerResponse>([outcome](const std::shared_ptr<ServerData::CConfigureServerResponse>&)
                                                            { *outcome = 1; })
        .SetOnFail([outcome](EErrorCode) { *outcome = -1; })
        .SetSuppressAutomaticErrorHandling()
        .SetSendAsSingleHit()
        .SetExecuteImmediately()
        .BuildAndSend();
    // Cancelling the token ends only this wait; it does not call back the request already sent.
    co_await OrvaneEngine::Detail::PollUntil([outcome] { return *outcome != 0; }, token);
}

} // namespace Morvik
