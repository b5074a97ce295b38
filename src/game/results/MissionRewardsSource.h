#pragma once

#include "game/results/IMissionRewardsSource.h"

namespace Morvik
{

class CNewGamePlusProvider;
class CSoftCurrencyInflationHandler;
class CUser;
class IGameModeManager;
class IRemoteConfig;
class IUnlockConditionManager;

/// The economy, campaign and player behind a mission's results: the base rewards of the mission being played, the
/// value of its feats and the choice of play style.
class CMissionRewardsSource final : public IMissionRewardsSource
{
public:
    CMissionRewardsSource(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, CUser& user,
                          const CSoftCurrencyInflationHandler& inflation, IUnlockConditionManager& unlocks,
                          const CNewGamePlusProvider& newGamePlus);

    SBaseMissionRewards GetBaseMissionRewards() const override;
    // PENDING: the town-building currency a mission gives comes with the town's buildings; until then none.
    CRewardEntity GetTownBuildingReward() const override { return nullptr; }
    CRewardEntity GetSubscriptionReward(const CRewardEntity& levelReward) const override;
    CRewardEntity GetExtraReward(EMissionFeat feat, int count) const override;
    bool IsPlayStyleUnlocked() const override;
    std::vector<std::pair<ServerData::EPlayStyleId, float>> PlayStyleFractions() const override;
    ServerData::EPlayStyleId SelectAndRecordPlayStyle(const std::vector<ServerData::EPlayStyleId>& triggered) override;

    /// The gameplay cash bonuses: the reward raised by all of them at the lucky-wheel share, and the free and paid parts.
    static SSoftCurrencyBaseMissionReward ApplyGameplayCashBonuses(const CRewardEntity& reward, float all, float free, float paid,
                                                                   float luckyWheelShare);

private:
    CRewardEntity ApplyShopPerkCash(const CRewardEntity& reward) const;
    void ApplyShopPerkGold(SBaseMissionRewards& rewards, const CRewardEntity& bossReward) const;
    SSoftCurrencyBaseMissionReward ApplyGameplayCash(const CRewardEntity& reward) const;

    IGameModeManager& _gameModeManager;
    IRemoteConfig& _remoteConfig;
    CUser& _user;
    const CSoftCurrencyInflationHandler& _inflation;
    IUnlockConditionManager& _unlocks;
    const CNewGamePlusProvider& _newGamePlus;
};

} // namespace Morvik
