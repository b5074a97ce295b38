#pragma once

#include "data/records/playmodes/CampaignDto.h"
#include "data/records/playmodes/MissionRewardDto.h"

#include <optional>

namespace ServerData
{

/// The player's play modes as the player model reads them.
class IPlayModesData
{
public:
    virtual ~IPlayModesData() = default;
    virtual const ICampaignPlayModeData* CampaignPlayMode() const = 0;
    /// Null when every mission reward was collected.
    virtual const IMissionReward* UnclaimedMissionReward() const = 0;
};

/// Campaign progress and the mission reward not yet collected.
class CPlayModesDto final : public IPlayModesData
{
public:
    CPlayModesDto() = default;
    CPlayModesDto(std::optional<CCampaignDto> campaignDto, std::optional<CMissionRewardDto> unclaimedReward)
        : _campaignDto(std::move(campaignDto)), _unclaimedReward(std::move(unclaimedReward))
    {
    }

    const std::optional<CCampaignDto>& CampaignDto() const { return _campaignDto; }
    const std::optional<CMissionRewardDto>& UnclaimedReward() const { return _unclaimedReward; }
    const ICampaignPlayModeData* CampaignPlayMode() const override { return _campaignDto ? &*_campaignDto : nullptr; }
    const IMissionReward* UnclaimedMissionReward() const override { return _unclaimedReward ? &*_unclaimedReward : nullptr; }

private:
    std::optional<CCampaignDto> _campaignDto;
    std::optional<CMissionRewardDto> _unclaimedReward;

    WIRE_FIELDS_COMPILED_ONCE(CPlayModesDto, _campaignDto, _unclaimedReward)
};

} // namespace ServerData
