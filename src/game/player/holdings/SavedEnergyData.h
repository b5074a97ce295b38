#pragma once

#include "data/records/features/EnergyDto.h"

#include <cstdint>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The energy generator's part of the saved player: when energy was last generated, in Unix seconds.
class CSavedEnergyData final : public ServerData::IEnergyData
{
public:
    static constexpr const char* MemberName = "_energyData";

    CSavedEnergyData() = default;
    explicit CSavedEnergyData(std::int64_t lastTimeGeneratedInSeconds) : _lastTimeGeneratedInSeconds(lastTimeGeneratedInSeconds) {}

    std::int64_t LastTimeGeneratedInSeconds() const override { return _lastTimeGeneratedInSeconds; }

    Platform::CJson ToJson() const;
    static CSavedEnergyData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::int64_t _lastTimeGeneratedInSeconds = 0;
};

} // namespace Morvik
