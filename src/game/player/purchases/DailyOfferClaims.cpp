/*
 * Keeps in memory which daily claims are made: `Setup` loads a stored record, and a claim sets its
 * flag, stamps the time and signals the event bus.
 */
#include "game/player/purchases/DailyOfferClaims.h"

#include "engine/events/EventBus.h"
#include "game/clock/ServerTime.h"
#include "game/messages/economy/EconomySignals.h"

namespace Morvik
{

void CFreePurchaseData::Setup(const SDailyOfferClaimRecord& data)
{
    _lastClaimTime = data.LastClaimTime;
    _claimedFree = data.ClaimedFree;
    _claimedVideo = data.ClaimedVideo;
}

void CFreePurchaseData::Reset()
{
    _claimedFree = false;
    _claimedVideo = false;
}

void CFreePurchaseData::ClaimFree()
{
    // A repeated claim changes nothing until `Reset` or `Setup` clears the flag: the time stays
    // and no second signal goes out.
    if (_claimedFree)
    {
        return;
    }
    _claimedFree = true;
    _lastClaimTime = _serverTime.GetTimestampOrDeviceTimeInMs();
    _eventBus.Send(CFreeOfferClaimedSignal());
}

void CFreePurchaseData::ClaimVideo()
{
    if (_claimedVideo)
    {
        return;
    }
    _claimedVideo = true;
    _lastClaimTime = _serverTime.GetTimestampOrDeviceTimeInMs();
    // The same signal as in `ClaimFree`, so a listener can tell the two apart by the flags,
    // already set here.
    _eventBus.Send(CFreeOfferClaimedSignal());
}

void CAdTrayPurchaseData::Setup(const SDailyOfferClaimRecord& data)
{
    _lastClaimTime = data.LastClaimTime;
    _claimedVideo = data.ClaimedVideo;
}

void CAdTrayPurchaseData::ClaimVideo()
{
    if (_claimedVideo)
    {
        return;
    }
    _claimedVideo = true;
    _lastClaimTime = _serverTime.GetTimestampOrDeviceTimeInMs();
    _eventBus.Send(CAdTrayOfferClaimVideoSignal());
}

} // namespace Morvik
