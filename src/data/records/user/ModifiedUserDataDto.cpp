/*
 * Compiles the special members, the null repair and the wire field list of the server's change
 * batch. The repair works in place on the batch's own members and leaves parts that are already
 * present untouched.
 */
#include "data/records/user/ModifiedUserDataDto.h"

namespace ServerData
{

// Stores its arguments as given and does not call OnWireRead, so a batch built here keeps any null
// array or absent offer state it was passed.
CModifiedUserDataDto::CModifiedUserDataDto(CNullableArray<CEntityModificationDto> entityModifications, bool overwriteOffers,
                                           CNullableArray<std::shared_ptr<IClientOfferDto>> modifiedOffers,
                                           std::optional<COffersDto> fullOffers,
                                           CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> entities,
                                           CNullableArray<CPurchaseDto> purchases, std::optional<CLiveEventsDto> liveEvents,
                                           std::string errorMessage, bool userIsTester)
    : _entityModifications(std::move(entityModifications)),
      _overwriteOffers(overwriteOffers),
      _modifiedOffers(std::move(modifiedOffers)),
      _fullOffers(std::move(fullOffers)),
      _entities(std::move(entities)),
      _purchases(std::move(purchases)),
      _liveEvents(std::move(liveEvents)),
      _errorMessage(std::move(errorMessage)),
      _userIsTester(userIsTester)
{
}

CModifiedUserDataDto::CModifiedUserDataDto(const CModifiedUserDataDto& other) = default;
// With a noexcept move, std::vector moves batches instead of copying them when it grows.
CModifiedUserDataDto::CModifiedUserDataDto(CModifiedUserDataDto&& other) noexcept = default;
CModifiedUserDataDto& CModifiedUserDataDto::operator=(const CModifiedUserDataDto& other) = default;
CModifiedUserDataDto& CModifiedUserDataDto::operator=(CModifiedUserDataDto&& other) noexcept = default;
CModifiedUserDataDto::~CModifiedUserDataDto() = default;

// Fills only what is null, so a second call changes nothing. For example, a batch with two
// purchases and no entities keeps the two and gains an empty entity list. The live events are left
// out on purpose, because their absence carries a meaning of its own: unchanged.
void CModifiedUserDataDto::OnWireRead()
{
    if (!_entityModifications)
    {
        _entityModifications.emplace();
    }
    if (!_entities)
    {
        _entities.emplace();
    }
    if (!_modifiedOffers)
    {
        _modifiedOffers.emplace();
    }
    // Presence here does not mean that offers were sent; OverwriteOffers decides whether this
    // state is used.
    if (!_fullOffers)
    {
        _fullOffers.emplace();
    }
    if (!_purchases)
    {
        _purchases.emplace();
    }
}

DEFINE_WIRE_FIELD_LIST(CModifiedUserDataDto)

} // namespace ServerData
