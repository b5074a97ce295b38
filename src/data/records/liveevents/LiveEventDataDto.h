#pragma once

#include "data/records/values/ValueEntityDto.h"

#include <memory>
#include <string>

namespace ServerData
{

/// The player's progress in one event instance.
class ILiveEventData
{
public:
    virtual ~ILiveEventData() = default;
    virtual const std::string& EventInstanceId() const = 0;
    /// One entry per milestone of the event, true once its reward was claimed.
    virtual const CNullableArray<bool>& ProgressRewardClaimStates() const = 0;
    /// Only the local save keeps these two.
    virtual const CNullableArray<std::shared_ptr<IValueEntityDto>>& GeneratedProgressRewards() const = 0;
    virtual const std::string& ProgressRewardsChecksum() const = 0;
};

/// The player's progress in one event instance on the wire. The generated rewards and their checksum stay on the device:
/// they answer null here and are never written.
class CLiveEventDataDto final : public ILiveEventData
{
public:
    CLiveEventDataDto() = default;
    CLiveEventDataDto(std::string eventInstanceId, CNullableArray<bool> progressRewardClaimStates)
        : _eventInstanceId(std::move(eventInstanceId)), _progressRewardClaimStates(std::move(progressRewardClaimStates))
    {
    }

    const std::string& EventInstanceId() const override { return _eventInstanceId; }
    const CNullableArray<bool>& ProgressRewardClaimStates() const override { return _progressRewardClaimStates; }
    const CNullableArray<std::shared_ptr<IValueEntityDto>>& GeneratedProgressRewards() const override
    {
        static const CNullableArray<std::shared_ptr<IValueEntityDto>> none;
        return none;
    }
    const std::string& ProgressRewardsChecksum() const override
    {
        static const std::string none;
        return none;
    }

private:
    std::string _eventInstanceId;
    CNullableArray<bool> _progressRewardClaimStates;

    WIRE_FIELDS_COMPILED_ONCE(CLiveEventDataDto, _eventInstanceId, _progressRewardClaimStates)
};

} // namespace ServerData
