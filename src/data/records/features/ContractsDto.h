/*
 * Carries the player's contracts between the wire format and the code that reads them. Each record
 * is a read-only interface plus a final class that stores the values and lists them for the wire.
 * CContractsDto owns an array of CContractDto and gives it out in two forms: the concrete records,
 * and a view of IContractData for callers that know only the interface. There are no setters, so a
 * changed state is a newly built record.
 */
#pragma once

#include "data/features/contracts/ContractsConfigBase.h"
#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"

#include <cstdint>
#include <string>

namespace ServerData
{

/// One of the player's contracts.
class IContractData
{
public:
    virtual ~IContractData() = default;
    virtual EContractId Id() const = 0;
    virtual EContractType Type() const = 0;
    virtual int Progress() const = 0;
    /// The slot of the contract configuration the contract was made from.
    virtual int Slot() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual bool IsBonusClaimed() const = 0;
};

class CContractDto final : public IContractData
{
public:
    CContractDto() = default;
    // Progress comes before slot and the contract's claim before the bonus claim; the compiler
    // accepts either pair swapped, so check the order at each call.
    CContractDto(EContractId id, EContractType type, int progress, int slot, bool isClaimed, bool isBonusClaimed)
        : _id(id), _type(type), _progress(progress), _slot(slot), _isClaimed(isClaimed), _isBonusClaimed(isBonusClaimed)
    {
    }

    EContractId Id() const override { return _id; }
    EContractType Type() const override { return _type; }
    int Progress() const override { return _progress; }
    int Slot() const override { return _slot; }
    bool IsClaimed() const override { return _isClaimed; }
    bool IsBonusClaimed() const override { return _isBonusClaimed; }

private:
    // The empty braces give the enumerator of value 0, so a default-made contract has a definite
    // id and type.
    EContractId _id{};
    EContractType _type{};
    int _progress = 0;
    int _slot = 0;
    // The two claim flags are stored independently: a claimed bonus does not imply a claimed
    // contract here.
    bool _isClaimed = false;
    bool _isBonusClaimed = false;

    WIRE_FIELDS(CContractDto, _id, _type, _progress, _slot, _isClaimed, _isBonusClaimed)
};

/// The player's contracts and when they were made.
class IContractsData
{
public:
    virtual ~IContractsData() = default;
    /// Unix seconds of the server midnight at which the daily contracts were last made.
    virtual std::int64_t NextDailyContractGenerationTime() const = 0;
    /// The live-event instance the live-event contracts were made for.
    virtual const std::string& LiveEventContractsGeneratedFor() const = 0;
    virtual CViewArray<IContractData> Contracts() const = 0;
};

class CContractsDto final : public IContractsData
{
public:
    CContractsDto() = default;
    // The contracts come first here but second among the members, which are initialised in
    // declaration order. Both the array and the string are taken by value and moved in, so a
    // caller that passes temporaries pays for no copy.
    CContractsDto(CNullableArray<CContractDto> contractsDto, std::int64_t nextDailyContractGenerationTime,
                  std::string liveEventContractsGeneratedFor)
        : _nextDailyContractGenerationTime(nextDailyContractGenerationTime),
          _contractsDto(std::move(contractsDto)),
          _liveEventContractsGeneratedFor(std::move(liveEventContractsGeneratedFor))
    {
    }

    std::int64_t NextDailyContractGenerationTime() const override { return _nextDailyContractGenerationTime; }
    // The reference lives only as long as this record, and the array may be null, which is not the
    // same as empty.
    const CNullableArray<CContractDto>& ContractsDto() const { return _contractsDto; }
    const std::string& LiveEventContractsGeneratedFor() const override { return _liveEventContractsGeneratedFor; }
    // The return converts the array of concrete records into a view of their interface.
    CViewArray<IContractData> Contracts() const override { return _contractsDto; }

private:
    std::int64_t _nextDailyContractGenerationTime = 0;
    CNullableArray<CContractDto> _contractsDto;
    std::string _liveEventContractsGeneratedFor;

    // Needs the matching DEFINE_WIRE_FIELD_LIST in the .cpp; a new member has to be added to this
    // list as well.
    WIRE_FIELDS_COMPILED_ONCE(CContractsDto, _nextDailyContractGenerationTime, _contractsDto, _liveEventContractsGeneratedFor)
};

} // namespace ServerData
