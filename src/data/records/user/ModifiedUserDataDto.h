#pragma once

#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/records/values/EEntityModificationSource.h"
#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/values/ValueEntityDto.h"

#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

/// One change the server made to a value entity, with its cause.
class CEntityModificationDto final
{
public:
    CEntityModificationDto() = default;
    CEntityModificationDto(EEntityModificationSource source, std::shared_ptr<IValueEntityDto> entity)
        : _source(source), _entity(std::move(entity))
    {
    }

    EEntityModificationSource Source() const { return _source; }
    const std::shared_ptr<IValueEntityDto>& Entity() const { return _entity; }

private:
    EEntityModificationSource _source{};
    std::shared_ptr<IValueEntityDto> _entity;

    WIRE_FIELDS(CEntityModificationDto, _source, _entity)
};

/// The changes the server made to the player on its own side, riding back in the reply to the hit that caused them.
/// Once read, its arrays and its full offer state are never null (see OnWireRead).
class CModifiedUserDataDto final
{
public:
    CModifiedUserDataDto(CNullableArray<CEntityModificationDto> entityModifications, bool overwriteOffers,
                         CNullableArray<std::shared_ptr<IClientOfferDto>> modifiedOffers, std::optional<COffersDto> fullOffers,
                         CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> entities, CNullableArray<CPurchaseDto> purchases,
                         std::optional<CLiveEventsDto> liveEvents, std::string errorMessage, bool userIsTester);
    // Copying, moving and destroying the changes are compiled once, in their source.
    CModifiedUserDataDto(const CModifiedUserDataDto& other);
    CModifiedUserDataDto(CModifiedUserDataDto&& other) noexcept;
    CModifiedUserDataDto& operator=(const CModifiedUserDataDto& other);
    CModifiedUserDataDto& operator=(CModifiedUserDataDto&& other) noexcept;
    ~CModifiedUserDataDto();

    /// Not acted on by the game.
    const CNullableArray<CEntityModificationDto>& EntityModifications() const { return _entityModifications; }
    /// True: FullOffers replaces the whole offer state; false: ModifiedOffers are added.
    bool OverwriteOffers() const { return _overwriteOffers; }
    const CNullableArray<std::shared_ptr<IClientOfferDto>>& ModifiedOffers() const { return _modifiedOffers; }
    const std::optional<COffersDto>& FullOffers() const { return _fullOffers; }
    /// Holdings in their new state.
    const CNullableArray<std::shared_ptr<IOwnedValueEntityDto>>& Entities() const { return _entities; }
    const CNullableArray<CPurchaseDto>& Purchases() const { return _purchases; }
    /// Absent when unchanged.
    const std::optional<CLiveEventsDto>& LiveEvents() const { return _liveEvents; }
    const std::string& ErrorMessage() const { return _errorMessage; }
    bool UserIsTester() const { return _userIsTester; }

private:
    CModifiedUserDataDto() = default;
    /// Missing arrays become empty and a missing full offer state becomes one whose members are all null, so that the
    /// code applying the changes never meets a null.
    void OnWireRead();

    CNullableArray<CEntityModificationDto> _entityModifications;
    bool _overwriteOffers = false;
    CNullableArray<std::shared_ptr<IClientOfferDto>> _modifiedOffers;
    std::optional<COffersDto> _fullOffers;
    CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> _entities;
    CNullableArray<CPurchaseDto> _purchases;
    std::optional<CLiveEventsDto> _liveEvents;
    std::string _errorMessage;
    bool _userIsTester = false;

    WIRE_FIELDS_COMPILED_ONCE(CModifiedUserDataDto, _entityModifications, _overwriteOffers, _modifiedOffers, _fullOffers, _entities,
                              _purchases, _liveEvents, _errorMessage, _userIsTester)
};

/// A reply whose player-data changes the player model applies.
class IIHaveModifiedData
{
public:
    virtual ~IIHaveModifiedData() = default;
    /// Null when the reply has none.
    virtual const CModifiedUserDataDto* GetModifiedData() const = 0;
};

} // namespace ServerData
