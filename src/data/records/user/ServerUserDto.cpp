/*
 * Holds the out-of-line bodies of CServerUserDto: the constructor that fills it, its copy, move
 * and destruction, and its wire field list.
 */
#include "data/records/user/ServerUserDto.h"

namespace ServerData
{

CServerUserDto::CServerUserDto(std::optional<CIdentificationDto> identification, std::optional<COffersDto> offers,
                               std::optional<CLiveEventsDto> liveEvents, std::optional<CUserAuthDto> auth,
                               CNullableArray<CPurchaseDto> modifiedPurchases, std::string errorMessage)
    : _identification(std::move(identification)),
      _offers(std::move(offers)),
      _liveEvents(std::move(liveEvents)),
      _auth(std::move(auth)),
      _modifiedPurchases(std::move(modifiedPurchases)),
      _errorMessage(std::move(errorMessage))
{
}

// Being defaulted, these five cover a newly added member without an edit, whereas the constructor
// above and the field list in the header must name it by hand.
CServerUserDto::CServerUserDto(const CServerUserDto& other) = default;
CServerUserDto::CServerUserDto(CServerUserDto&& other) noexcept = default;
CServerUserDto& CServerUserDto::operator=(const CServerUserDto& other) = default;
CServerUserDto& CServerUserDto::operator=(CServerUserDto&& other) noexcept = default;
CServerUserDto::~CServerUserDto() = default;

DEFINE_WIRE_FIELD_LIST(CServerUserDto)

} // namespace ServerData
