/*
 * Answers two requests on the event bus from the current player's data: one finds or adds a
 * purchase, the other finds the offer sold for a given subscription. Both providers keep the
 * player from the latest `CUserSetSignal`. A request that comes too early waits until the player
 * is set, and the one for an offer waits until the offers are set too.
 */
#include "engine/events/EventBus.h"
#include "data/values/SubscriptionValueEntity.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/UserOfferProvider.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/purchases/UserPurchasesProvider.h"

namespace Morvik
{

using namespace Platform;

void CUserPurchasesProvider::Initialize()
{
    _eventBus.Subscribe(this, &CUserPurchasesProvider::OnUserSet);
    _eventBus.AddAsyncTaskHandler(this, &CUserPurchasesProvider::GetOrAddPurchase);
}

void CUserPurchasesProvider::OnUserSet(const CUserSetSignal& signal)
{
    _user = signal.User;
}

CTask<CGetOrAddPurchaseResponse> CUserPurchasesProvider::GetOrAddPurchase(const CGetOrAddPurchaseRequest& request, CCancellationToken token)
{
    // Copied before the first suspension: the reference may no longer be valid once the coroutine
    // resumes.
    const CGetOrAddPurchaseRequest copy = request;
    co_await Until([this, token] { return token.IsCancellationRequested() || static_cast<bool>(_user); });
    // The wait also ends on cancellation, when `_user` may still be empty, so this must come
    // before it is used.
    token.ThrowIfCancellationRequested();
    CUserPurchases& purchases = _user->Purchases();
    // Looked up before `GetOrAddPurchase`, after which a new purchase would count as known too.
    // Either a matching id or a matching token is enough.
    const bool known = purchases.GetPurchaseOrDefault(copy.PurchaseId) || purchases.TryGetPurchaseByToken(copy.PurchaseToken);
    auto purchase = purchases.GetOrAddPurchase(copy.OfferId, copy.PurchaseId, copy.ProductId, copy.PurchaseToken, copy.StoreId);
    co_return CGetOrAddPurchaseResponse{std::move(purchase), !known};
}

void CUserOfferProvider::Initialize()
{
    _eventBus.Subscribe(this, &CUserOfferProvider::OnUserSet);
    _eventBus.AddAsyncTaskHandler(this, &CUserOfferProvider::GetSubscriptionOffer);
}

void CUserOfferProvider::OnUserSet(const CUserSetSignal& signal)
{
    _user = signal.User;
}

CTask<CGetSubscriptionOfferResponse> CUserOfferProvider::GetSubscriptionOffer(const CGetSubscriptionOfferRequest& request,
                                                                              CCancellationToken token)
{
    const auto subscription = request.Subscription;
    co_await Until([this, token] { return token.IsCancellationRequested() || (_user && _user->Offers().OffersAreSet()); });
    token.ThrowIfCancellationRequested();
    for (const auto& offer : _user->Offers().GetOffers())
    {
        const auto price = std::dynamic_pointer_cast<const ServerData::CSubscriptionValueEntity>(offer->Price());
        if (price && price->Subscription() == subscription)
        {
            co_return CGetSubscriptionOfferResponse{offer};
        }
    }
    // No offer matched: a default response goes back instead of an error.
    co_return CGetSubscriptionOfferResponse{};
}

} // namespace Morvik
