/*
 * Resolves a reward rule to one reward by testing which of three kinds it is: constant,
 * owned-fallback or dynamic. The first two answer at once, while a dynamic rule takes its
 * rotation's entry for the cycle and turns to its alternatives only when
 * IsOwnedWeaponAtCurrentTier holds for that entry. GetPriority then ranks the alternatives, and
 * the lowest number wins. Ownership and tiers are read through the references given at
 * construction.
 */
#include "game/player/rewards/UserRewardsGenerator.h"

#include "data/values/TagValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"

#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

CUserRewardsGenerator::CUserRewardsGenerator(CUserOwnedValueEntities& ownedValueEntities, CUserWeapons& weapons,
                                             CNewGamePlusProvider& newGamePlus, const CWeaponsConfigBase& weaponsConfig)
    : _ownedValueEntities(ownedValueEntities), _weapons(weapons), _newGamePlus(newGamePlus), _weaponsConfig(weaponsConfig)
{
}

std::shared_ptr<IValueEntity> CUserRewardsGenerator::GenerateReward(const std::shared_ptr<IRewardGenerator>& rewardGenerator,
                                                                    int cycleIndex, int cycleOffset) const
{
    // A null rule fails all three casts and so ends in the throw below instead of being
    // dereferenced.
    if (const auto* constant = dynamic_cast<const CConstantRewardGenerator*>(rewardGenerator.get()))
    {
        return constant->Reward();
    }
    if (const auto* fallback = dynamic_cast<const COwnedFallbackRewardGenerator*>(rewardGenerator.get()))
    {
        // The null test has to come before the ownership check, which dereferences the primary
        // reward.
        return fallback->Reward() && _ownedValueEntities.HaveEntity(*fallback->Reward()) ? fallback->FallbackReward() : fallback->Reward();
    }
    const auto* dynamic = dynamic_cast<const CDynamicRewardGenerator*>(rewardGenerator.get());
    if (!dynamic)
    {
        throw std::out_of_range("rewardGenerator: a reward rule of no known kind");
    }
    const auto& cycling = dynamic->CyclingRewards();
    // A rotation without rewards, or a position before its start, has no candidate: both are refused rather than
    // taken as a remainder by zero or a negative index.
    const long long position = static_cast<long long>(cycleIndex) + cycleOffset;
    if (cycling.empty() || position < 0)
    {
        throw std::out_of_range("rewardGenerator: the rotation has no reward at this cycle");
    }
    // The rotation wraps: with 4 rewards, index 7 and offset 2 give position 9, and 9 % 4 takes
    // entry 1.
    const auto& candidate = cycling[static_cast<std::size_t>(position % static_cast<long long>(cycling.size()))];
    if (!candidate || !IsOwnedWeaponAtCurrentTier(*candidate))
    {
        return candidate;
    }
    std::shared_ptr<IValueEntity> best;
    // Starts above the 1000 and 2000 that GetPriority uses as ranks, so a list of useless rewards
    // still yields its first entry. An empty list leaves best null.
    float bestPriority = 2147483648.0f;
    for (const auto& reward : dynamic->PossibleRewards())
    {
        const float priority = GetPriority(reward.get());
        // The strict comparison lets the earlier entry win a tie.
        if (priority < bestPriority)
        {
            bestPriority = priority;
            best = reward;
        }
    }
    return best;
}

bool CUserRewardsGenerator::IsOwnedWeaponAtCurrentTier(const IValueEntity& reward) const
{
    if (!dynamic_cast<const CTagValueEntity*>(&reward))
    {
        return false;
    }
    // A tag without a weapon config counts as no weapon, so GenerateReward hands it out unchanged.
    const CWeaponConfig* weapon = _weaponsConfig.TryGetWeaponConfig(reward.Id());
    return weapon && _weapons.IsOwnedAtCurrentTier(weapon->Id());
}

// Lower is better: a weapon not owned gives 0, an owned one its highest tier. Among ranks 1000, 3
// and 0 the last is chosen.
float CUserRewardsGenerator::GetPriority(const IValueEntity* reward) const
{
    constexpr float NotAWeapon = 1000.0f;
    constexpr float Useless = 2000.0f;
    if (!reward || !dynamic_cast<const CTagValueEntity*>(reward))
    {
        return NotAWeapon;
    }
    const CWeaponConfig* weapon = _weaponsConfig.TryGetWeaponConfig(reward->Id());
    if (!weapon)
    {
        return NotAWeapon;
    }
    int highest = -1;
    if (!_weapons.TryGetHighestOwnedTier(weapon->Id(), highest))
    {
        return 0.0f;
    }
    if (_newGamePlus.GetContentTier(highest) > 29 || _weapons.IsOwnedAtCurrentTier(weapon->Id()))
    {
        return Useless;
    }
    return static_cast<float>(highest);
}

} // namespace Morvik
