/*
 * Holds the player's town building as one record per town, for the wire and for readers.
 * CDioramaDto owns the array of town records and exposes it both as concrete records and as a view
 * of the town interface. Values enter through a constructor or a wire read; the accessors only
 * read.
 */
#pragma once

#include "data/features/diorama/DioramaParts.h"
#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"

namespace ServerData
{

/// How far the player has built one town.
class IDioramaTownProgressData
{
public:
    virtual ~IDioramaTownProgressData() = default;
    virtual EDioramaTownId TownId() const = 0;
    /// Build currency invested in the town.
    virtual int Invested() const = 0;
    /// One entry per reward step of the town, true once claimed.
    virtual const CNullableArray<bool>& ClaimedRewards() const = 0;
};

class CDioramaTownProgressDto final : public IDioramaTownProgressData
{
public:
    CDioramaTownProgressDto() = default;
    CDioramaTownProgressDto(EDioramaTownId townId, CNullableArray<bool> claimedRewards, int invested)
        : _townId(townId), _claimedRewards(std::move(claimedRewards)), _invested(invested)
    {
    }

    EDioramaTownId TownId() const override { return _townId; }
    int Invested() const override { return _invested; }
    // With three reward steps of which the first is claimed, this is {true, false, false}. The
    // array may also be null, so test it before indexing by step.
    const CNullableArray<bool>& ClaimedRewards() const override { return _claimedRewards; }

private:
    // Value 0 of the enum until set, so a default-made record still names the town with that
    // value, if there is one.
    EDioramaTownId _townId{};
    CNullableArray<bool> _claimedRewards;
    int _invested = 0;

    WIRE_FIELDS(CDioramaTownProgressDto, _townId, _claimedRewards, _invested)
};

/// The player's town building.
class IDioramaData
{
public:
    virtual ~IDioramaData() = default;
    virtual CViewArray<IDioramaTownProgressData> Towns() const = 0;
};

class CDioramaDto final : public IDioramaData
{
public:
    CDioramaDto() = default;
    // Explicit, so an array of towns never turns into a whole record unasked.
    explicit CDioramaDto(CNullableArray<CDioramaTownProgressDto> townsDto) : _townsDto(std::move(townsDto)) {}

    const CNullableArray<CDioramaTownProgressDto>& TownsDto() const { return _townsDto; }
    // Converts to the interface view on return; TownsDto gives the same array without conversion.
    CViewArray<IDioramaTownProgressData> Towns() const override { return _townsDto; }

private:
    CNullableArray<CDioramaTownProgressDto> _townsDto;

    WIRE_FIELDS_COMPILED_ONCE(CDioramaDto, _townsDto)
};

} // namespace ServerData
