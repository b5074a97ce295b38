#pragma once

#include "data/features/perks/PerkId.h"
#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"

namespace ServerData
{

/// A perk's state: until when it is active and how long one activation lasts.
class IPerk
{
public:
    virtual ~IPerk() = default;
    virtual EPerkId PerkId() const = 0;
    /// Unix milliseconds until which the perk is active; 0 when it is not.
    virtual double ActiveUntilTime() const = 0;
    virtual float PerkDurationInMinutes() const = 0;
};

class CPerkDto final : public IPerk
{
public:
    CPerkDto() = default;
    CPerkDto(EPerkId perkId, double activeUntilTime, float perkDurationInMinutes)
        : _perkId(perkId), _activeUntilTime(activeUntilTime), _perkDurationInMinutes(perkDurationInMinutes)
    {
    }

    EPerkId PerkId() const override { return _perkId; }
    double ActiveUntilTime() const override { return _activeUntilTime; }
    float PerkDurationInMinutes() const override { return _perkDurationInMinutes; }

private:
    EPerkId _perkId{};
    double _activeUntilTime = 0.0;
    float _perkDurationInMinutes = 0.0f;

    WIRE_FIELDS(CPerkDto, _perkId, _activeUntilTime, _perkDurationInMinutes)
};

/// The states of a set of perks: the gameplay perks or the shop perks.
class IPerksData
{
public:
    virtual ~IPerksData() = default;
    virtual CViewArray<IPerk> Perks() const = 0;
};

class CPerksDto final : public IPerksData
{
public:
    CPerksDto() = default;
    explicit CPerksDto(CNullableArray<CPerkDto> perksDto) : _perksDto(std::move(perksDto)) {}

    const CNullableArray<CPerkDto>& PerksDto() const { return _perksDto; }
    CViewArray<IPerk> Perks() const override { return _perksDto; }

private:
    CNullableArray<CPerkDto> _perksDto;

    WIRE_FIELDS_COMPILED_ONCE(CPerksDto, _perksDto)
};

} // namespace ServerData
