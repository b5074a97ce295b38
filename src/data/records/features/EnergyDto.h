/*
 * Stores one time stamp, the last energy generation, and offers it to the wire and, through
 * IEnergyData, to readers.
 */
#pragma once

#include "data/net/WireFormat.h"

#include <cstdint>

namespace ServerData
{

/// When energy was last generated, in Unix seconds.
class IEnergyData
{
public:
    virtual ~IEnergyData() = default;
    virtual std::int64_t LastTimeGeneratedInSeconds() const = 0;
};

class CEnergyDto final : public IEnergyData
{
public:
    CEnergyDto() = default;
    explicit CEnergyDto(std::int64_t lastTimeGeneratedInSecondsDto) : _lastTimeGeneratedInSecondsDto(lastTimeGeneratedInSecondsDto) {}

    // Returns the same member as the interface's accessor below, so the two cannot disagree.
    std::int64_t LastTimeGeneratedInSecondsDto() const { return _lastTimeGeneratedInSecondsDto; }
    std::int64_t LastTimeGeneratedInSeconds() const override { return _lastTimeGeneratedInSecondsDto; }

private:
    // A default-made record holds 0, which read as Unix seconds is the start of 1970, so the time
    // elapsed since then comes out very large.
    std::int64_t _lastTimeGeneratedInSecondsDto = 0;

    WIRE_FIELDS(CEnergyDto, _lastTimeGeneratedInSecondsDto)
};

} // namespace ServerData
