#pragma once

#include <memory>

namespace ServerData
{
class CWeaponsConfigBase;
class IRewardGenerator;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CUserOwnedValueEntities;
class CUserWeapons;

/// Turns a reward rule of the balance tables into the one reward this player gets now: a rotation's reward of the
/// cycle, replaced by the most useful alternative when it is a rifle the player already has at the current tier.
class CUserRewardsGenerator final
{
public:
    CUserRewardsGenerator(CUserOwnedValueEntities& ownedValueEntities, CUserWeapons& weapons, CNewGamePlusProvider& newGamePlus,
                          const ServerData::CWeaponsConfigBase& weaponsConfig);

    /// Throws std::out_of_range for a missing or unknown kind of rule, and for a rotation without rewards or a
    /// negative cycle position.
    std::shared_ptr<ServerData::IValueEntity> GenerateReward(const std::shared_ptr<ServerData::IRewardGenerator>& rewardGenerator,
                                                             int cycleIndex, int cycleOffset) const;

private:
    float GetPriority(const ServerData::IValueEntity* reward) const;
    bool IsOwnedWeaponAtCurrentTier(const ServerData::IValueEntity& reward) const;

    CUserOwnedValueEntities& _ownedValueEntities;
    CUserWeapons& _weapons;
    CNewGamePlusProvider& _newGamePlus;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
};

} // namespace Morvik
