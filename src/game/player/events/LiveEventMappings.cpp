#include "game/player/events/LiveEventMappings.h"

#include "data/records/values/RewardGeneratorDto.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/ValueEntityMappings.h"

#include <stdexcept>

namespace Morvik::LiveEventMappings
{

using namespace ServerData;

namespace
{

CValueEntities ToModels(const CNullableArray<std::shared_ptr<IValueEntityDto>>& dtos)
{
    CValueEntities entities;
    if (dtos)
    {
        for (const auto& dto : *dtos)
        {
            entities.push_back(dto ? ValueEntityMappings::ToModel(*dto) : nullptr);
        }
    }
    return entities;
}

CNullableArray<std::shared_ptr<IValueEntityDto>> ToDtos(const CValueEntities& entities)
{
    std::vector<std::shared_ptr<IValueEntityDto>> dtos;
    for (const auto& entity : entities)
    {
        dtos.push_back(entity ? ValueEntityMappings::ToDto(*entity) : nullptr);
    }
    return dtos;
}

std::shared_ptr<IValueEntity> ToModelOrNull(const std::shared_ptr<IValueEntityDto>& dto)
{
    return dto ? ValueEntityMappings::ToModel(*dto) : nullptr;
}

std::shared_ptr<IValueEntityDto> ToDtoOrNull(const std::shared_ptr<IValueEntity>& entity)
{
    return entity ? ValueEntityMappings::ToDto(*entity) : nullptr;
}

} // namespace

std::shared_ptr<IRewardGenerator> ToModel(const IRewardGeneratorDto& dto)
{
    if (const auto* constant = dynamic_cast<const CConstantRewardGeneratorDto*>(&dto))
    {
        return CConstantRewardGenerator::CreateNew(ToModelOrNull(constant->Reward()));
    }
    if (const auto* dynamic = dynamic_cast<const CDynamicRewardGeneratorDto*>(&dto))
    {
        return CDynamicRewardGenerator::CreateNew(ToModels(dynamic->CyclingRewards()), ToModels(dynamic->FallbackRewards()));
    }
    if (const auto* fallback = dynamic_cast<const COwnedFallbackRewardGeneratorDto*>(&dto))
    {
        return COwnedFallbackRewardGenerator::CreateNew(ToModelOrNull(fallback->Reward()), ToModelOrNull(fallback->FallbackReward()));
    }
    throw std::invalid_argument("rewardGenerator: a reward rule of no known kind");
}

std::shared_ptr<IRewardGeneratorDto> ToDto(const IRewardGenerator& generator)
{
    if (const auto* constant = dynamic_cast<const CConstantRewardGenerator*>(&generator))
    {
        return std::make_shared<CConstantRewardGeneratorDto>(ToDtoOrNull(constant->Reward()));
    }
    if (const auto* dynamic = dynamic_cast<const CDynamicRewardGenerator*>(&generator))
    {
        return std::make_shared<CDynamicRewardGeneratorDto>(ToDtos(dynamic->CyclingRewards()), ToDtos(dynamic->FallbackRewards()));
    }
    if (const auto* fallback = dynamic_cast<const COwnedFallbackRewardGenerator*>(&generator))
    {
        return std::make_shared<COwnedFallbackRewardGeneratorDto>(ToDtoOrNull(fallback->Reward()), ToDtoOrNull(fallback->FallbackReward()));
    }
    throw std::invalid_argument("rewardGenerator: a reward rule of no known kind");
}

CLiveEventProgressReward ToModel(const CLiveEventProgressRewardDto& dto)
{
    return CLiveEventProgressReward(dto.RewardGenerator() ? ToModel(*dto.RewardGenerator()) : nullptr, dto.RequiredPoints());
}

CLiveEventProgressRewardDto ToDto(const CLiveEventProgressReward& reward)
{
    return CLiveEventProgressRewardDto(reward.RequiredPoints(), reward.RewardGenerator() ? ToDto(*reward.RewardGenerator()) : nullptr);
}

std::shared_ptr<CLiveEvent> ToModel(const CLiveEventDto& dto)
{
    std::vector<CLiveEventProgressReward> rewards;
    if (dto.ProgressRewards())
    {
        for (const auto& reward : *dto.ProgressRewards())
        {
            rewards.push_back(ToModel(reward));
        }
    }
    return std::make_shared<CLiveEvent>(dto.EventId(), dto.CycleIndex(), dto.NumCompletedNormalMissionsToUnlock(),
                                        dto.UpcomingStateStartTimeInMs(), dto.StartTimeInMs(), dto.EndTimeInMs(),
                                        dto.LastChanceClaimStateEndTimeInMs(), std::move(rewards));
}

CLiveEventDto ToDto(const CLiveEvent& event)
{
    std::vector<CLiveEventProgressRewardDto> rewards;
    for (const auto& reward : event.ProgressRewards())
    {
        rewards.push_back(ToDto(reward));
    }
    return CLiveEventDto(event.EventId(), event.CycleIndex(), event.NumCompletedNormalMissionsToUnlock(),
                         event.UpcomingStateStartTimeInMs(), event.StartTimeInMs(), event.EndTimeInMs(),
                         event.LastChanceClaimStateEndTimeInMs(), std::move(rewards));
}

CSavedLiveEventSnapshotData ToSnapshot(const CLiveEvent& event)
{
    std::vector<int> points;
    for (const auto& reward : event.ProgressRewards())
    {
        points.push_back(reward.RequiredPoints());
    }
    return CSavedLiveEventSnapshotData(event.EventId(), event.CycleIndex(), event.NumCompletedNormalMissionsToUnlock(),
                                       event.UpcomingStateStartTimeInMs(), event.StartTimeInMs(), event.EndTimeInMs(),
                                       event.LastChanceClaimStateEndTimeInMs(), std::move(points));
}

std::shared_ptr<CLiveEvent> FromSnapshot(const CSavedLiveEventSnapshotData& snapshot)
{
    std::vector<CLiveEventProgressReward> rewards;
    if (snapshot.ProgressRewardRequiredPoints())
    {
        for (int points : *snapshot.ProgressRewardRequiredPoints())
        {
            rewards.emplace_back(nullptr, points);
        }
    }
    return CLiveEvent::CreateRestoredFromSave(snapshot.EventId(), snapshot.CycleIndex(), snapshot.NumCompletedNormalMissionsToUnlock(),
                                              snapshot.UpcomingStateStartTimeInMs(), snapshot.StartTimeInMs(), snapshot.EndTimeInMs(),
                                              snapshot.LastChanceClaimStateEndTimeInMs(), std::move(rewards));
}

CSavedLiveEventData ToSaved(const CUserLiveEventData& data)
{
    std::vector<CSavedEntityData> rewards;
    if (data.GeneratedProgressRewards())
    {
        for (const auto& reward : *data.GeneratedProgressRewards())
        {
            rewards.push_back(CSavedEntityData::FromEntity(*reward));
        }
    }
    return CSavedLiveEventData(data.EventInstanceId(), std::move(rewards), data.ProgressRewardsChecksum().value_or(""),
                               data.ProgressRewardClaimStates());
}

CLiveEventDataDto ToDto(const CUserLiveEventData& data)
{
    return CLiveEventDataDto(data.EventInstanceId(), data.ProgressRewardClaimStates());
}

CSavedLiveEventsData ToSaved(const CUserLiveEvents& liveEvents)
{
    std::vector<CSavedLiveEventData> records;
    for (const auto& data : liveEvents.EventsData())
    {
        records.push_back(ToSaved(*data));
    }
    std::optional<CSavedLiveEventSnapshotData> snapshot;
    const auto& activeId = liveEvents.ActiveEventInstanceId();
    if (liveEvents.ActiveEvent() && activeId && !activeId->empty())
    {
        snapshot = ToSnapshot(*liveEvents.ActiveEvent());
    }
    return CSavedLiveEventsData(std::move(records), activeId.value_or(""), liveEvents.EventPointInstanceId().value_or(""),
                                std::move(snapshot));
}

CLiveEventsDto ToDto(const CUserLiveEvents& liveEvents)
{
    std::vector<CLiveEventDto> events;
    for (const auto& event : liveEvents.Events())
    {
        events.push_back(ToDto(*event));
    }
    std::vector<CLiveEventDataDto> records;
    for (const auto& data : liveEvents.EventsData())
    {
        records.push_back(ToDto(*data));
    }
    std::vector<CLiveEventDataDto> claims;
    for (const auto& data : liveEvents.PendingClaims())
    {
        claims.push_back(ToDto(*data));
    }
    return CLiveEventsDto(std::move(events), std::move(records), std::move(claims), liveEvents.ActiveEventInstanceId().value_or(""));
}

CLiveEventsDto ToDto(const CSavedLiveEventsData& saved)
{
    std::vector<CLiveEventDataDto> records;
    for (const auto& data : saved.EventsData())
    {
        records.emplace_back(data.EventInstanceId(), data.ProgressRewardClaimStates());
    }
    return CLiveEventsDto(std::nullopt, std::move(records), std::nullopt, saved.ActiveEventInstanceId());
}

CSavedLiveEventsData ToSaved(const CLiveEventsDto& server)
{
    std::vector<CSavedLiveEventData> records;
    for (const auto& data : server.EventsDataRecords().value_or(std::vector<CLiveEventDataDto>{}))
    {
        records.emplace_back(data.EventInstanceId(), std::vector<CSavedEntityData>{}, "",
                             data.ProgressRewardClaimStates().value_or(std::vector<bool>{}));
    }
    return CSavedLiveEventsData(std::move(records), server.ActiveEventInstanceId(), server.ActiveEventInstanceId(), std::nullopt);
}

} // namespace Morvik::LiveEventMappings
