#pragma once

#include "data/records/playmodes/PlayStylesDto.h"

#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// How often one play style was given, as the save keeps it.
class CSavedPlayStyleCounter final : public ServerData::IPlayStyleCounterData
{
public:
    CSavedPlayStyleCounter() = default;
    CSavedPlayStyleCounter(ServerData::EPlayStyleId playStyleId, int counter) : _playStyleId(playStyleId), _counter(counter) {}

    ServerData::EPlayStyleId PlayStyleId() const override { return _playStyleId; }
    int Counter() const override { return _counter; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EPlayStyleId _playStyleId{};
    int _counter = 0;
};

/// The play styles' part of the saved player: one counter for each style given so far.
class CSavedPlayStylesData final : public ServerData::IPlayStylesData
{
public:
    static constexpr const char* MemberName = "_playStylesData";

    CSavedPlayStylesData() = default;
    explicit CSavedPlayStylesData(std::vector<CSavedPlayStyleCounter> counters) : _counters(std::move(counters)) {}

    ServerData::CViewArray<ServerData::IPlayStyleCounterData> Counters() const override { return _counters; }

    Platform::CJson ToJson() const;
    static CSavedPlayStylesData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedPlayStyleCounter> _counters;
};

} // namespace Morvik
