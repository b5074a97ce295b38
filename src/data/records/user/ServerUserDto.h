#pragma once

#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/records/user/AuthDataDto.h"
#include "data/records/user/IdentificationDto.h"

#include <optional>
#include <string>

namespace ServerData
{

/// The part of the user that only the server decides: applied in the order authentication, identification, offers,
/// live events, purchases, then the error text.
class CServerUserDto final
{
public:
    CServerUserDto() = default;
    CServerUserDto(std::optional<CIdentificationDto> identification, std::optional<COffersDto> offers,
                   std::optional<CLiveEventsDto> liveEvents, std::optional<CUserAuthDto> auth,
                   CNullableArray<CPurchaseDto> modifiedPurchases, std::string errorMessage);
    // Copying, moving and destroying the server part are compiled once, in its source.
    CServerUserDto(const CServerUserDto& other);
    CServerUserDto(CServerUserDto&& other) noexcept;
    CServerUserDto& operator=(const CServerUserDto& other);
    CServerUserDto& operator=(CServerUserDto&& other) noexcept;
    ~CServerUserDto();

    const std::optional<CIdentificationDto>& Identification() const { return _identification; }
    /// The offers now open to the player.
    const std::optional<COffersDto>& Offers() const { return _offers; }
    const std::optional<CLiveEventsDto>& LiveEvents() const { return _liveEvents; }
    /// The session's communication token.
    const std::optional<CUserAuthDto>& Auth() const { return _auth; }
    /// Purchases the server changed; each updates the player's purchase of the same id.
    const CNullableArray<CPurchaseDto>& ModifiedPurchases() const { return _modifiedPurchases; }
    /// A server-side error text, which the receiver only logs.
    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    std::optional<CIdentificationDto> _identification;
    std::optional<COffersDto> _offers;
    std::optional<CLiveEventsDto> _liveEvents;
    std::optional<CUserAuthDto> _auth;
    CNullableArray<CPurchaseDto> _modifiedPurchases;
    std::string _errorMessage;

    WIRE_FIELDS_COMPILED_ONCE(CServerUserDto, _identification, _offers, _liveEvents, _auth, _modifiedPurchases, _errorMessage)
};

} // namespace ServerData
