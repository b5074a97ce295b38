/*
 * Holds the state of the side-job mode: the clients on offer, the career boosts earned and the
 * indices that say what comes next. CSideJobDto owns two arrays, of clients and of boosts, and
 * gives each out as concrete records or as a view of its interface. Like their parent, the client
 * and boost records have no setters, so moving a client from one state to another means building a
 * new client record and a new parent around it. The records store what they are given and enforce
 * no transitions or ranges.
 */
#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/campaign/modes/CareerRewardConfig.h"
#include "data/campaign/modes/SideJobConfigBase.h"
#include "data/features/perks/PerkId.h"
#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"

#include <cstdint>

namespace ServerData
{

/// Where a side-job client stands with the player.
enum class ESideJobClientState : int
{
    NotChosen = 0,
    Chosen = 1,
    Complete = 2,
};
// Lists the enumerators a second time, by hand: a state added to the enum needs its name here too.
ENUM_NAMES(ESideJobClientState, NotChosen, Chosen, Complete)

/// A side-job client on offer.
class ISideJobClientData
{
public:
    // Virtual, so that a client owned through this interface is destroyed as its real class.
    virtual ~ISideJobClientData() = default;
    virtual ESideJobClientState State() const = 0;
    virtual EMissionType MissionType() const = 0;
    // Read it together with MissionType: the index alone does not say which type of mission it
    // counts in.
    virtual int MissionIndex() const = 0;
    virtual ESideJobDifficulty Difficulty() const = 0;
};

class CSideJobClientDto final : public ISideJobClientData
{
public:
    CSideJobClientDto() = default;
    CSideJobClientDto(ESideJobClientState state, EMissionType missionType, int missionIndex, ESideJobDifficulty difficulty)
        : _state(state), _missionType(missionType), _missionIndex(missionIndex), _difficulty(difficulty)
    {
    }

    ESideJobClientState State() const override { return _state; }
    EMissionType MissionType() const override { return _missionType; }
    int MissionIndex() const override { return _missionIndex; }
    ESideJobDifficulty Difficulty() const override { return _difficulty; }

private:
    // Value 0, which is NotChosen, so a default-made client starts out as not yet picked.
    ESideJobClientState _state{};
    EMissionType _missionType{};
    int _missionIndex = 0;
    ESideJobDifficulty _difficulty{};

    WIRE_FIELDS(CSideJobClientDto, _state, _missionType, _missionIndex, _difficulty)
};

/// A career boost the player has earned.
class ICareerBoostData
{
public:
    virtual ~ICareerBoostData() = default;
    virtual ECareerBoostId Id() const = 0;
    /// The perk the boost applies to.
    virtual EPerkId TargetPerk() const = 0;
    virtual float Value() const = 0;
};

class CCareerBoostDto final : public ICareerBoostData
{
public:
    CCareerBoostDto() = default;
    // The three parameters have different types, and the two scoped ids do not convert into each
    // other, so swapping them does not compile.
    CCareerBoostDto(ECareerBoostId id, EPerkId targetPerk, float value) : _id(id), _targetPerk(targetPerk), _value(value) {}

    ECareerBoostId Id() const override { return _id; }
    EPerkId TargetPerk() const override { return _targetPerk; }
    float Value() const override { return _value; }

private:
    ECareerBoostId _id{};
    EPerkId _targetPerk{};
    // A default-made boost has the value 0 and the id and perk of value 0; it is not marked as
    // empty in any other way.
    float _value = 0.0f;

    WIRE_FIELDS(CCareerBoostDto, _id, _targetPerk, _value)
};

/// The side-job clients and the career.
class ISideJobData
{
public:
    virtual ~ISideJobData() = default;
    virtual CViewArray<ISideJobClientData> Clients() const = 0;
    virtual int NextTargetMissionIndex() const = 0;
    virtual int NextSurviveMissionIndex() const = 0;
    /// Unix seconds of the local midnight at which the clients were made.
    virtual std::int64_t ClientsGenerationTime() const = 0;
    virtual int NextCareerRewardIndex() const = 0;
    virtual CViewArray<ICareerBoostData> CareerBoosts() const = 0;
};

class CSideJobDto final : public ISideJobData
{
public:
    CSideJobDto() = default;
    // The last three parameters are all ints, in the order target, survive, career reward; a
    // mix-up compiles and would move the player's place in the wrong sequence. The arrays are
    // moved in, the rest is copied.
    CSideJobDto(CNullableArray<CSideJobClientDto> clientsDto, CNullableArray<CCareerBoostDto> careerBoostsDto,
                std::int64_t clientsGenerationTime, int nextTargetMissionIndex, int nextSurviveMissionIndex, int nextCareerRewardIndex)
        : _clientsDto(std::move(clientsDto)),
          _careerBoostsDto(std::move(careerBoostsDto)),
          _clientsGenerationTime(clientsGenerationTime),
          _nextTargetMissionIndex(nextTargetMissionIndex),
          _nextSurviveMissionIndex(nextSurviveMissionIndex),
          _nextCareerRewardIndex(nextCareerRewardIndex)
    {
    }

    // For code that needs the concrete records, to copy them into a changed array, say. The
    // reference is valid only while this record lives, and the array may be null.
    const CNullableArray<CSideJobClientDto>& ClientsDto() const { return _clientsDto; }
    const CNullableArray<CCareerBoostDto>& CareerBoostsDto() const { return _careerBoostsDto; }
    // Converts the stored array into a view of the client interface; CareerBoosts does the same
    // for the boosts.
    CViewArray<ISideJobClientData> Clients() const override { return _clientsDto; }
    CViewArray<ICareerBoostData> CareerBoosts() const override { return _careerBoostsDto; }
    std::int64_t ClientsGenerationTime() const override { return _clientsGenerationTime; }
    int NextTargetMissionIndex() const override { return _nextTargetMissionIndex; }
    int NextSurviveMissionIndex() const override { return _nextSurviveMissionIndex; }
    int NextCareerRewardIndex() const override { return _nextCareerRewardIndex; }

private:
    CNullableArray<CSideJobClientDto> _clientsDto;
    CNullableArray<CCareerBoostDto> _careerBoostsDto;
    // 0 until set, far earlier than any real generation time.
    std::int64_t _clientsGenerationTime = 0;
    // Separate positions for target and survive missions, so progress in one leaves the other
    // where it was. All three indices start at 0.
    int _nextTargetMissionIndex = 0;
    int _nextSurviveMissionIndex = 0;
    int _nextCareerRewardIndex = 0;

    // Its definition is in the .cpp. The list has to name each member that should travel, so
    // extend it together with the members and the constructor.
    WIRE_FIELDS_COMPILED_ONCE(CSideJobDto, _clientsDto, _careerBoostsDto, _clientsGenerationTime, _nextTargetMissionIndex,
                              _nextSurviveMissionIndex, _nextCareerRewardIndex)
};

} // namespace ServerData
