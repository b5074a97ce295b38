#include "game/sync/PurchaseGrants.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/sync/PurchaseValidator.h"

#include <exception>

namespace Morvik
{

void CPurchaseGrants::Initialize()
{
    _eventBus.Subscribe(this, &CPurchaseGrants::OnGranted);
}

std::shared_ptr<CPurchase> CPurchaseGrants::FindRecord(const CPurchaseGrantedSignal& signal) const
{
    CUser* user = _userProvider.UserRaw();
    if (!user)
    {
        return nullptr;
    }
    const CUserPurchases& purchases = user->Purchases();
    if (signal.PurchaseId)
    {
        return purchases.GetPurchaseOrDefault(*signal.PurchaseId);
    }
    const auto price = _inAppPrices.GetPriceId(signal.ProductId);
    const auto& all = purchases.Purchases();
    for (auto record = all.rbegin(); record != all.rend(); ++record)
    {
        if ((*record)->InAppPrice() == price && !(*record)->Granted())
        {
            return *record;
        }
    }
    return nullptr;
}

void CPurchaseGrants::OnGranted(const CPurchaseGrantedSignal& signal)
{
    std::shared_ptr<CPurchase> record;
    try
    {
        record = FindRecord(signal);
    }
    catch (const std::exception&)
    {
        Platform::LogCurrentException("Purchase grant");
    }
    if (!record)
    {
        // Without its record the next start cannot tell the purchase was granted: the store keeps it until then.
        Platform::LogWarning("A granted purchase of {0} has no record; the store keeps it", signal.ProductId);
        return;
    }
    record->MarkGranted();
    _save.Save();
    ConfirmOnceSaved(signal.ProductId).Forget();
}

Platform::CTask<> CPurchaseGrants::ConfirmOnceSaved(std::string productId)
{
    // The snapshot holding the mark was taken when the save was asked for; it is on disk once no write runs and the last one held.
    co_await Platform::Until([this] { return !_save.SaveInProgress(); });
    if (_save.SaveFailed())
    {
        Platform::LogWarning("The save of a granted purchase of {0} failed; the store keeps it for the next start", productId);
        co_return;
    }
    _purchasing.ConfirmGranted(productId);
}

} // namespace Morvik
