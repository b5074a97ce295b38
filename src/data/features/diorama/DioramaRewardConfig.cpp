/*
 * Builds the reward of one town slot and guards access to its payout. The private constructor
 * checks nothing, so the factories Currency and Perk do the checking, and each fills just one of
 * the two pointers. The getters test the type before returning a pointer, so callers need to look
 * at Type() first.
 */
#include "data/features/diorama/DioramaRewardConfig.h"

#include "platform/core/text/Format.h"
#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

CDioramaRewardConfig::CDioramaRewardConfig(EDioramaRewardType type, EPerkId targetPerk, std::shared_ptr<CConsumableValueEntity> reward,
                                           std::shared_ptr<CConsumableValueEntity> fallbackReward)
    : _type(type), _targetPerk(targetPerk), _reward(std::move(reward)), _fallbackReward(std::move(fallbackReward))
{
}

CDioramaRewardConfig CDioramaRewardConfig::Currency(std::shared_ptr<CConsumableValueEntity> reward)
{
    if (!reward)
    {
        throw std::invalid_argument("Diorama currency reward requires a currency, got null.");
    }
    // The perk stays None and the fallback null; GetFallbackReward throws for this type rather
    // than hand out that null.
    return CDioramaRewardConfig(EDioramaRewardType::Currency, EPerkId::None, std::move(reward), nullptr);
}

CDioramaRewardConfig CDioramaRewardConfig::Perk(EPerkId targetPerk, std::shared_ptr<CConsumableValueEntity> fallbackReward)
{
    if (targetPerk == EPerkId::None)
    {
        throw std::invalid_argument("Diorama perk reward requires a target perk, got EPerkId.None");
    }
    // Checking here makes a bad table fail while it is being filled, not later when the fallback
    // is read.
    if (!fallbackReward)
    {
        throw std::invalid_argument(Platform::Format(
            "Diorama perk reward {0} requires a currency fallback for players without unlocked perks.", Platform::EnumName(targetPerk)));
    }
    return CDioramaRewardConfig(EDioramaRewardType::Perk, targetPerk, nullptr, std::move(fallbackReward));
}

const std::shared_ptr<CConsumableValueEntity>& CDioramaRewardConfig::GetReward() const
{
    if (_type != EDioramaRewardType::Currency)
    {
        throw std::logic_error(Platform::Format("Diorama reward of type {0} has no currency reward.", Platform::EnumName(_type)));
    }
    // The reference points into this object, so a caller that outlives it must copy the
    // shared_ptr.
    return _reward;
}

const std::shared_ptr<CConsumableValueEntity>& CDioramaRewardConfig::GetFallbackReward() const
{
    if (_type != EDioramaRewardType::Perk)
    {
        throw std::logic_error(Platform::Format("Diorama reward of type {0} has no fallback reward.", Platform::EnumName(_type)));
    }
    return _fallbackReward;
}

} // namespace ServerData
