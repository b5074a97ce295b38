/*
 * Defines the hits for buying a treasure journey item, for the daily reset and for the result of a
 * purchase validation. The two requests build on the token-based request, so neither declares a
 * token itself. Replies that carry data hold it in public members named in their field lists.
 */
#pragma once

#include "data/net/hits/BaseHit.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/user/SpendInfoDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Shop purchases the server decides.

/// Buys one step of the treasure journey.
class CBuyTreasureJourneyItemRequest final : public CCommTokenBasedRequest
{
public:
    CBuyTreasureJourneyItemRequest() : CCommTokenBasedRequest(EHit::BuyTreasureJourneyItemRequest) {}
    // Explicit, so a bare string is not silently taken for a purchase request.
    explicit CBuyTreasureJourneyItemRequest(std::string offerGuid)
        : CCommTokenBasedRequest(EHit::BuyTreasureJourneyItemRequest), OfferGuid(std::move(offerGuid))
    {
    }

    std::string OfferGuid;

    WIRE_FIELDS_EXTEND(CBuyTreasureJourneyItemRequest, CCommTokenBasedRequest, OfferGuid)
};

// Carries no item data; a receiver learns the outcome from the kind of reply alone.
class CBuyTreasureJourneyItemResponse final : public CResponseHit
{
public:
    CBuyTreasureJourneyItemResponse() : CResponseHit(EHit::BuyTreasureJourneyItemResponse) {}

    WIRE_FIELDS_BASE_ONLY(CBuyTreasureJourneyItemResponse, CResponseHit)
};

/// Starts a new day on the server.
class CDailyResetRequest final : public CCommTokenBasedRequest
{
public:
    CDailyResetRequest() : CCommTokenBasedRequest(EHit::DailyResetRequest) {}

    WIRE_FIELDS_BASE_ONLY(CDailyResetRequest, CCommTokenBasedRequest)
};

// May carry a fresh set of offers for the new day.
class CDailyResetResponse final : public CResponseHit
{
public:
    CDailyResetResponse() : CResponseHit(EHit::DailyResetResponse) {}
    explicit CDailyResetResponse(std::optional<COffersDto> newOffers)
        : CResponseHit(EHit::DailyResetResponse), NewOffers(std::move(newOffers))
    {
    }

    // Unset when the reply brings no offers, which is not the same as a set record without
    // contents; test it before use.
    std::optional<COffersDto> NewOffers;

    WIRE_FIELDS_EXTEND(CDailyResetResponse, CResponseHit, NewOffers)
};

/// The server's verdict on a store purchase, with what the player has spent once it is counted.
class CValidatePurchaseResponse final : public CResponseHit
{
public:
    CValidatePurchaseResponse() : CResponseHit(EHit::ValidatePurchaseResponse) {}
    // The verdict and the spend record are independent here: nothing stops a valid purchase from
    // coming without spend info, so readers check both.
    CValidatePurchaseResponse(bool purchaseValid, std::optional<CSpendInfoDto> spendInfo)
        : CResponseHit(EHit::ValidatePurchaseResponse), PurchaseValid(purchaseValid), SpendInfo(std::move(spendInfo))
    {
    }

    // Starts as false, so a default-built reply never counts as an accepted purchase.
    bool PurchaseValid = false;
    std::optional<CSpendInfoDto> SpendInfo;

    WIRE_FIELDS_EXTEND(CValidatePurchaseResponse, CResponseHit, PurchaseValid, SpendInfo)
};

} // namespace ServerData
