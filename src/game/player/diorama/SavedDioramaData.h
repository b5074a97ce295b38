#pragma once

#include "data/records/features/DioramaDto.h"

#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// How far one town is built, as saved.
class CSavedDioramaTownProgressData final : public ServerData::IDioramaTownProgressData
{
public:
    CSavedDioramaTownProgressData() = default;
    CSavedDioramaTownProgressData(ServerData::EDioramaTownId townId, std::vector<bool> claimedRewards, int invested)
        : _townId(townId), _claimedRewards(std::move(claimedRewards)), _invested(invested)
    {
    }

    ServerData::EDioramaTownId TownId() const override { return _townId; }
    int Invested() const override { return _invested; }
    const ServerData::CNullableArray<bool>& ClaimedRewards() const override { return _claimedRewards; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EDioramaTownId _townId{};
    ServerData::CNullableArray<bool> _claimedRewards = std::vector<bool>{};
    int _invested = 0;
};

/// The town building's part of the saved player: one entry per town begun.
class CSavedDioramaData final : public ServerData::IDioramaData
{
public:
    static constexpr const char* MemberName = "_dioramaData";

    CSavedDioramaData() = default;
    explicit CSavedDioramaData(std::vector<CSavedDioramaTownProgressData> towns) : _towns(std::move(towns)) {}

    ServerData::CViewArray<ServerData::IDioramaTownProgressData> Towns() const override { return _towns; }
    const std::vector<CSavedDioramaTownProgressData>& TownRecords() const { return _towns; }

    Platform::CJson ToJson() const;
    static CSavedDioramaData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedDioramaTownProgressData> _towns;
};

} // namespace Morvik
