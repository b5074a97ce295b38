#pragma once

#include "data/records/values/ValueEntityDto.h"

#include <memory>

namespace ServerData
{

/// The reward of a finished mission that the player has not collected yet.
class IMissionReward
{
public:
    virtual ~IMissionReward() = default;
    virtual const CNullableArray<std::shared_ptr<IValueEntityDto>>& Rewards() const = 0;
};

/// The rewards travel twice: as MissionRewards, and as a second copy under Rewards that readers ignore.
class CMissionRewardDto final : public IMissionReward
{
public:
    CMissionRewardDto() = default;
    explicit CMissionRewardDto(CNullableArray<std::shared_ptr<IValueEntityDto>> missionRewards) : _missionRewards(std::move(missionRewards))
    {
    }

    const CNullableArray<std::shared_ptr<IValueEntityDto>>& MissionRewards() const { return _missionRewards; }
    const CNullableArray<std::shared_ptr<IValueEntityDto>>& Rewards() const override { return _missionRewards; }

private:
    CNullableArray<std::shared_ptr<IValueEntityDto>> _missionRewards;

    WIRE_FIELDS_COMPILED_ONCE(CMissionRewardDto, _missionRewards, Rewards)
};

} // namespace ServerData
