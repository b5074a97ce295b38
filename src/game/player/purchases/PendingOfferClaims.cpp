/*
 * Keeps the unclaimed offers as a list in memory and writes it whole to the preferences after each
 * change. The constructor reads the stored list back through `Parse`, whose keys must match those
 * of `Write`. The purchase id identifies a claim: `Parse` and `Add` let no second claim with the
 * same id in, so `Remove` takes out at most one.
 */
#include "game/player/purchases/PendingOfferClaims.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "engine/services/PlayerPrefs.h"

#include <algorithm>

namespace Morvik
{

using OrvaneEngine::CPlayerPrefs;
using Platform::CJson;

std::string CPendingOfferClaim::ToString() const
{
    return "OfferId: " + OfferId + ", PurchaseId: " + PurchaseId + ", ProductId: " + ProductId;
}

CPendingOfferClaims::CPendingOfferClaims()
{
    if (!CPlayerPrefs::HasKey(SaveFilePrefsKey))
    {
        return;
    }
    try
    {
        _claims = Parse(CPlayerPrefs::GetString(SaveFilePrefsKey));
    }
    catch (const std::exception& error)
    {
        // The list stays empty, as `Parse` throws before the assignment. The damaged text remains
        // stored until the next change overwrites it.
        Platform::LogWarning("The stored pending offer claims cannot be read, so none is kept: {}", error.what());
    }
}

std::vector<CPendingOfferClaim> CPendingOfferClaims::Parse(std::string_view json)
{
    const CJson root = CJson::Parse(json);
    std::vector<CPendingOfferClaim> claims;
    for (const CJson& item : root.At("Claims").AsArray())
    {
        CPendingOfferClaim claim{item.At("PurchaseId").AsString(), item.At("ProductId").AsString(), item.At("OfferId").AsString()};
        // The first of several claims with one purchase id wins.
        if (std::ranges::none_of(claims, [&](const auto& kept) { return kept.PurchaseId == claim.PurchaseId; }))
        {
            claims.push_back(std::move(claim));
        }
    }
    return claims;
}

std::string CPendingOfferClaims::Write(const std::vector<CPendingOfferClaim>& claims)
{
    CJson list = CJson::MakeArray();
    for (const auto& claim : claims)
    {
        CJson item = CJson::MakeObject();
        item.Set("PurchaseId", claim.PurchaseId);
        item.Set("ProductId", claim.ProductId);
        item.Set("OfferId", claim.OfferId);
        list.PushBack(std::move(item));
    }
    CJson root = CJson::MakeObject();
    root.Set("Claims", std::move(list));
    return root.Dump();
}

void CPendingOfferClaims::Add(CPendingOfferClaim claim)
{
    if (ContainsPurchase(claim.PurchaseId))
    {
        return;
    }
    _claims.push_back(std::move(claim));
    Persist();
    // Told after the save, so a handler finds the claim both listed and stored.
    ClaimAdded.Invoke();
}

void CPendingOfferClaims::Remove(std::string_view purchaseId)
{
    // An unknown id erases nothing and costs no write.
    if (std::erase_if(_claims, [&](const auto& claim) { return claim.PurchaseId == purchaseId; }) > 0)
    {
        Persist();
    }
}

bool CPendingOfferClaims::ContainsPurchase(std::string_view purchaseId) const
{
    return std::ranges::any_of(_claims, [&](const auto& claim) { return claim.PurchaseId == purchaseId; });
}

void CPendingOfferClaims::Persist()
{
    CPlayerPrefs::SetString(SaveFilePrefsKey, Write(_claims));
    CPlayerPrefs::Save();
}

} // namespace Morvik
