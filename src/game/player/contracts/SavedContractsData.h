#pragma once

#include "data/records/features/ContractsDto.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One saved contract: what is needed to find its table entry again and how far it got.
class CSavedContractData final : public ServerData::IContractData
{
public:
    CSavedContractData() = default;
    CSavedContractData(ServerData::EContractId id, ServerData::EContractType type, int progress, int slot, bool isClaimed,
                       bool isBonusClaimed)
        : _id(id), _type(type), _progress(progress), _slot(slot), _isClaimed(isClaimed), _isBonusClaimed(isBonusClaimed)
    {
    }

    ServerData::EContractId Id() const override { return _id; }
    ServerData::EContractType Type() const override { return _type; }
    int Progress() const override { return _progress; }
    int Slot() const override { return _slot; }
    bool IsClaimed() const override { return _isClaimed; }
    bool IsBonusClaimed() const override { return _isBonusClaimed; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EContractId _id{};
    ServerData::EContractType _type{};
    int _progress = 0;
    int _slot = 0;
    bool _isClaimed = false;
    bool _isBonusClaimed = false;
};

/// The contracts' part of the saved player: every contract, daily first, and when the lists were made.
class CSavedContractsData final : public ServerData::IContractsData
{
public:
    static constexpr const char* MemberName = "_contractsData";

    CSavedContractsData() = default;
    CSavedContractsData(std::vector<CSavedContractData> contracts, std::int64_t dailyContractGenerationTime,
                        std::string liveEventContractsGeneratedFor)
        : _contracts(std::move(contracts)),
          _dailyContractGenerationTime(dailyContractGenerationTime),
          _liveEventContractsGeneratedFor(std::move(liveEventContractsGeneratedFor))
    {
    }

    std::int64_t NextDailyContractGenerationTime() const override { return _dailyContractGenerationTime; }
    const std::string& LiveEventContractsGeneratedFor() const override { return _liveEventContractsGeneratedFor; }
    ServerData::CViewArray<ServerData::IContractData> Contracts() const override { return _contracts; }
    const std::vector<CSavedContractData>& ContractRecords() const { return _contracts; }

    Platform::CJson ToJson() const;
    static CSavedContractsData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedContractData> _contracts;
    std::int64_t _dailyContractGenerationTime = 0;
    std::string _liveEventContractsGeneratedFor;
};

} // namespace Morvik
