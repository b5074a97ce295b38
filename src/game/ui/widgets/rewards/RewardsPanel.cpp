#include "game/ui/widgets/rewards/RewardsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/LeaderboardWeaponReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CRewardsPanel);

namespace
{

// The value entities number the weapons from the first rifle on; a tag below them (no adverts, premium, an offer's
// own tag) is no weapon and has no slot here.
bool IsWeapon(ServerData::EValueEntity id)
{
    return static_cast<int>(id) >= static_cast<int>(ServerData::EValueEntity::Kar98);
}

} // namespace

void CRewardsPanel::RepaintRewards(const std::vector<std::shared_ptr<ServerData::IValueEntity>>& rewards)
{
    _weaponReward->SetActive(false);
    if (auto* noAds = _noAdsReward.Get())
    {
        noAds->SetActive(false);
    }
    for (const auto& slot : _currencyRewards)
    {
        slot->SetActive(false);
    }
    if (rewards.empty())
    {
        _noInternetConnectionTitle->SetActive(true);
        return;
    }
    _noInternetConnectionTitle->SetActive(false);
    std::size_t index = 0;
    for (const auto& reward : rewards)
    {
        if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
        {
            // Callers keep their lists within the slots; one that does not loses the extra rewards from view only.
            if (index >= _currencyRewards.size())
            {
                Platform::LogError("The rewards panel has {} currency slots; the reward {} does not fit", _currencyRewards.size(),
                                   Platform::EnumName(consumable->Id()));
                continue;
            }
            _currencyRewards[index]->Setup(std::move(consumable));
            ++index;
        }
        else if (auto tag = std::dynamic_pointer_cast<const ServerData::CTagValueEntity>(reward); tag && IsWeapon(tag->Id()))
        {
            _weaponReward->Setup(*tag);
        }
        else if (tag && tag->Id() == ServerData::EValueEntity::NoAds)
        {
            if (auto* noAds = _noAdsReward.Get())
            {
                noAds->SetActive(true);
            }
        }
    }
}

std::vector<Platform::CRef<CLeaderboardCurrencyReward>> CRewardsPanel::Rewards() const
{
    std::vector<Platform::CRef<CLeaderboardCurrencyReward>> active;
    for (const auto& slot : _currencyRewards)
    {
        if (slot->IsActive())
        {
            active.push_back(slot);
        }
    }
    return active;
}

} // namespace Morvik
