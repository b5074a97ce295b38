#pragma once

#include "data/values/ConsumableValueEntity.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Morvik
{

using CRewardEntity = std::shared_ptr<ServerData::CConsumableValueEntity>;

/// A mission's result, whichever provider made it.
class IPlayerResultsData
{
public:
    virtual ~IPlayerResultsData() = default;
};

/// The shooting figures shared by every kind of result.
struct SGameplayResultStats
{
    float HeadshotAccuracy = 0;
    int CountAgentsKilled = 0;
    int TotalCountAgents = 0;
    float Accuracy = 0;
};

/// The soft-currency part of a mission reward; any part may be absent.
struct SSoftCurrencyBaseMissionReward
{
    CRewardEntity BaseReward;
    CRewardEntity PremiumLuckyWheelPart;
    CRewardEntity FreeLuckyWheelPart;
    CRewardEntity ExtraBonusPart;
};

struct SBaseMissionRewards
{
    SSoftCurrencyBaseMissionReward NormalReward;
    CRewardEntity BossReward;
    CRewardEntity StarsReward;
    int ShopPerkGoldBonus = 0;
};

/// A reward earned by a feat, with how often the feat was done.
using CProgressReward = std::pair<CRewardEntity, int>;

/// The result of an ordinary mission.
class CMissionResultsData final : public IPlayerResultsData
{
public:
    int CountAgentsKilled = 0;
    int CountHeadshotAgentsKilled = 0;
    int TotalCountAgents = 0;
    int ShotCount = 0;
    int ShotsHit = 0;
    int ShotsMiss = 0;
    int ExplosiveEnvironmentShots = 0;
    int ExplosiveVehicleShots = 0;
    float Accuracy = 0;
    float HeadshotAccuracy = 0;
    std::vector<CRewardEntity> BaseMissionRewards;
    int ShopPerkGoldReward = 0;
    /// The premium subscription's share of the reward; none or a count of 0 without a subscription.
    CRewardEntity SubscriptionReward;
    CProgressReward LongShotProgress;
    CProgressReward InjuryProgress;
    CProgressReward ExplosiveKillProgress;
    CProgressReward DriverKillProgress;
    CProgressReward MovingTargetsProgress;
    CProgressReward HeadshotProgress;
    int HelicopterPilotKills = 0;
    int VanDriverKills = 0;
    int DronesDestroyed = 0;

    /// The soft currency of the base rewards, with the feats' rewards when asked.
    SSoftCurrencyBaseMissionReward GetTotalRewardAmount(bool includeMissionBonuses = true) const;
    /// The first base reward in that currency; none when the mission paid none in it.
    CRewardEntity BaseMissionReward(ServerData::EValueEntity id) const;
};

/// The result of a side-job mission: career experience and the shooting figures.
class CJobResultsData final : public IPlayerResultsData
{
public:
    CRewardEntity CareerXpReward;
    SGameplayResultStats Stats;
};

/// The duel opponent's result, derived from the player's.
class COpponentResultData final : public IPlayerResultsData
{
public:
    float Accuracy = 0;
    int CountAgentsKilled = 0;
    float HeadshotAccuracy = 0;
    int CountAgentsHeadshotKilled = 0;
};

} // namespace Morvik
