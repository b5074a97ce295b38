/*
 * Mirrors the spending amounts the server reports. They arrive through Setup or Sync directly or,
 * once Initialize has subscribed, with a purchase validation among the processed server hits.
 */
#include "game/player/info/UserSpendInfo.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/net/hits/ShopHits.h"
#include "game/messages/account/ServerSignals.h"

namespace Morvik
{

void CUserSpendInfo::Initialize()
{
    _eventBus.Subscribe(this, &CUserSpendInfo::OnServerHitsProcessed);
}

void CUserSpendInfo::OnServerHitsProcessed(const CServerHitsProcessedSignal& signal)
{
    const auto validation = signal.GetHitOrDefault<ServerData::CValidatePurchaseResponse>();
    // An answer that is absent, finds the purchase invalid or brings no amounts leaves the old
    // ones standing.
    if (validation && validation->PurchaseValid && validation->SpendInfo)
    {
        Sync(&*validation->SpendInfo);
    }
}

void CUserSpendInfo::Sync(const ServerData::ISpendInfoData* data)
{
    if (!data)
    {
        return;
    }
    // Replaces the amounts together, so old and new ones never mix.
    CSpendInfoValues::operator=(CSpendInfoValues(*data));
}

std::string CUserSpendInfo::GetSpendTextFormattedLineByLine() const
{
    return Platform::Format("Tot: {0}\n", _total) + Platform::Format("15d: {0}\n", _past15Days) +
           Platform::Format("30d: {0}\n", _past30Days) + Platform::Format("60d: {0}\n", _past60Days);
}

} // namespace Morvik
