#pragma once

#include "platform/core/tasks/Task.h"
#include "services/platform/InAppUpdate.h"
#include "game/sync/hits/HitRecord.h"

#include <cstdint>
#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CResponseHit;
enum class EBadGameVersionResponse : int;
} // namespace ServerData

namespace Morvik
{

class CConnectionStatus;

/// What the game does with an error reply of the server and with a request that failed on the client's side: an
/// update prompt, a new session, the whole player sent again, or a line in the log. Main thread only.
class CServerErrorHandler final
{
public:
    CServerErrorHandler(CConnectionStatus& connectionStatus, Tessaro::IInAppUpdate& inAppUpdate, OrvaneEngine::IEventBus& eventBus)
        : _connectionStatus(connectionStatus), _inAppUpdate(inAppUpdate), _eventBus(eventBus)
    {
    }

    /// Acts on the error classes; any other hit, null included, is logged as an internal error.
    Platform::CTask<> HandleErrorResponse(std::shared_ptr<ServerData::CResponseHit> hit);
    void HandleInternalError(EErrorCode code) { ShowServerErrorDialog(code); }
    /// Logs the failure; the game goes on with its local state.
    void ShowServerErrorDialog(EErrorCode code);
    void ShowBadGameVersionDialog(ServerData::EBadGameVersionResponse verdict);
    /// Offers the store's immediate update, and the update dialog when none starts.
    Platform::CTask<> HandleBadGameVersionAsync();
    /// Whether the player cancels a pending deletion of the account: the game offers no such prompt, so never.
    Platform::CTask<bool> ShowAccountDeletionPending(std::int64_t timeToDeletionInMs);

private:
    CConnectionStatus& _connectionStatus;
    Tessaro::IInAppUpdate& _inAppUpdate;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
