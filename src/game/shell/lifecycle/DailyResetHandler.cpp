#include "game/shell/lifecycle/DailyResetHandler.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/net/hits/BaseHit.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/ShopHits.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/User.h"
#include "game/player/offers/UserOffers.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"
#include "game/sync/hits/ServerErrorHandler.h"

namespace Morvik
{

void CDailyResetHandler::Initialize()
{
    _eventBus.Subscribe(this, &CDailyResetHandler::OnServerMidnight);
    _eventBus.Subscribe(this, &CDailyResetHandler::OnConnectionStatusChanged);
}

void CDailyResetHandler::OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    // Asked again even if an earlier ask may still be under way: a second answer of the same day only sets the same
    // offers again, while waiting on an answer that a dropped reply never brings would leave the reset owed for good.
    if (signal.Status == EConnectionStatus::ServerConnected && _resetOwed)
    {
        SendDailyResetRequest();
    }
}

void CDailyResetHandler::OnServerMidnight(const CServerTimeMidnightSignal&)
{
    ResetAsync(_ctsProvider.Token()).Forget();
}

Platform::CTask<> CDailyResetHandler::ResetAsync(Platform::CCancellationToken token)
{
    std::exception_ptr resyncError;
    if (_hitDispatcher.IsExpectingUserMissingFromDatabase())
    {
        try
        {
            co_await _eventBus.ProcessTaskAsync(CResyncUserTask(), token);
        }
        catch (...)
        {
            // The day's offers are asked for whatever the resync did; its failure is passed on afterwards.
            resyncError = std::current_exception();
        }
    }
    SendDailyResetRequest();
    if (resyncError)
    {
        std::rethrow_exception(resyncError);
    }
}

void CDailyResetHandler::SendDailyResetRequest()
{
    // Owed from the moment it is asked until the new offers are in: whatever else comes back asks again later.
    _resetOwed = true;
    _hitBuilder.GetBuilder(std::make_shared<ServerData::CDailyResetRequest>())
        .SetOnSuccess<ServerData::CResponseHit>([this](const std::shared_ptr<ServerData::CResponseHit>& answer) { OnAnswer(answer); })
        .BoundTo(*this)
        .SetSuppressAutomaticErrorHandling()
        .SetSendAsSingleHit()
        .BuildAndSend();
}

void CDailyResetHandler::OnAnswer(const std::shared_ptr<ServerData::CResponseHit>& answer)
{
    if (auto offers = std::dynamic_pointer_cast<ServerData::CDailyResetResponse>(answer))
    {
        _resetOwed = false;
        RefreshOffers(*offers);
        return;
    }
    // A lapsed session is the usual refusal after a long sleep: the error handler drops back to a reachable server,
    // the connect flow opens a new session, and its establishment asks for the reset again.
    if (std::dynamic_pointer_cast<ServerData::CInvalidCommunicationTokenResponse>(answer) ||
        std::dynamic_pointer_cast<ServerData::CSessionExpiredResponse>(answer))
    {
        _errorHandler.HandleErrorResponse(answer).Forget();
    }
}

void CDailyResetHandler::RefreshOffers(const ServerData::CDailyResetResponse& response)
{
    if (response.NewOffers)
    {
        _user.Offers().ServerSetup(*response.NewOffers, true);
    }
}

} // namespace Morvik
