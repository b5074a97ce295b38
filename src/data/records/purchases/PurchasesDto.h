/*
 * Groups the purchase list with the free offer and the ad tray offer, and serves them both as
 * concrete records and through interfaces. The record owns all three parts; the interface
 * accessors turn an absent offer into a null pointer and the purchase array into a view. A
 * default-made record therefore shows no purchases and two null offers.
 */
#pragma once

#include "data/records/ViewArray.h"
#include "data/records/purchases/FreeOfferDto.h"
#include "data/records/purchases/PurchaseDto.h"

#include <optional>

namespace ServerData
{

/// The player's purchase history and the two offers claimed without paying.
class IUserPurchasesData
{
public:
    virtual ~IUserPurchasesData() = default;
    virtual CViewArray<IUserPurchaseData> Purchases() const = 0;
    virtual const IFreeOfferData* FreeOfferData() const = 0;
    virtual const IAdTrayOfferData* AdTrayOfferData() const = 0;
};

/// Made empty it holds an empty purchase list, so a record read without UserPurchases holds one too.
class CPurchasesDto final : public IUserPurchasesData
{
public:
    CPurchasesDto() = default;
    CPurchasesDto(CNullableArray<CPurchaseDto> userPurchases, std::optional<CFreeOfferDto> freeOffer,
                  std::optional<CAdTrayOfferDto> adTrayOffer)
        : _userPurchases(std::move(userPurchases)), _freeOffer(std::move(freeOffer)), _adTrayOffer(std::move(adTrayOffer))
    {
    }

    const CNullableArray<CPurchaseDto>& UserPurchases() const { return _userPurchases; }
    const std::optional<CFreeOfferDto>& FreeOffer() const { return _freeOffer; }
    const std::optional<CAdTrayOfferDto>& AdTrayOffer() const { return _adTrayOffer; }
    CViewArray<IUserPurchaseData> Purchases() const override { return _userPurchases; }
    // The pointer leads into this record's own optional, so it must not be used after the record
    // is destroyed or its offer is reset.
    const IFreeOfferData* FreeOfferData() const override { return _freeOffer ? &*_freeOffer : nullptr; }
    const IAdTrayOfferData* AdTrayOfferData() const override { return _adTrayOffer ? &*_adTrayOffer : nullptr; }

private:
    // This initializer serves only the default constructor. The other constructor replaces it with
    // its argument, so a null array passed there stays null.
    CNullableArray<CPurchaseDto> _userPurchases = std::vector<CPurchaseDto>{};
    std::optional<CFreeOfferDto> _freeOffer;
    std::optional<CAdTrayOfferDto> _adTrayOffer;

    WIRE_FIELDS_COMPILED_ONCE(CPurchasesDto, _userPurchases, _freeOffer, _adTrayOffer)
};

} // namespace ServerData
