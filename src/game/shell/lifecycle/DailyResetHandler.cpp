#include "game/shell/lifecycle/DailyResetHandler.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/net/hits/ShopHits.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/User.h"
#include "game/player/offers/UserOffers.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"

namespace Morvik
{

void CDailyResetHandler::Initialize()
{
    _eventBus.Subscribe(this, &CDailyResetHandler::OnServerMidnight);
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
    _hitBuilder.GetBuilder(std::make_shared<ServerData::CDailyResetRequest>())
        .SetOnSuccess<ServerData::CDailyResetResponse>(
            [this](const std::shared_ptr<ServerData::CDailyResetResponse>& response)
            {
                if (response)
                {
                    RefreshOffers(*response);
                }
            })
        .BoundTo(*this)
        .SetSuppressAutomaticErrorHandling()
        .SetSendAsSingleHit()
        .BuildAndSend();
}

void CDailyResetHandler::RefreshOffers(const ServerData::CDailyResetResponse& response)
{
    if (response.NewOffers)
    {
        _user.Offers().ServerSetup(*response.NewOffers, true);
    }
}

} // namespace Morvik
