/*
 * Holds reward rules as plain data for the wire, one class for each kind of rule. Owners hold a
 * rule through IRewardGeneratorDto, and the rewards inside are in turn shared pointers to
 * IValueEntityDto, so both levels are polymorphic. The classes only carry the rewards; none of
 * them decides which one a player gets. The fields have no setters, so outside code supplies them
 * through the public constructors.
 */
#pragma once

#include "data/records/values/ValueEntityDto.h"
#include "data/values/rewards/IRewardGenerator.h"

#include <memory>

namespace ServerData
{

/// A reward rule on the wire. Its class travels as "$type"; GeneratorType never picks it.
class IRewardGeneratorDto
{
public:
    virtual ~IRewardGeneratorDto() = default;
    virtual ERewardGeneratorType GeneratorType() const = 0;
};

/// Always gives its reward.
class CConstantRewardGeneratorDto final : public IRewardGeneratorDto
{
public:
    explicit CConstantRewardGeneratorDto(std::shared_ptr<IValueEntityDto> reward) : _reward(std::move(reward)) {}

    /// Constant is 0, so it is never written.
    ERewardGeneratorType GeneratorType() const override { return ERewardGeneratorType::Constant; }
    const std::shared_ptr<IValueEntityDto>& Reward() const { return _reward; }

private:
    // Leaves the reward null. It is private, so outside code has to pass a reward, even if that is
    // a null pointer.
    CConstantRewardGeneratorDto() = default;

    std::shared_ptr<IValueEntityDto> _reward;

    // GeneratorType is a method, not a member: the value comes from the class itself and takes no
    // storage.
    WIRE_FIELDS(CConstantRewardGeneratorDto, GeneratorType, _reward)
};

/// Gives from its cycling rewards and falls back to the fallback rewards.
class CDynamicRewardGeneratorDto final : public IRewardGeneratorDto
{
public:
    // Both arrays have the same type, so swapped arguments still compile; the cycling rewards come
    // first.
    CDynamicRewardGeneratorDto(CNullableArray<std::shared_ptr<IValueEntityDto>> cyclingRewards,
                               CNullableArray<std::shared_ptr<IValueEntityDto>> fallbackRewards)
        : _cyclingRewards(std::move(cyclingRewards)), _fallbackRewards(std::move(fallbackRewards))
    {
    }

    ERewardGeneratorType GeneratorType() const override { return ERewardGeneratorType::Dynamic; }
    const CNullableArray<std::shared_ptr<IValueEntityDto>>& CyclingRewards() const { return _cyclingRewards; }
    const CNullableArray<std::shared_ptr<IValueEntityDto>>& FallbackRewards() const { return _fallbackRewards; }

private:
    CDynamicRewardGeneratorDto() = default;

    CNullableArray<std::shared_ptr<IValueEntityDto>> _cyclingRewards;
    CNullableArray<std::shared_ptr<IValueEntityDto>> _fallbackRewards;

    WIRE_FIELDS(CDynamicRewardGeneratorDto, GeneratorType, _cyclingRewards, _fallbackRewards)
};

/// Gives its reward, or the fallback reward when the reward is already owned.
class COwnedFallbackRewardGeneratorDto final : public IRewardGeneratorDto
{
public:
    // The reward comes first and the fallback second; the compiler cannot tell them apart. Neither
    // pointer is checked for null.
    COwnedFallbackRewardGeneratorDto(std::shared_ptr<IValueEntityDto> reward, std::shared_ptr<IValueEntityDto> fallbackReward)
        : _reward(std::move(reward)), _fallbackReward(std::move(fallbackReward))
    {
    }

    ERewardGeneratorType GeneratorType() const override { return ERewardGeneratorType::OwnedFallback; }
    const std::shared_ptr<IValueEntityDto>& Reward() const { return _reward; }
    const std::shared_ptr<IValueEntityDto>& FallbackReward() const { return _fallbackReward; }

private:
    // Both pointers start out null.
    COwnedFallbackRewardGeneratorDto() = default;

    std::shared_ptr<IValueEntityDto> _reward;
    std::shared_ptr<IValueEntityDto> _fallbackReward;

    WIRE_FIELDS(COwnedFallbackRewardGeneratorDto, GeneratorType, _reward, _fallbackReward)
};

} // namespace ServerData
