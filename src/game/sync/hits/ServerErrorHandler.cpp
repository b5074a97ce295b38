/*
 * Picks one reaction to a failed server exchange by testing the reply's dynamic type, one class
 * after another. Reactions leave through the connection status, the event bus or the in-app
 * update, so nothing is returned to the sender. Only the bad-version branch can suspend.
 */
#include "game/sync/hits/ServerErrorHandler.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/net/hits/ConnectHits.h"
#include "data/net/hits/ExceptionHits.h"
#include "services/platform/InAppUpdate.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

// The hit is taken by value because CServerClient forgets the task: the coroutine's own copy keeps
// the hit alive.
Platform::CTask<> CServerErrorHandler::HandleErrorResponse(std::shared_ptr<ServerData::CResponseHit> hit)
{
    using namespace ServerData;
    // CServerClient casts before it calls, so null stands for a missing hit as well as one that is
    // no CResponseHit.
    if (!hit)
    {
        ShowServerErrorDialog(EErrorCode::Internal);
    }
    else if (std::dynamic_pointer_cast<CBadGameVersionResponse>(hit))
    {
        co_await HandleBadGameVersionAsync();
    }
    else if (std::dynamic_pointer_cast<CTooManyRequestsResponse>(hit))
    {
        // Passing: the next request tries again.
    }
    else if (std::dynamic_pointer_cast<CDataServerUnreachableResponse>(hit))
    {
        // Passing too, but worth a line: the server's disk may be full or read-only.
        Platform::LogWarning("The server could not store the game's data; the next request tries again");
    }
    else if (std::dynamic_pointer_cast<CInvalidCommunicationTokenResponse>(hit) || std::dynamic_pointer_cast<CSessionExpiredResponse>(hit))
    {
        // The connect flow answers the fall to ServerReachable with a new session.
        _connectionStatus.NotifyServerDisconnected();
    }
    else if (std::dynamic_pointer_cast<CUserDataMissingResponse>(hit))
    {
        _eventBus.ProcessTask(CRequestUserUpdateTask());
    }
    else
    {
        ShowServerErrorDialog(EErrorCode::Internal);
    }
}

void CServerErrorHandler::ShowServerErrorDialog(EErrorCode code)
{
    // Both paths end here: unrecognised replies as Internal, client-side failures with their own
    // code, such as Timeout.
    Platform::LogError("INTERNAL HIT ERROR: {}", Platform::EnumName(code));
}

void CServerErrorHandler::ShowBadGameVersionDialog(ServerData::EBadGameVersionResponse verdict)
{
    _eventBus.Send(CBadGameVersionDialogSignal(verdict, nullptr));
}

Platform::CTask<> CServerErrorHandler::HandleBadGameVersionAsync()
{
    if (!co_await _inAppUpdate.TryImmediateUpdate())
    {
        // The verdict is fixed here; nothing is read from the reply.
        ShowBadGameVersionDialog(ServerData::EBadGameVersionResponse::ForceUpdate);
    }
}

Platform::CTask<bool> CServerErrorHandler::ShowAccountDeletionPending(std::int64_t)
{
    co_return false;
}

} // namespace Morvik
