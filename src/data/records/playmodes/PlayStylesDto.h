/*
 * Carries a player's play-style counters as wire records and shows them to the player model
 * through read-only interfaces. The outer record owns the array of counters; readers get either
 * the array itself or a view of its elements as their interface. Neither record can be changed
 * through its accessors after it is made.
 */
#pragma once

#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"

namespace ServerData
{

/// A play style's counter as the player model keeps it.
class IPlayStyleCounterData
{
public:
    virtual ~IPlayStyleCounterData() = default;
    virtual EPlayStyleId PlayStyleId() const = 0;
    virtual int Counter() const = 0;
};

class CPlayStyleCounterDto final : public IPlayStyleCounterData
{
public:
    CPlayStyleCounterDto() = default;
    CPlayStyleCounterDto(EPlayStyleId playStyleId, int counter) : _playStyleId(playStyleId), _counter(counter) {}

    EPlayStyleId PlayStyleId() const override { return _playStyleId; }
    int Counter() const override { return _counter; }

private:
    // The braces give the enum's zero value, so a default-made counter is never indeterminate.
    EPlayStyleId _playStyleId{};
    int _counter = 0;

    WIRE_FIELDS(CPlayStyleCounterDto, _playStyleId, _counter)
};

/// The play-style counters.
class IPlayStylesData
{
public:
    virtual ~IPlayStylesData() = default;
    virtual CViewArray<IPlayStyleCounterData> Counters() const = 0;
};

class CPlayStylesDto final : public IPlayStylesData
{
public:
    CPlayStylesDto() = default;
    // Explicit, so a bare array of counters is not turned into a record by accident.
    explicit CPlayStylesDto(CNullableArray<CPlayStyleCounterDto> countersDto) : _countersDto(std::move(countersDto)) {}

    const CNullableArray<CPlayStyleCounterDto>& CountersDto() const { return _countersDto; }
    // The return converts the concrete array to a view of the interface, so the element type must
    // stay derived from IPlayStyleCounterData.
    CViewArray<IPlayStyleCounterData> Counters() const override { return _countersDto; }

private:
    CNullableArray<CPlayStyleCounterDto> _countersDto;

    WIRE_FIELDS_COMPILED_ONCE(CPlayStylesDto, _countersDto)
};

} // namespace ServerData
